/*
 * Reads and writes the panel's keys and those of its two child windows in one pass, reaching the
 * children's definitions through the panel reference.
 */
#include "Game/Window/Hud/QuestWindow/QuestTitlePanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/QuestWindow/QuestTitlePanel.h"

QuestTitlePanelDef::QuestTitlePanelDef(QuestTitlePanel& panel_)
    : panel(panel_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(QuestTitlePanelDef)

template <typename Io>
void QuestTitlePanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("iconPanel", panel.GetIconPanel().GetDef());
    io.Object("nameLabel", panel.GetNameLabel().GetDef());
}
