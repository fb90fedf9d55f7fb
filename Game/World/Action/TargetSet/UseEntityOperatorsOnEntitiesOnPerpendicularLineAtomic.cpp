/*
 * Lays a ground segment through the target point, at right angles to the direction from an actor
 * to that point, and applies the operators to the units along it. A wide search around the point
 * supplies the candidates and the segment test makes the choice. The actor has to be a unit; it
 * gives the direction and the world to search, while the line itself is centred on the point.
 * There is no count, delay or travel time.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/LineSegment2.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic)

template <typename Io>
void UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic::Visit(Io& io)
{
    io.Enum("lineOrientationActor", lineOrientationActor);
    io.Enum("secondaryActor", secondaryActor);
    // The flag does not gate the next field: rangeValue is in the archive either way, and the flag
    // matters only when the range is queried.
    io.Bool("hasRange", hasRange);
    io.Enum("rangeValue", rangeValue);
    io.Enum("lineHalfLengthValue", lineHalfLengthValue);
    io.Enum("lineHalfWidthValue", lineHalfWidthValue);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* orientation = params.GetActorEntity(lineOrientationActor, nullptr, nullptr);
    const IUnit* orientationUnit = UnitOf(orientation);
    if (orientationUnit == nullptr)
        return result;
    const Vector3& from = orientationUnit->basis.Basis().position;
    const Vector2 centre(params.targetPoint.x, params.targetPoint.z);
    // Ground vectors keep the world's z in their y, hence centre.y against from.z.
    Vector2 direction(centre.x - from.x, centre.y - from.z);
    // An actor standing on the point gives no direction: the line has no length then.
    if (direction.LengthSquared() > 0.0f)
        direction.Normalize();
    else
        direction = Vector2(0.0f, 0.0f);
    // direction x up, with up (0, 1, 0), on the ground.
    const Vector2 across(-direction.y, direction.x);
    const float halfLength = params.GetValue(lineHalfLengthValue, nullptr, nullptr);
    // Starts at one end and spans the full length. With the centre at (10, 0), across (0, 1) and a
    // half length of 4, it starts at (10, -4) and extends by (0, 8) to (10, 4).
    const LineSegment2 segment(centre - across * halfLength, across * (2.0f * halfLength));
    WorldActionTargetList candidates;
    // The search reaches twice as far as the ends of the line, so units beyond them turn up here
    // too and are left to the segment test.
    GatherUnitsNearPoint(*orientation->World(), params.targetPoint, 2.0f * halfLength, candidates);
    for (WorldActionTargetList::ConstIterator each = candidates.Begin(); each != candidates.End(); ++each)
    {
        Entity* primary = each->unit;
        Entity* secondary = params.GetActorEntity(secondaryActor, primary, primary);
        if (IsAlongSegment(segment, *primary->IUnit(), params.GetValue(lineHalfWidthValue, primary, secondary)))
            operators.Apply(params, primary, secondary, 1.0f, 0.0f, 0.0f, result);
    }
    return result;
}

void UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                          WorldActionProperty property,
                                                                          const void*) const
{
    if (property == WorldActionProperty::Range)
    {
        // Without a range the query is left untouched, and the operators are not asked in its
        // place.
        if (hasRange)
        {
            query.found = true;
            query.value = rangeValue;
        }
        return;
    }
    if (property == WorldActionProperty::Width)
    {
        query.found = true;
        query.value = lineHalfWidthValue;
        return;
    }
    operators.QueryProperty(query, property);
}
