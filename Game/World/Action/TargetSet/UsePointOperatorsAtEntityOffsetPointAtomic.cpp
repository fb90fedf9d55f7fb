/*
 * Finds one ground point near an anchor unit and runs the point operators there. Execute resolves
 * the anchor, Offset works out a displacement in the anchor's own space, and the anchor's rotation
 * and position turn that into a world point. The random offset types draw from the world's stream,
 * so each run advances state that other users of the stream share. The property and targeting
 * queries read the configured fields and resolve no actor.
 */
#include "Game/World/Action/TargetSet/UsePointOperatorsAtEntityOffsetPointAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/RandomStream.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionRangeFields.h"
#include "Game/World/World.h"

namespace
{
constexpr float kOffsetRadiansPerDegree = 0.017453293f;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UsePointOperatorsAtEntityOffsetPointAtomic)

template <typename Io>
void UsePointOperatorsAtEntityOffsetPointAtomic::Visit(Io& io)
{
    io.Enum("offsetActor", offsetActor);
    io.Enum("offsetType", offsetType);
    // The type decides which offset fields the data holds, so it has to be visited before them; a
    // type without a case has none.
    switch (offsetType)
    {
    case EntityOffsetPointType::MinMax:
        io.Vector2("minOffsetInEntitySpace", minOffsetInEntitySpace);
        io.Vector2("maxOffsetInEntitySpace", maxOffsetInEntitySpace);
        break;
    case EntityOffsetPointType::Radius:
        io.Enum("offsetRadiusValue", offsetRadiusValue);
        break;
    case EntityOffsetPointType::RadiusWithRadialAndAngleOffset:
        io.Enum("offsetRadiusValue", offsetRadiusValue);
        io.Enum("offsetRadiusReductionValue", offsetRadiusReductionValue);
        io.Float("angle", angle);
        break;
    default:
        break;
    }
    io.Enum("secondaryActor", secondaryActor);
    io.Inline(travelTime);
    WorldActionRangeFields::Visit(io, hasRange, rangeValue);
    io.Inline(operators);
}

Vector3 UsePointOperatorsAtEntityOffsetPointAtomic::Offset(const WorldActionParams& params) const
{
    switch (offsetType)
    {
    case EntityOffsetPointType::MinMax:
    {
        RandomStream& rand = params.world->GetRandomStream();
        // Two statements fix the order of the draws. As arguments of one constructor call they
        // could run in either order and give another point for the same stream state.
        const float x = rand.FloatInRange(minOffsetInEntitySpace.x, maxOffsetInEntitySpace.x);
        const float z = rand.FloatInRange(minOffsetInEntitySpace.y, maxOffsetInEntitySpace.y);
        return Vector3(x, 0.0f, z);
    }
    case EntityOffsetPointType::Radius:
    {
        const float maxRadius = params.GetValue(offsetRadiusValue, nullptr, nullptr);
        RandomStream& rand = params.world->GetRandomStream();
        // The draw is on the distance, not the area, so evenly drawn distances crowd the points
        // toward the centre: half fall within half the radius, a quarter of the circle.
        const float r = rand.FloatInRange(0.0f, maxRadius);
        const Vector2 d = rand.UnitVector2();
        return Vector3(d.x * r, 0.0f, d.y * r);
    }
    case EntityOffsetPointType::RadiusWithRadialAndAngleOffset:
    {
        // With a radius of 800 and a reduction of 200, r is 600, and an angle of 0 gives (0, 0,
        // 600), straight ahead of the unit.
        const float r = params.GetValue(offsetRadiusValue, nullptr, nullptr) -
                        params.GetValue(offsetRadiusReductionValue, nullptr, nullptr);
        Matrix33 turn;
        turn.SetRotationY(angle * kOffsetRadiansPerDegree);
        Vector3 offset;
        Matrix33::Transform(&offset, Vector3(0.0f, 0.0f, r), turn);
        return offset;
    }
    default:
        return Vector3(0.0f, 0.0f, 0.0f);
    }
}

WorldActionResult UsePointOperatorsAtEntityOffsetPointAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* anchor = CreatedEntities::AsUnit(params.GetActorEntity(offsetActor, nullptr, nullptr));
    if (anchor == nullptr)
        return result;
    const Basis& basis = anchor->IUnit()->basis.Basis();
    Vector3 offset;
    // Only the rotation is applied here. The position is added below in x and z alone, since the
    // height comes from the ground.
    Matrix33::Transform(&offset, Offset(params), basis.rotation);
    const Vector3 point =
        CreatedEntities::OnGround(*params.world, basis.position.x + offset.x, basis.position.z + offset.z);
    Entity* secondary = params.GetActorEntity(secondaryActor, anchor, anchor);
    operators.Apply(params, point, secondary, 0.0f, TravelTimeTo(params, point, secondary), result);
    return result;
}

void UsePointOperatorsAtEntityOffsetPointAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                               WorldActionProperty property, const void*) const
{
    if (QueryRange(hasRange, rangeValue, query, property))
        return;
    if (property == WorldActionProperty::Radius)
    {
        // Other offset types leave the query open, which lets WorldAction::QueryProperty go on to
        // the applied buff.
        if (offsetType == EntityOffsetPointType::Radius)
        {
            query.value = offsetRadiusValue;
            query.found = true;
        }
        return;
    }
    QueryTravelTimeThenOperators(query, property);
}

WorldActionTargetingType UsePointOperatorsAtEntityOffsetPointAtomic::TargetingType() const
{
    return offsetActor == WorldActionActor::Target ? WorldActionTargetingType::EntityTarget
                                                   : WorldActionTargetingType::Untargeted;
}
