// The hero status window's definition, an object of the HUD's: the multi-layout panel's keys (a
// layout with its underlay per side of the minimap), the "overlay" drawn over the whole window,
// then the definitions of its children under their keys: "experienceWindow", "portraitPanel",
// "respawnOverlayPanel", "twitchPanel", "levelPanel", "toggleHeroOverviewButton",
// "openDeathSummaryButton", "statisticsWindow" and "quickOverviewPanel". The children own their definitions; this
// names them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowDef.h"

class ActivePlayerStatisticsWindowDef;
class HeroExperienceWindowDef;
class HeroQuickOverviewPanelDef;
class LevelPanelDef;
class MultiLayoutScreenPanelDef;
class RespawnOverlayPanelDef;
class ScreenButtonDef;
class ScreenPanelDef;
class TwitchPanelDef;

class HeroStatusWindowDef : public WindowDef, public Archivable
{
public:
    // Each definition outlives this.
    HeroStatusWindowDef(MultiLayoutScreenPanelDef& panel, HeroExperienceWindowDef& experienceWindow,
                        ScreenPanelDef& portraitPanel, RespawnOverlayPanelDef& respawnOverlayPanel,
                        TwitchPanelDef& twitchPanel, LevelPanelDef& levelPanel,
                        ScreenButtonDef& toggleHeroOverviewButton, ScreenButtonDef& openDeathSummaryButton,
                        ActivePlayerStatisticsWindowDef& statisticsWindow,
                        HeroQuickOverviewPanelDef& quickOverviewPanel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId overlay;

private:
    template <typename Io>
    void Visit(Io& io);

    MultiLayoutScreenPanelDef& panel;
    HeroExperienceWindowDef& experienceWindow;
    ScreenPanelDef& portraitPanel;
    RespawnOverlayPanelDef& respawnOverlayPanel;
    TwitchPanelDef& twitchPanel;
    LevelPanelDef& levelPanel;
    ScreenButtonDef& toggleHeroOverviewButton;
    ScreenButtonDef& openDeathSummaryButton;
    ActivePlayerStatisticsWindowDef& statisticsWindow;
    HeroQuickOverviewPanelDef& quickOverviewPanel;
};
