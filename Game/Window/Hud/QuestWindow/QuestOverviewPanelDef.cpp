/*
 * Names the panel's own keys and its children's definitions through one visitor that serves both
 * reading and writing, so the two directions share key names and order.
 */
#include "Game/Window/Hud/QuestWindow/QuestOverviewPanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/QuestWindow/QuestOverviewPanel.h"

QuestOverviewPanelDef::QuestOverviewPanelDef(QuestOverviewPanel& panel_)
    : panel(panel_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(QuestOverviewPanelDef)

template <typename Io>
void QuestOverviewPanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("titlePanel", panel.GetTitlePanel().GetDef());
    io.Object("statusPanel", panel.GetStatusPanel().GetDef());
    io.Object("rewardPanel", panel.GetRewardPanel().GetDef());
}
