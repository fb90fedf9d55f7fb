/*
 * Gathers the dialog's definition under one set of keys. The constructor binds references to
 * definitions that the windows own, and Visit walks them together with the shared looks and the
 * divider stored here.
 */
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

// Read and Write both run through Visit, so a field listed there is handled in both directions.
DEFINE_READ_WRITE_THROUGH_VISIT(HeroOverviewWindowDef)

HeroOverviewWindowDef::HeroOverviewWindowDef(ScreenModalDialogDef& dialog_, ScreenPanelDef& leftDetailsPanel_,
                                             ScreenPanelDef& rightDetailsPanel_, ScreenPanelDef& team0TeamPanel_,
                                             ScreenPanelDef& team1TeamPanel_)
    : dialog(dialog_)
    , leftDetailsPanel(leftDetailsPanel_)
    , rightDetailsPanel(rightDetailsPanel_)
    , team0TeamPanel(team0TeamPanel_)
    , team1TeamPanel(team1TeamPanel_)
{
}

template <typename Io>
void HeroOverviewWindowDef::Visit(Io& io)
{
    // Visited directly instead of under a key, so the dialog's keys sit on the same level as the
    // ones below.
    dialog.Visit(io);
    io.Object("heroDetailsPanelSharedDef", heroDetailsPanelSharedDef);
    io.Object("leftDetailsPanel", leftDetailsPanel);
    io.Object("rightDetailsPanel", rightDetailsPanel);
    io.Field("attributeRowDividerBrush", attributeRowDividerBrush);
    io.Size("attributeRowDividerSize", attributeRowDividerSize);
    io.Object("teamPanelSharedDef", teamPanelSharedDef);
    io.Object("team0TeamPanel", team0TeamPanel);
    io.Object("team1TeamPanel", team1TeamPanel);
}
