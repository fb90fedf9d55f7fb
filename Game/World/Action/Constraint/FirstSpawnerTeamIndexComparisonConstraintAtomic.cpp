/*
 * Compares a value from the params with a team index, taken either from the ownership stored in
 * the params or from the first spawner itself.
 */
#include "Game/World/Action/Constraint/FirstSpawnerTeamIndexComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FirstSpawnerTeamIndexComparisonConstraintAtomic)

template <typename Io>
void FirstSpawnerTeamIndexComparisonConstraintAtomic::Visit(Io& io)
{
    io.Enum("compareValue", compareValue);
    io.Bool("useCachedTeamIndex", useCachedTeamIndex);
}

bool FirstSpawnerTeamIndexComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    // The cast drops the fraction, so 2.9 is compared as team 2.
    const int32_t compareTeam = static_cast<int32_t>(params.GetValue(compareValue, nullptr, nullptr));
    // This path needs no entity, so it still answers when the first spawner is missing.
    if (useCachedTeamIndex)
        return compareTeam == params.ownershipUnitOwnership.teamIndex;
    const IUnit* firstSpawner = params.firstSpawner != nullptr ? params.firstSpawner->IUnit() : nullptr;
    if (firstSpawner == nullptr)
        return false;
    return compareTeam == firstSpawner->ownership.TeamIndex();
}
