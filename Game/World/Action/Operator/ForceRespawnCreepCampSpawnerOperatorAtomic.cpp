/*
 * Makes a creep camp spawner create its camp at once, with the bait index taken from a value that
 * is looked up when the action runs. Units that are not spawners are left alone.
 */
#include "Game/World/Action/Operator/ForceRespawnCreepCampSpawnerOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ForceRespawnCreepCampSpawnerOperatorAtomic)

template <typename Io>
void ForceRespawnCreepCampSpawnerOperatorAtomic::Visit(Io& io)
{
    io.Enum("baitIndexValue", baitIndexValue);
}

WorldActionResult ForceRespawnCreepCampSpawnerOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                                    Entity* secondary, float, float delayTime,
                                                                    float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    // Whether a unit is a spawner is decided by its definition, not by its present state.
    if (unit == nullptr || !unit->Def()->creepCampSpawner.isCreepCampSpawner)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    // Values are general numbers while the spawner wants an index, so the cast drops the fraction
    // toward zero: 1.9 gives 1.
    const int32_t baitIndex = static_cast<int32_t>(params.GetValue(baitIndexValue, primary, secondary));
    unit->creepCampSpawner.SpawnCamp(baitIndex);
    return WorldActionResult();
}
