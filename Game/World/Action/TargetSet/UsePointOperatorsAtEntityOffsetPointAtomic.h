// Applies the point operators at one point beside an actor: at random within a box or a circle in
// the actor's space, or at a fixed distance and angle from its facing.
#pragma once

#include "Core/Math/Vector2.h"
#include "Game/World/Action/TargetSet/PointTargetSetAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class UsePointOperatorsAtEntityOffsetPointAtomic : public PointTargetSetAtomic
{
public:
    // "offsetActor", "offsetType" and its fields, "secondaryActor", the travel time, "hasRange" and,
    // when set, "rangeValue", then the point operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // MinMax draws x then z from the world's stream, Radius the distance then the direction; the
    // point lies on the ground. The operators act with the secondary actor's entity (the offset
    // actor without one) and the travel time from it.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // Range only with hasRange and Radius only for a Radius offset; their operators are not asked then.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
    WorldActionTargetingType TargetingType() const override;

    WorldActionActor offsetActor = WorldActionActor::Invalid;
    EntityOffsetPointType offsetType = EntityOffsetPointType::Invalid;
    // x along the actor's right axis, y along its forward axis.
    Vector2 minOffsetInEntitySpace;
    Vector2 maxOffsetInEntitySpace;
    WorldActionValueType offsetRadiusValue = WorldActionValueType::Invalid;
    WorldActionValueType offsetRadiusReductionValue = WorldActionValueType::Invalid;
    // Degrees from the actor's forward axis.
    float angle = 0.0f;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    bool hasRange = false;
    WorldActionValueType rangeValue = WorldActionValueType::Invalid;

private:
    // The offset in the actor's space.
    Vector3 Offset(const WorldActionParams& params) const;

    template <typename Io>
    void Visit(Io& io);
};
