/*
 * Finds one damage description and tests a single property of it. Visit archives the context and
 * the property together with just the operand that each needs. Evaluate lets FindDamageInfo pick
 * the damage by context, then compares the field that damageProperty selects.
 */
#include "Game/World/Action/Constraint/DamageInfoHasPropertyConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DamageInfoHasPropertyConstraintAtomic)

template <typename Io>
void DamageInfoHasPropertyConstraintAtomic::Visit(Io& io)
{
    io.Enum("damageInfoContext", damageInfoContext);
    // The context has to be visited first, because on reading its fresh value decides whether a
    // contextActor key is expected. Reordering these would put a binary archive out of step.
    if (damageInfoContext == DamageInfoContext::ActorAttackAbility)
        io.Enum("contextActor", contextActor);
    io.Enum("damageProperty", damageProperty);
    // Only the chosen property's operand is archived; the other operand fields keep the values
    // they had. A new property with an operand needs a case here and one in Evaluate.
    switch (damageProperty)
    {
    case DamageInfoProperty::AttackType:
        io.Enum("attackType", attackType);
        break;
    case DamageInfoProperty::DamageType:
        io.Enum("damageType", damageType);
        break;
    case DamageInfoProperty::DamageTimeType:
        io.Enum("damageTimeType", damageTimeType);
        break;
    case DamageInfoProperty::DamageSourceType:
        io.Enum("sourceType", sourceType);
        break;
    default:
        break;
    }
}

// Returns a borrowed pointer, or null when no damage can be found, which Evaluate turns into
// false.
const DamageInfo* DamageInfoHasPropertyConstraintAtomic::FindDamageInfo(const WorldActionParams& params,
                                                                        Entity* primary, Entity* secondary) const
{
    if (damageInfoContext == DamageInfoContext::TriggerEvent)
        return params.damageInfo;
    if (damageInfoContext != DamageInfoContext::ActorAttackAbility)
        return nullptr;
    // Each step passes null on to the next, so a missing actor, an actor that is no unit, a unit
    // without an attack ability and a missing ability definition all end at the single test below.
    const Entity* actor = params.GetActorEntity(contextActor, primary, secondary);
    const IUnit* unit = actor != nullptr ? actor->IUnit() : nullptr;
    const Entity* attackAbility = unit != nullptr ? WorldActionLookups::AttackAbility(*unit) : nullptr;
    const IAbilityDef* abilityDef = attackAbility != nullptr ? IAbilityDef::FromDef(attackAbility->Def()) : nullptr;
    if (abilityDef == nullptr)
        return nullptr;
    WorldActionPropertyQuery query;
    abilityDef->activeAction.QueryProperty(query, WorldActionProperty::Damage, nullptr);
    // An attack ability whose active action names no damage is reported, and the constraint then
    // does not hold.
    if (!ASSERT_AS(query.found, "query.wasPropertyFound"))
        return nullptr;
    // The cast is unchecked: it relies on whatever answers the Damage property storing a
    // DamageInfo in extra.
    return static_cast<const DamageInfo*>(query.extra);
}

bool DamageInfoHasPropertyConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                     Entity* secondary) const
{
    const DamageInfo* info = FindDamageInfo(params, primary, secondary);
    if (info == nullptr)
        return false;
    switch (damageProperty)
    {
    case DamageInfoProperty::AttackType:
        return info->attackType == attackType;
    case DamageInfoProperty::DamageType:
        return info->damageType == damageType;
    case DamageInfoProperty::DamageTimeType:
        return info->damageTimeType == damageTimeType;
    case DamageInfoProperty::DamageSourceType:
        return info->damageSourceType == sourceType;
    // The flag properties return the damage's own flag, so they have no operand to compare.
    // Testing for a cleared flag takes a Not around this constraint.
    case DamageInfoProperty::IsAreaOfEffect:
        return info->isAreaOfEffect;
    case DamageInfoProperty::TriggersOnHitEffects:
        return info->triggersOnHitEffects;
    case DamageInfoProperty::TriggersSpellEffects:
        return info->triggersSpellEffects;
    default:
        return false;
    }
}
