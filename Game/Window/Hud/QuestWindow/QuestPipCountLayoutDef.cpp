/*
 * Reads and writes the icon's layout and the two pip rows' layouts through one shared list of
 * keys.
 */
#include "Game/Window/Hud/QuestWindow/QuestPipCountLayoutDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestPipCountLayoutDef)

template <typename Io>
void QuestPipCountLayoutDef::Visit(Io& io)
{
    io.Object("iconLayout", iconLayout);
    io.Object("primaryPipCountLayout", primaryPipCountLayout);
    io.Object("secondaryPipCountLayout", secondaryPipCountLayout);
}
