/*
 * Reads and writes a game mode through one Visit; the id goes through its own buffer, bounded by
 * kIdCapacity.
 */
#include "Game/World/WorldGameMode.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldGameMode)

template <typename Io>
void WorldGameMode::Visit(Io& io)
{
    io.String("id", id.GetBuffer(), kIdCapacity);
    io.Field("displayName", displayName);
    io.Enum("playerSlotConfiguration", playerSlotConfiguration);
    io.Enum("scriptType", scriptType);
    io.Enum("aiDifficulty", aiDifficulty);
}
