/*
 * Draws a ground segment from the current spawner to the end actor, gathers the units within its
 * length of the spawner and keeps those along it. Each kept unit gets the operators with a travel
 * time from its distance and a scale from how far along the line it is. Both ends must be units,
 * or the result is empty.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnLineToEntityAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/LineSegment2.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnEntitiesOnLineToEntityAtomic)

template <typename Io>
void UseEntityOperatorsOnEntitiesOnLineToEntityAtomic::Visit(Io& io)
{
    io.Enum("endLineActor", endLineActor);
    io.Enum("secondaryActor", secondaryActor);
    io.Inline(travelTime);
    // The range is in the archive only for this actor, so endLineActor has to be visited before
    // this test. For other actors the range keeps its defaults and the scale is 1.
    if (endLineActor == WorldActionActor::Target)
        io.Inline(range);
    io.Enum("lineHalfWidthValue", lineHalfWidthValue);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnEntitiesOnLineToEntityAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    IUnit* startUnit = UnitOf(params.currentSpawner);
    const IUnit* endUnit = UnitOf(params.GetActorEntity(endLineActor, nullptr, nullptr));
    if (startUnit == nullptr || endUnit == nullptr)
        return result;
    const Vector3& start = startUnit->basis.Basis().position;
    const Vector3& end = endUnit->basis.Basis().position;
    const Vector2 delta(end.x - start.x, end.z - start.z);
    // Takes a start and an extent, not two end points.
    const LineSegment2 segment(Vector2(start.x, start.z), delta);
    const float length = delta.Length();
    WorldActionTargetList candidates;
    // A coarse first pick around the start, which also brings in units beside and behind it; the
    // segment test below narrows it.
    GatherUnitsInRange(*params.currentSpawner->World(), *startUnit, length, candidates);
    for (WorldActionTargetList::ConstIterator each = candidates.Begin(); each != candidates.End(); ++each)
    {
        Entity* primary = each->unit;
        const IUnit& unit = *primary->IUnit();
        Entity* secondary = params.GetActorEntity(secondaryActor, primary, primary);
        // The half width is looked up per unit, as it may depend on the primary and the secondary.
        if (!IsAlongSegment(segment, unit, params.GetValue(lineHalfWidthValue, primary, secondary)))
            continue;
        const float distance = Distance(*startUnit, unit);
        // How far along the line the unit's distance reaches.
        const Vector3& position = unit.basis.Basis().position;
        const Vector2 offset(position.x - start.x, position.z - start.z);
        const float offsetLength = offset.Length();
        // The dot product over both lengths is the cosine between line and unit, and it projects
        // the distance onto the line. For a distance of 5, an offset of (3, 4) and a delta of (10,
        // 0), that is 5 * 30 / (5 * 10) = 3. A unit on the start point, or a line without length,
        // keeps 0 and avoids a division by zero.
        float along = 0.0f;
        if (offsetLength > 0.0f && length > 0.0f)
            along = distance * Vector2::Dot(offset, delta) / (offsetLength * length);
        const float scale = range.Scale(params, primary, secondary, along);
        operators.Apply(params, primary, secondary, scale, 0.0f, travelTime.Compute(params, distance), result);
    }
    return result;
}

void UseEntityOperatorsOnEntitiesOnLineToEntityAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                     WorldActionProperty property, const void*) const
{
    if (property == WorldActionProperty::Range)
    {
        // The operators are not asked about the range, even when there is none and the query stays
        // as it came.
        range.QueryRange(query);
        return;
    }
    if (property == WorldActionProperty::Width)
    {
        query.found = true;
        query.value = lineHalfWidthValue;
        return;
    }
    QueryTravelTimeThenOperators(travelTime, query, property);
}

WorldActionTargetingType UseEntityOperatorsOnEntitiesOnLineToEntityAtomic::TargetingType() const
{
    return TargetingOf(endLineActor);
}
