// The HUD's top bar across the top of the screen: it holds one bar per match mode (the duel's,
// the skirmish's and the try-hero mode's), each with both teams' members and the mode's own panel,
// and shows the bar whose mode the client world's script has, so that exactly one shows in a match
// of a known mode and none in a mode without a script. It answers the cursor inputs for the
// members' hero icons of the bar on show and passes tip queries to the duel window, then the
// skirmish bar.
#pragma once

#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/HudTeamMemberHeroIconsInputs.h"
#include "Game/Window/Hud/TopBar/HudDuelTopBar.h"
#include "Game/Window/Hud/TopBar/HudSkirmishTopBar.h"
#include "Game/Window/Hud/TopBar/HudTryHeroTopBar.h"
#include "Game/Window/Screen/ScreenPanel.h"

class Hud;
class UiTipHighlightAreaQuery;
class WindowDefRegistrations;
class WorldScript;

class HudMasterTopBar : public ScreenPanel, public HudTeamMemberHeroIconsInputs
{
public:
    static constexpr const char* kWindowName = "HudMasterTopBar";

    // hud outlives the bar and may be null (no bar shows then).
    explicit HudMasterTopBar(const Hud* hud);
    ~HudMasterTopBar() override;
    HudMasterTopBar(const HudMasterTopBar&) = delete;
    HudMasterTopBar& operator=(const HudMasterTopBar&) = delete;

    // The mode bars' definitions, each read from its own file, registered after the HUD's.
    void RegisterDefs(WindowDefRegistrations& registrations);
    // With the HUD's own signal registrations and removals: every mode bar's, in the bars' order.
    void StartWatching();
    void StopWatching();
    // The textures of the bar of the script's mode only; nothing without a script.
    void LoadModeResources(const WorldScript* script);

    // A mode bar shows exactly while the client world's script has its mode; any other window is
    // reported and hidden.
    bool IsModeBarVisible(const Window& window) const;
    // HudTeamMemberHeroIconsInputs: the member under the cursor of the first bar on show, the
    // skirmish's, the duel's or the try-hero mode's, its allied team first, gives its player's hero.
    bool FillCursorParams(const Point& cursor, CursorInputEventParams& params) override;
    // Whether the point lies on the mode bar on show (none shows in a mode without a script, where
    // the top of the world view stays the world's).
    bool IsPointOverShownBar(const Point& point) const;
    // The duel window's answer, else the skirmish bar's.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query);

    HudDuelTopBar& GetDuelTopBar() { return duelTopBar; }
    HudSkirmishTopBar& GetSkirmishTopBar() { return skirmishTopBar; }
    HudTryHeroTopBar& GetTryHeroTopBar() { return tryHeroTopBar; }

private:
    // The client world's script; null without a HUD, a client, its world or a script.
    const WorldScript* Script() const;

    WindowFlagMethod<&HudMasterTopBar::IsModeBarVisible> modeBarVisible{*this};
    const Hud* hud;
    HudDuelTopBar duelTopBar;
    HudSkirmishTopBar skirmishTopBar;
    HudTryHeroTopBar tryHeroTopBar;
};
