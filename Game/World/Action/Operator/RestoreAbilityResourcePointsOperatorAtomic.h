// Gives a living unit points of one ability resource at once: a value times the scale, shown as
// floating text, never beyond the resource's maximum.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionValueType.h"

class RestoreAbilityResourcePointsOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // "resourceType", "restoreValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // A resource type that is none or Health is reported.
    void Validate(const EntityDef& def) const override;

    AbilityResourceType resourceType = AbilityResourceType::Invalid;
    WorldActionValueType restoreValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
