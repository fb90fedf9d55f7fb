// The HUD's definition "Hud": the design resolution its layouts are made for ("layoutSize"), the
// offsets of the info cards' anchors ("bottomLeftInfoCardAnchorOffset",
// "bottomRightInfoCardAnchorOffset", "topOfHeroOverviewWindowAnchorOffset",
// "topOfMiniMapWindowAnchorOffset", design pixels), its texts ("strings") and then the definition of
// each of its windows as an object under the window's key, in the HUD's order. The windows own
// their definitions; the HUD's names them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/Hud/HudStringsDef.h"

class AbilityUseWindowDef;
class GameEventLogWindowDef;
class HeroDamageWindowDef;
class HeroStatusWindowDef;
class InputFeedbackWindowDef;
class HeroBottomBarDef;
class MiniMapWindowDef;
class MultiLayoutScreenPanelDef;
class PauseWindowDef;
class ScreenPanelDef;
class SelectedUnitWindowDef;
class SurrenderVoteWindowDef;

class HudDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "Hud";

    // The windows' definitions, read and written in their places; each outlives this.
    HudDef(MultiLayoutScreenPanelDef& framePanel, PauseWindowDef& pauseWindow,
           InputFeedbackWindowDef& gameInputFeedbackWindow, InputFeedbackWindowDef& shopInputFeedbackWindow,
           HeroBottomBarDef& heroBottomBar, AbilityUseWindowDef& abilityUseWindow,
           GameEventLogWindowDef& gameEventLogWindow, HeroDamageWindowDef& heroDamageWindow,
           HeroStatusWindowDef& heroStatusWindow, MiniMapWindowDef& miniMapWindow,
           SelectedUnitWindowDef& selectedUnitWindow, SurrenderVoteWindowDef& surrenderVoteWindow,
           ScreenPanelDef& topBar);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Point layoutSize{0, 0};
    Size bottomLeftInfoCardAnchorOffset{0, 0};
    Size bottomRightInfoCardAnchorOffset{0, 0};
    Size topOfHeroOverviewWindowAnchorOffset{0, 0};
    Size topOfMiniMapWindowAnchorOffset{0, 0};
    HudStringsDef strings;

private:
    template <typename Io>
    void Visit(Io& io);

    MultiLayoutScreenPanelDef& framePanel;
    PauseWindowDef& pauseWindow;
    InputFeedbackWindowDef& gameInputFeedbackWindow;
    InputFeedbackWindowDef& shopInputFeedbackWindow;
    HeroBottomBarDef& heroBottomBar;
    AbilityUseWindowDef& abilityUseWindow;
    GameEventLogWindowDef& gameEventLogWindow;
    HeroDamageWindowDef& heroDamageWindow;
    HeroStatusWindowDef& heroStatusWindow;
    MiniMapWindowDef& miniMapWindow;
    SelectedUnitWindowDef& selectedUnitWindow;
    SurrenderVoteWindowDef& surrenderVoteWindow;
    ScreenPanelDef& topBar;
};
