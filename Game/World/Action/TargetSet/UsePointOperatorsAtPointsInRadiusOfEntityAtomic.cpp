/*
 * Places a ring of points around a unit and runs the point operators at each. What the points
 * share, such as the secondary actor, the travel time and the centre, is worked out before the
 * loop, and the calls are all handed the same result. A missing unit, an invalid direction or a
 * count that comes to nothing ends it with an empty result.
 */
#include "Game/World/Action/TargetSet/UsePointOperatorsAtPointsInRadiusOfEntityAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Matrix33.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
// 2 pi in single precision.
constexpr float kFullTurn = 6.2831855f;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UsePointOperatorsAtPointsInRadiusOfEntityAtomic)

template <typename Io>
void UsePointOperatorsAtPointsInRadiusOfEntityAtomic::Visit(Io& io)
{
    io.Enum("radiusOriginActor", radiusOriginActor);
    io.Enum("secondaryActor", secondaryActor);
    io.Enum("pointCountValue", pointCountValue);
    io.Enum("directionToFirstPointValue", directionToFirstPointValue);
    io.Inline(travelTime);
    io.Enum("radiusValue", radiusValue);
    io.Inline(operators);
}

WorldActionResult UsePointOperatorsAtPointsInRadiusOfEntityAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* origin = CreatedEntities::AsUnit(params.GetActorEntity(radiusOriginActor, nullptr, nullptr));
    if (origin == nullptr)
        return result;
    const WorldActionVector3Result direction =
        params.GetVector3(directionToFirstPointValue, nullptr, nullptr, Vector3(0.0f, 0.0f, 0.0f));
    if (!direction.isValid)
        return result;
    const float radius = params.GetValue(radiusValue, nullptr, nullptr);
    const float count = params.GetValue(pointCountValue, nullptr, nullptr);
    // One travel time fits all the points, as each lies one radius from the origin.
    const float travel = travelTime.Compute(params, radius);
    Entity* secondary = params.GetActorEntity(secondaryActor, nullptr, nullptr);
    const int32_t pointCount = CreatedEntities::Count(count);
    if (pointCount <= 0)
        return result;
    // The exit above keeps a zero count from being divided by. A count of 4 gives a step of about
    // 1.5708, so the points lie 0, 90, 180 and 270 degrees from the first direction.
    const float step = kFullTurn / count;
    const Vector3 centre = origin->IUnit()->basis.Basis().position;
    for (int32_t k = 0; k < pointCount; ++k)
    {
        Matrix33 turn;
        // Turning the first direction by k steps, rather than the last heading by one more, keeps
        // rounding from building up.
        turn.SetRotationY(static_cast<float>(k) * step);
        Vector3 heading;
        Matrix33::Transform(&heading, direction.value, turn);
        // Unit length keeps the vector's own size out of the radius.
        heading.Normalize();
        operators.Apply(params, centre + heading * radius, secondary, 0.0f, travel, result);
    }
    return result;
}

void UsePointOperatorsAtPointsInRadiusOfEntityAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                    WorldActionProperty property, const void*) const
{
    if (property == WorldActionProperty::Radius)
    {
        query.value = radiusValue;
        query.found = true;
        return;
    }
    QueryTravelTimeThenOperators(query, property);
}
