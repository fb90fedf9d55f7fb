// The duel window between the duel top bar's teams: the duel script's kill limits side by side,
// one score panel each, at most three. A panel whose index the script has no kill limit for is
// hidden; such a script is reported once, when the window first shows its kill limits. It answers
// the tips that point at the duel's top bar and its kill limits.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/DuelWindow/DuelScorePanel.h"
#include "Game/Window/Hud/DuelWindow/DuelWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

class DuelWorldScript;
class Hud;
class UiTipHighlightAreaQuery;

class DuelWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "DuelWindow";

    // owner outlives the window and may be null.
    explicit DuelWindow(const Hud* owner);
    ~DuelWindow() override;
    DuelWindow(const DuelWindow&) = delete;
    DuelWindow& operator=(const DuelWindow&) = delete;

    // A score panel shows unless the client world's duel script has no kill limit for its index;
    // any other window shows.
    bool IsScorePanelVisible(const Window& window) const;
    // HudDuelTopBar (24): the window's area; HudDuelTopBarVictory0..2 (25..27): score panel 0..2's.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    // The underlay's, the bars' and the pips' textures.
    void LoadBrushTextures() const;

    void OnRender(const WindowRenderContext& context) override;

    DuelWindowDef& GetDef() { return def; }
    DuelScorePanel& ScorePanel(int32_t index) { return scorePanels[index]; }

private:
    const Hud* owner;
    FixedArray<DuelScorePanel, DuelWindowDef::kScorePanelCount> scorePanels;
    DuelWindowDef def;
    WindowFlagMethod<&DuelWindow::IsScorePanelVisible> scorePanelVisible{*this};
    // The script last found short of kill limits, reported once.
    const DuelWorldScript* reportedShortScript = nullptr;
};
