// Launches a skill-shot projectile from the point towards the action's target point.
#pragma once

#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"
#include "Game/World/Action/SkillshotProjectileFields.h"

class CreateSkillshotProjectilePointOperatorAtomic : public WorldActionPointOperatorAtomic
{
public:
    // The projectile's fields, then "overheadOverrideOffset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // Created at once (a delay or travel time is reported), facing the orientation value or the
    // entity's facing; its buff, aimed at the params' target point and active at once, is the
    // result's createdBuff.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override;
    // The projectile's answers, and BoundingRadius with the radius value for BoundingRadius bounds.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;
    void Validate(const EntityDef& def) const override;

    SkillshotProjectileFields projectile;
    // Read and written; units in this program draw their overhead display at their definition's offset.
    float overheadOverrideOffset = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
