/*
 * Goes from an actor to its creep camp spawner, from there to the camp, and runs the operators on
 * a copy of the camp's units. A missing spawner unit or camp gives an empty result.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInCreepCampAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnEntitiesInCreepCampAtomic)

template <typename Io>
void UseEntityOperatorsOnEntitiesInCreepCampAtomic::Visit(Io& io)
{
    io.Enum("creepCampSpawnerActor", creepCampSpawnerActor);
    io.Enum("secondaryActor", secondaryActor);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnEntitiesInCreepCampAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    const IUnit* spawner = UnitOf(params.GetActorEntity(creepCampSpawnerActor, nullptr, nullptr));
    const Entity* camp = spawner != nullptr ? spawner->creepCampSpawner.CreepCamp() : nullptr;
    if (camp == nullptr)
        return result;
    // A copy: an operator may kill a creep, which leaves its camp.
    WorldActionTargetList creeps;
    Append(camp->IUnit()->creepCamp.Units(), creeps);
    for (WorldActionTargetList::ConstIterator each = creeps.Begin(); each != creeps.End(); ++each)
    {
        // The creep stands in for both entities of the lookup, so the secondary can differ from
        // creep to creep.
        Entity* secondary = params.GetActorEntity(secondaryActor, each->unit, each->unit);
        // The return value is not needed, as there is no count to fill; the creeps are hit at full
        // scale with neither delay nor travel time.
        operators.Apply(params, each->unit, secondary, 1.0f, 0.0f, 0.0f, result);
    }
    return result;
}

void UseEntityOperatorsOnEntitiesInCreepCampAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                  WorldActionProperty property, const void*) const
{
    operators.QueryProperty(query, property);
}
