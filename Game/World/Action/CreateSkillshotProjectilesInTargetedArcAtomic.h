// Launches a fan of skill-shot projectiles spread evenly over an arc around a direction, each a
// spawn radius out from the current spawner.
#pragma once

#include "Game/World/Action/CreateSkillshotProjectileAtomic.h"

class CreateSkillshotProjectilesInTargetedArcAtomic : public CreateSkillshotProjectileAtomic
{
public:
    // "targetingType", "arcTargetDirectionValue", "angleOfEffectValue", "radiusValue",
    // "projectileCountValue", "projectileSpawnRadiusValue", then the fields of a single projectile
    // from "projectile" on.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fewer than two projectiles make no arc and are refused; the buffs of the projectiles are not
    // the result's.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // Also Radius with radiusValue.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
    void Validate(const EntityDef& def) const override;

    WorldActionVector3ValueType arcTargetDirectionValue = WorldActionVector3ValueType::Invalid;
    // Degrees.
    WorldActionValueType angleOfEffectValue = WorldActionValueType::Invalid;
    WorldActionValueType radiusValue = WorldActionValueType::Invalid;
    WorldActionValueType projectileCountValue = WorldActionValueType::Invalid;
    WorldActionValueType projectileSpawnRadiusValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
