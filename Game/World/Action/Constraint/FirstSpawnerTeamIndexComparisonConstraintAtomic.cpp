#include "Game/World/Action/Constraint/FirstSpawnerTeamIndexComparisonConstraintAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

void FirstSpawnerTeamIndexComparisonConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "compareValue", compareValue);
    archive.ReadBool("useCachedTeamIndex", useCachedTeamIndex);
}

void FirstSpawnerTeamIndexComparisonConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "compareValue", compareValue);
    archive.WriteBool("useCachedTeamIndex", useCachedTeamIndex);
}

bool FirstSpawnerTeamIndexComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    const int32_t compareTeam = static_cast<int32_t>(params.GetValue(compareValue, nullptr, nullptr));
    if (useCachedTeamIndex)
        return compareTeam == params.ownershipUnitOwnership.teamIndex;
    const IUnit* firstSpawner = params.firstSpawner != nullptr ? params.firstSpawner->IUnit() : nullptr;
    if (firstSpawner == nullptr)
        return false;
    return compareTeam == firstSpawner->ownership.TeamIndex();
}
