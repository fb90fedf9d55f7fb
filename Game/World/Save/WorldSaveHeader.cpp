/*
 * Reads and writes the top record of a save through a single Visit, so both directions keep the
 * same fields and order.
 */
#include "Game/World/Save/WorldSaveHeader.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldSaveHeader)

template <typename Io>
void WorldSaveHeader::Visit(Io& io)
{
    io.Object("playerSlots", playerSlots);
    io.String("worldGameModeId", worldGameModeId.GetBuffer(), kGameModeIdCapacity);
    io.Int("tick", tick);
    io.Object("checksum", checksum);
    io.Object("exeVersionInfo", exeVersionInfo);
}
