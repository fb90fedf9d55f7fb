/*
 * Joins the definitions of the hero status window's children into one keyed object. The
 * constructor only binds references, so reading fills the children's own definitions in place, and
 * the overlay brush is the single value stored here. Visit fixes the keys for reading and writing
 * alike.
 */
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/ActivePlayerStatisticsWindowDef.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuickOverviewPanelDef.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroExperienceWindowDef.h"
#include "Game/Window/Hud/HeroStatusWindow/LevelPanelDef.h"
#include "Game/Window/Hud/HeroStatusWindow/RespawnOverlayPanelDef.h"
#include "Game/Window/Hud/HeroStatusWindow/TwitchPanelDef.h"
#include "Game/Window/Screen/MultiLayoutScreenPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"

// The two button definitions are neighbours of the same type, so swapping them at the call would
// still compile and would exchange the buttons' looks. The order must match the window's
// constructor.
HeroStatusWindowDef::HeroStatusWindowDef(MultiLayoutScreenPanelDef& panel_, HeroExperienceWindowDef& experienceWindow_,
                                         ScreenPanelDef& portraitPanel_, RespawnOverlayPanelDef& respawnOverlayPanel_,
                                         TwitchPanelDef& twitchPanel_, LevelPanelDef& levelPanel_,
                                         ScreenButtonDef& toggleHeroOverviewButton_,
                                         ScreenButtonDef& openDeathSummaryButton_,
                                         ActivePlayerStatisticsWindowDef& statisticsWindow_,
                                         HeroQuickOverviewPanelDef& quickOverviewPanel_)
    : panel(panel_)
    , experienceWindow(experienceWindow_)
    , portraitPanel(portraitPanel_)
    , respawnOverlayPanel(respawnOverlayPanel_)
    , twitchPanel(twitchPanel_)
    , levelPanel(levelPanel_)
    , toggleHeroOverviewButton(toggleHeroOverviewButton_)
    , openDeathSummaryButton(openDeathSummaryButton_)
    , statisticsWindow(statisticsWindow_)
    , quickOverviewPanel(quickOverviewPanel_)
{
}

// Defines Read and Write by way of Visit, so a child added there is covered by both.
DEFINE_READ_WRITE_THROUGH_VISIT(HeroStatusWindowDef)

template <typename Io>
void HeroStatusWindowDef::Visit(Io& io)
{
    // The panel's keys are visited without a key of their own and share this object's level with
    // "overlay" and the children.
    panel.Visit(io);
    io.Field("overlay", overlay);
    // Each child from here on is a nested object under its key. The strings are the names used in
    // the stored definition, so renaming one means changing the data as well.
    io.Object("experienceWindow", experienceWindow);
    io.Object("portraitPanel", portraitPanel);
    io.Object("respawnOverlayPanel", respawnOverlayPanel);
    io.Object("twitchPanel", twitchPanel);
    io.Object("levelPanel", levelPanel);
    io.Object("toggleHeroOverviewButton", toggleHeroOverviewButton);
    io.Object("openDeathSummaryButton", openDeathSummaryButton);
    io.Object("statisticsWindow", statisticsWindow);
    io.Object("quickOverviewPanel", quickOverviewPanel);
}
