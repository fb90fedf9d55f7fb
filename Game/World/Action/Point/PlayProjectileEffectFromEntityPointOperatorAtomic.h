// Shows a projectile flying from a unit's mesh point to the point: a launch, a flight that lasts the
// action's travel time, and a hit.
#pragma once

#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"
#include "Game/World/Action/ProjectileEffectSet.h"
#include "Game/World/Action/WorldActionEnums.h"

class PlayProjectileEffectFromEntityPointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // Degrees to radians, as the flight's pitch is given in data.
    static constexpr float kRadiansPerDegree = 0.017453292f;

    // "sourceSpawnPoint", "sourceAttachmentType", the effects, "travelEffectInitialAngle",
    // "effectVisibility".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Needs the entity and a world with a view.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;
    // Something must be named to play.
    void Validate(const EntityDef& def) const override;
    bool NeedsTravelTime() const override { return true; }

    UnitMeshPointGroupId sourceSpawnPoint = UnitMeshPointGroupId::Addon0;
    WorldEffectBasisSpace sourceAttachmentType = WorldEffectBasisSpace::Invalid;
    ProjectileEffectSet effects;
    // Degrees.
    float travelEffectInitialAngle = 0.0f;
    WorldActionEffectVisibility effectVisibility = WorldActionEffectVisibility::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
