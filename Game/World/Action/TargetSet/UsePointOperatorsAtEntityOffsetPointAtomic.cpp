#include "Game/World/Action/TargetSet/UsePointOperatorsAtEntityOffsetPointAtomic.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/RandomStream.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

namespace
{
constexpr float kOffsetRadiansPerDegree = 0.017453293f;
}

void UsePointOperatorsAtEntityOffsetPointAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "offsetActor", offsetActor);
    ReadEnum(archive, "offsetType", offsetType);
    switch (offsetType)
    {
    case EntityOffsetPointType::MinMax:
        archive.ReadVector2("minOffsetInEntitySpace", minOffsetInEntitySpace);
        archive.ReadVector2("maxOffsetInEntitySpace", maxOffsetInEntitySpace);
        break;
    case EntityOffsetPointType::Radius:
        ReadEnum(archive, "offsetRadiusValue", offsetRadiusValue);
        break;
    case EntityOffsetPointType::RadiusWithRadialAndAngleOffset:
        ReadEnum(archive, "offsetRadiusValue", offsetRadiusValue);
        ReadEnum(archive, "offsetRadiusReductionValue", offsetRadiusReductionValue);
        archive.ReadFloat("angle", angle);
        break;
    default:
        break;
    }
    ReadEnum(archive, "secondaryActor", secondaryActor);
    travelTime.Read(archive);
    ReadRange(archive, hasRange, rangeValue);
    operators.Read(archive);
}

void UsePointOperatorsAtEntityOffsetPointAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "offsetActor", offsetActor);
    WriteEnum(archive, "offsetType", offsetType);
    switch (offsetType)
    {
    case EntityOffsetPointType::MinMax:
        archive.WriteVector2("minOffsetInEntitySpace", minOffsetInEntitySpace);
        archive.WriteVector2("maxOffsetInEntitySpace", maxOffsetInEntitySpace);
        break;
    case EntityOffsetPointType::Radius:
        WriteEnum(archive, "offsetRadiusValue", offsetRadiusValue);
        break;
    case EntityOffsetPointType::RadiusWithRadialAndAngleOffset:
        WriteEnum(archive, "offsetRadiusValue", offsetRadiusValue);
        WriteEnum(archive, "offsetRadiusReductionValue", offsetRadiusReductionValue);
        archive.WriteFloat("angle", angle);
        break;
    default:
        break;
    }
    WriteEnum(archive, "secondaryActor", secondaryActor);
    travelTime.Write(archive);
    WriteRange(archive, hasRange, rangeValue);
    operators.Write(archive);
}

Vector3 UsePointOperatorsAtEntityOffsetPointAtomic::Offset(const WorldActionParams& params) const
{
    switch (offsetType)
    {
    case EntityOffsetPointType::MinMax:
    {
        RandomStream& rand = params.world->GetRandomStream();
        const float x = rand.FloatInRange(minOffsetInEntitySpace.x, maxOffsetInEntitySpace.x);
        const float z = rand.FloatInRange(minOffsetInEntitySpace.y, maxOffsetInEntitySpace.y);
        return Vector3(x, 0.0f, z);
    }
    case EntityOffsetPointType::Radius:
    {
        const float maxRadius = params.GetValue(offsetRadiusValue, nullptr, nullptr);
        RandomStream& rand = params.world->GetRandomStream();
        const float r = rand.FloatInRange(0.0f, maxRadius);
        const Vector2 d = rand.UnitVector2();
        return Vector3(d.x * r, 0.0f, d.y * r);
    }
    case EntityOffsetPointType::RadiusWithRadialAndAngleOffset:
    {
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
