/*
 * Adds the escorts' container checksum and the completed count as unsigned, so overflow wraps.
 */
#include "Game/Entity/Quest/HeavenEscortTeamState.h"

#include "Core/Type/ContainerChecksum.h"

void HeavenEscortTeamState::GetChecksum(int32_t& checksum) const
{
    checksum =
        static_cast<int32_t>(ComputeContainerChecksum(escortState) + static_cast<uint32_t>(completedEscortCount));
}
