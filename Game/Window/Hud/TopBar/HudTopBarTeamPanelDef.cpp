/*
 * One visit lists the panel's parts by key for both reading and writing, so the two directions
 * share the same keys in the same order.
 */
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"

HudTopBarTeamPanelDef::HudTopBarTeamPanelDef(HudTopBarTeamPanel& panel_)
    : panel(panel_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(HudTopBarTeamPanelDef)

void HudTopBarTeamPanelDef::SetOwnChild(const char* label, ScreenPanelDef& childDef)
{
    ownChildLabel = label;
    ownChildDef = &childDef;
}

template <typename Io>
void HudTopBarTeamPanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("centerPanel", panel.GetCenterPanel().GetDef());
    io.Object("leftEndCap", panel.GetLeftEndCap().GetDef());
    io.Object("rightEndCap", panel.GetRightEndCap().GetDef());
    // The team window getters are called only behind this test, so a panel without those windows
    // has none of the three keys.
    if (panel.HasTeamStatusWindows())
    {
        io.Object("teamStatusWindowSharedDef", panel.GetMemberDefHolder());
        io.Object("alliedTeamStatusWindow", panel.GetAlliedTeamStatusWindow().GetDef());
        io.Object("enemyTeamStatusWindow", panel.GetEnemyTeamStatusWindow().GetDef());
    }
    // Stays null unless a derived bar has called SetOwnChild, and then no further key is added.
    if (ownChildDef != nullptr)
        io.Object(ownChildLabel, *ownChildDef);
}
