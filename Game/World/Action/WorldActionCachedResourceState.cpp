/*
 * Archives, sums and compares one resource slot by the same four fields, so a new field has to
 * join Visit, GetChecksum and operator== together.
 */
#include "Game/World/Action/WorldActionCachedResourceState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionCachedResourceState)

template <typename Io>
void WorldActionCachedResourceState::Visit(Io& io)
{
    io.Enum("type", type);
    io.Float("totalMaxPoints", totalMaxPoints);
    io.Float("bonusMaxPoints", bonusMaxPoints);
    io.Float("currentPoints", currentPoints);
}

void WorldActionCachedResourceState::GetChecksum(int32_t& checksum) const
{
    // The sum is unsigned so that overflow wraps; being plain addition, it does not depend on the
    // order of the terms.
    const uint32_t sum = static_cast<uint32_t>(type) + ComputeFletcher32(totalMaxPoints) +
                         ComputeFletcher32(bonusMaxPoints) + ComputeFletcher32(currentPoints);
    checksum = static_cast<int32_t>(sum);
}

bool WorldActionCachedResourceState::operator==(const WorldActionCachedResourceState& rhs) const
{
    return type == rhs.type && totalMaxPoints == rhs.totalMaxPoints && bonusMaxPoints == rhs.bonusMaxPoints &&
           currentPoints == rhs.currentPoints;
}
