#include "Game/World/Action/Constraint/DistanceBetweenActorsComparisonConstraintAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldPhysics.h"

void DistanceBetweenActorsComparisonConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "firstActor", firstActor);
    ReadEnum(archive, "secondActor", secondActor);
    ReadEnum(archive, "operatorType", operatorType);
    ReadEnum(archive, "compareValue", compareValue);
}

void DistanceBetweenActorsComparisonConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "firstActor", firstActor);
    WriteEnum(archive, "secondActor", secondActor);
    WriteEnum(archive, "operatorType", operatorType);
    WriteEnum(archive, "compareValue", compareValue);
}

bool DistanceBetweenActorsComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                               Entity* secondary) const
{
    const Entity* first = params.GetActorEntity(firstActor, primary, secondary);
    const Entity* second = params.GetActorEntity(secondActor, primary, secondary);
    const IUnit* firstUnit = first != nullptr ? first->IUnit() : nullptr;
    const IUnit* secondUnit = second != nullptr ? second->IUnit() : nullptr;
    if (firstUnit == nullptr || secondUnit == nullptr)
        return false;
    // The first unit counts as its centre, the second as its world-action circle.
    const float distance = WorldPhysics::DistanceFromPointToUnit(firstUnit->basis.Basis().position, *secondUnit, false,
                                                                 UnitBoundingType::WorldAction);
    return Compare(operatorType, distance, params.GetValue(compareValue, nullptr, nullptr));
}
