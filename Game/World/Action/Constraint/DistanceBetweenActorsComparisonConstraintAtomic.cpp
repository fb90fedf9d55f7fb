/*
 * Resolves two actors to units, measures from one to the other and compares the result with a
 * value taken from the params. The measurement is not symmetric, so the order of the actors
 * matters.
 */
#include "Game/World/Action/Constraint/DistanceBetweenActorsComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldPhysics.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DistanceBetweenActorsComparisonConstraintAtomic)

template <typename Io>
void DistanceBetweenActorsComparisonConstraintAtomic::Visit(Io& io)
{
    io.Enum("firstActor", firstActor);
    io.Enum("secondActor", secondActor);
    io.Enum("operatorType", operatorType);
    io.Enum("compareValue", compareValue);
}

// With centres measured 10 apart and world-action circles of radius 1 and 3, the distance is 7
// towards the larger unit and 9 with the actors swapped.
bool DistanceBetweenActorsComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                               Entity* secondary) const
{
    const Entity* first = params.GetActorEntity(firstActor, primary, secondary);
    const Entity* second = params.GetActorEntity(secondActor, primary, secondary);
    const IUnit* firstUnit = first != nullptr ? first->IUnit() : nullptr;
    const IUnit* secondUnit = second != nullptr ? second->IUnit() : nullptr;
    // Tested before any measuring, so a missing actor gives false whatever the operator, even one
    // that asks for a large distance.
    if (firstUnit == nullptr || secondUnit == nullptr)
        return false;
    // The first unit counts as its centre, the second as its world-action circle.
    const float distance = WorldPhysics::DistanceFromPointToUnit(firstUnit->basis.Basis().position, *secondUnit, false,
                                                                 UnitBoundingType::WorldAction);
    // The distance is the left operand. The value is resolved without primary and secondary,
    // unlike the two actors.
    return Compare(operatorType, distance, params.GetValue(compareValue, nullptr, nullptr));
}
