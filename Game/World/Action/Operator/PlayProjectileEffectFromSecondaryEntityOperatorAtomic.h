// Shows a projectile flying from the other party to the unit the action picked: a launch, a flight
// that lasts the action's travel time, and a hit.
#pragma once

#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/World/Action/ProjectileEffectSet.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class PlayProjectileEffectFromSecondaryEntityOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // Degrees to radians, as the flight's pitch is given in data.
    static constexpr float kRadiansPerDegree = 0.017453293f;

    // "sourceSpawnPoint", "sourceAttachmentType", "destinationSpawnPoint", the effects,
    // "travelEffectInitialAngle", "effectVisibility".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Needs both parties, two different entities, and a world with a view.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // A mesh-point attachment needs its mesh point; something must be named to play.
    void Validate(const EntityDef& def) const override;
    bool NeedsTravelTime() const override { return true; }

    UnitMeshPointGroupId sourceSpawnPoint = UnitMeshPointGroupId::Addon0;
    WorldEffectBasisSpace sourceAttachmentType = WorldEffectBasisSpace::Invalid;
    UnitMeshPointGroupId destinationSpawnPoint = UnitMeshPointGroupId::Addon0;
    ProjectileEffectSet effects;
    // Degrees.
    float travelEffectInitialAngle = 0.0f;
    WorldActionEffectVisibility effectVisibility = WorldActionEffectVisibility::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
