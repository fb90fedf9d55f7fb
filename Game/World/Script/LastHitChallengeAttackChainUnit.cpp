#include "Game/World/Script/LastHitChallengeAttackChainUnit.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/WorldEntities.h"

void LastHitChallengeAttackChainUnit::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->ReadEntityReferenceOrClear(archive, "unitId", &unit, EntityType::Unit);
    archive.ReadFloat("timeStateCreated", timeStateCreated);
}

void LastHitChallengeAttackChainUnit::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->WriteEntityReference(archive, "unitId", &unit);
    archive.WriteFloat("timeStateCreated", timeStateCreated);
}

void LastHitChallengeAttackChainUnit::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ElementChecksum(unit) + ComputeFletcher32(timeStateCreated));
}
