/*
 * Archives and checksums one side's score and hero count; the checksum adds unsigned values so
 * that overflow wraps instead of being undefined.
 */
#include "Game/Entity/Quest/KingOfTheHillTeamState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(KingOfTheHillTeamState)

template <typename Io>
void KingOfTheHillTeamState::Visit(Io& io)
{
    io.Float("score", score);
    io.Int("playerCountOnHill", playerCountOnHill);
}

void KingOfTheHillTeamState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(score) + static_cast<uint32_t>(playerCountOnHill));
}
