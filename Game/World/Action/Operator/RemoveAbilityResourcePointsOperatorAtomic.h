// Drains one ability resource of a unit at once: a value times the scale, no more than the unit
// holds. For each point drained it may deal damage to the unit, heal the secondary unit and give
// the secondary points of a resource of its own.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class RemoveAbilityResourcePointsOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "removedResourceType", "resourceRemovedValue", "damageDealtPerResourceRemovedValue", with it
    // "damageInfo", "hitPointsGainedPerResourceRemovedValue", "resourceGainedType",
    // "resourceGainedPerResourceRemovedValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // A drained or gained resource type that is none or Health is reported; the gained one only
    // when there is a gain.
    void Validate(const EntityDef& def) const override;

    AbilityResourceType removedResourceType = AbilityResourceType::Invalid;
    WorldActionValueType resourceRemovedValue = WorldActionValueType::Invalid;
    // Each of these is per point drained; Invalid: none.
    WorldActionValueType damageDealtPerResourceRemovedValue = WorldActionValueType::Invalid;
    DamageInfo damageInfo;
    WorldActionValueType hitPointsGainedPerResourceRemovedValue = WorldActionValueType::Invalid;
    AbilityResourceType resourceGainedType = AbilityResourceType::Invalid;
    WorldActionValueType resourceGainedPerResourceRemovedValue = WorldActionValueType::Invalid;

private:
    // The secondary's heal of amount, scaled by the first spawner's healing given and the
    // secondary's healing received.
    static void HealSecondary(const WorldActionParams& params, Entity& secondary, float amount, float arrivalDelay);

    template <typename Io>
    void Visit(Io& io);
};
