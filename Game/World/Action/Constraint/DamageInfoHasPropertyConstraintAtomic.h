// Holds when a damage has a property: the params' damage (TriggerEvent), or the damage that the
// attack ability of an actor's unit deals (ActorAttackAbility, asked of that ability's active
// action). Without a damage it does not hold.
#pragma once

#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class DamageInfo;

class DamageInfoHasPropertyConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "damageInfoContext", "contextActor" (only for ActorAttackAbility), "damageProperty", then the
    // value key of the property: "attackType", "damageType", "damageTimeType" or "sourceType"; the
    // flag properties have none.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    DamageInfoContext damageInfoContext = DamageInfoContext::Invalid;
    WorldActionActor contextActor = WorldActionActor::Invalid;
    DamageInfoProperty damageProperty = DamageInfoProperty::Invalid;
    AttackType attackType = AttackType::Invalid;
    DamageType damageType = DamageType::Invalid;
    DamageTimeType damageTimeType = DamageTimeType::Invalid;
    DamageSourceType sourceType = DamageSourceType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
    const DamageInfo* FindDamageInfo(const WorldActionParams& params, Entity* primary, Entity* secondary) const;
};
