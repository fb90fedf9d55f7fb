/*
 * Saves, loads and checksums one attack-chain entry; a single Visit lists the fields for both
 * directions, so their order here is the order in the archive.
 */
#include "Game/World/Script/LastHitChallengeAttackChainUnit.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(LastHitChallengeAttackChainUnit)

template <typename Io>
void LastHitChallengeAttackChainUnit::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // Without the world's entities the reference is skipped, while the time is still visited.
    if (ASSERT(entities != NULL))
        io.EntityReferenceOrClear(*entities, "unitId", &unit, EntityType::Unit);
    io.Float("timeStateCreated", timeStateCreated);
}

void LastHitChallengeAttackChainUnit::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ElementChecksum(unit) + ComputeFletcher32(timeStateCreated));
}
