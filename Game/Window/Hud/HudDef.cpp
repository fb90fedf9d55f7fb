/*
 * Reads and writes the HUD's definition through one field list, Visit, so that loading and saving
 * use the same keys in the same order. The constructor only binds references to the windows'
 * definitions, so reading this object fills those definitions in place and nothing has to be
 * copied to the windows afterwards.
 */
#include "Game/Window/Hud/HudDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/AbilityUseWindowDef.h"
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogWindowDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroBottomBarDef.h"
#include "Game/Window/Hud/HeroDamageWindowDef.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindowDef.h"
#include "Game/Window/Hud/InputFeedbackWindowDef.h"
#include "Game/Window/Hud/MiniMapWindow/MiniMapWindowDef.h"
#include "Game/Window/Hud/PauseWindowDef.h"
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindowDef.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindowDef.h"
#include "Game/Window/Screen/MultiLayoutScreenPanelDef.h"

// Defines Read and Write, both of which run Visit with their own kind of Io.
DEFINE_READ_WRITE_THROUGH_VISIT(HudDef)

HudDef::HudDef(MultiLayoutScreenPanelDef& framePanel_, PauseWindowDef& pauseWindow_,
               InputFeedbackWindowDef& gameInputFeedbackWindow_, InputFeedbackWindowDef& shopInputFeedbackWindow_,
               HeroBottomBarDef& heroBottomBar_, AbilityUseWindowDef& abilityUseWindow_,
               GameEventLogWindowDef& gameEventLogWindow_, HeroDamageWindowDef& heroDamageWindow_,
               HeroStatusWindowDef& heroStatusWindow_, MiniMapWindowDef& miniMapWindow_,
               SelectedUnitWindowDef& selectedUnitWindow_, SurrenderVoteWindowDef& surrenderVoteWindow_,
               ScreenPanelDef& topBar_)
    : framePanel(framePanel_)
    , pauseWindow(pauseWindow_)
    , gameInputFeedbackWindow(gameInputFeedbackWindow_)
    , shopInputFeedbackWindow(shopInputFeedbackWindow_)
    , heroBottomBar(heroBottomBar_)
    , abilityUseWindow(abilityUseWindow_)
    , gameEventLogWindow(gameEventLogWindow_)
    , heroDamageWindow(heroDamageWindow_)
    , heroStatusWindow(heroStatusWindow_)
    , miniMapWindow(miniMapWindow_)
    , selectedUnitWindow(selectedUnitWindow_)
    , surrenderVoteWindow(surrenderVoteWindow_)
    , topBar(topBar_)
{
}

// A new window definition needs a reference member, a constructor argument and a line here; the
// compiler insists on binding the reference but does not notice a missing line, which would leave
// that definition out of both reading and writing.
template <typename Io>
void HudDef::Visit(Io& io)
{
    // Stays {0, 0} until a read fills it, so a layout scale worked out from it has no meaning
    // before then.
    io.Point("layoutSize", layoutSize);
    io.Size("bottomLeftInfoCardAnchorOffset", bottomLeftInfoCardAnchorOffset);
    io.Size("bottomRightInfoCardAnchorOffset", bottomRightInfoCardAnchorOffset);
    io.Size("topOfHeroOverviewWindowAnchorOffset", topOfHeroOverviewWindowAnchorOffset);
    io.Size("topOfMiniMapWindowAnchorOffset", topOfMiniMapWindowAnchorOffset);
    io.Object("strings", strings);
    io.Object("framePanel", framePanel);
    io.Object("heroDamageWindow", heroDamageWindow);
    io.Object("pauseWindow", pauseWindow);
    io.Object("miniMapWindow", miniMapWindow);
    // Both feedback windows share one definition type, so only the key and the member keep them
    // apart; crossing them here or in the constructor's arguments would still compile.
    io.Object("gameInputFeedbackWindow", gameInputFeedbackWindow);
    io.Object("shopInputFeedbackWindow", shopInputFeedbackWindow);
    io.Object("topBar", topBar);
    io.Object("selectedUnitWindow", selectedUnitWindow);
    io.Object("heroStatusWindow", heroStatusWindow);
    io.Object("heroBottomBar", heroBottomBar);
    io.Object("abilityUseWindow", abilityUseWindow);
    io.Object("gameEventLogWindow", gameEventLogWindow);
    io.Object("surrenderVoteWindow", surrenderVoteWindow);
}
