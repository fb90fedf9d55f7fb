/*
 * One visitor lists both keys, so reading and writing cannot drift apart.
 */
#include "Game/Window/Hud/QuestWindow/QuestPipCountDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestPipCountDef)

template <typename Io>
void QuestPipCountDef::Visit(Io& io)
{
    io.Object("layoutData", layoutData);
    io.Object("renderData", renderData);
}
