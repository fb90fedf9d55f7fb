/*
 * Archives and checksums one player's presence on the hill and unpaid earnings.
 */
#include "Game/Entity/Quest/KingOfTheHillPlayerState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(KingOfTheHillPlayerState)

template <typename Io>
void KingOfTheHillPlayerState::Visit(Io& io)
{
    io.Bool("isOnHill", isOnHill);
    io.Field("assetsEarned", assetsEarned);
    io.Float("experienceEarned", experienceEarned);
}

void KingOfTheHillPlayerState::GetChecksum(int32_t& checksum) const
{
    int32_t assetsChecksum = 0;
    assetsEarned.GetChecksum(assetsChecksum);
    // The sum is unsigned so that overflow wraps; being on the hill adds 1, so that alone changes
    // the result.
    const uint32_t sum =
        (isOnHill ? 1u : 0u) + static_cast<uint32_t>(assetsChecksum) + ComputeFletcher32(experienceEarned);
    checksum = static_cast<int32_t>(sum);
}
