// The hero overview's definition "Hud-HeroOverview": the keys of a modal dialog, the look both
// details panels share ("heroDetailsPanelSharedDef"), the two details panels ("leftDetailsPanel",
// "rightDetailsPanel"), the row divider ("attributeRowDividerBrush", "attributeRowDividerSize",
// pixels before the layout scale), the look both team panels share ("teamPanelSharedDef") and the
// two team panels ("team0TeamPanel", "team1TeamPanel"). The windows own their definitions; this
// names them and holds the shared looks.
#pragma once

#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanelSharedDef.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamPanelSharedDef.h"

class ScreenModalDialogDef;
class ScreenPanelDef;

class HeroOverviewWindowDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "Hud-HeroOverview";

    // Each definition outlives this.
    HeroOverviewWindowDef(ScreenModalDialogDef& dialog, ScreenPanelDef& leftDetailsPanel,
                          ScreenPanelDef& rightDetailsPanel, ScreenPanelDef& team0TeamPanel,
                          ScreenPanelDef& team1TeamPanel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    HeroOverviewHeroDetailsPanelSharedDef heroDetailsPanelSharedDef;
    BrushId attributeRowDividerBrush;
    Size attributeRowDividerSize{0, 0};
    HeroOverviewTeamPanelSharedDef teamPanelSharedDef;

private:
    template <typename Io>
    void Visit(Io& io);

    ScreenModalDialogDef& dialog;
    ScreenPanelDef& leftDetailsPanel;
    ScreenPanelDef& rightDetailsPanel;
    ScreenPanelDef& team0TeamPanel;
    ScreenPanelDef& team1TeamPanel;
};
