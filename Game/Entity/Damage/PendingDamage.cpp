/*
 * Builds, archives and checksums one queued damage or heal. A record is filled in steps: SetDamage
 * or SetHeal chooses the kind and amount, SetDealer stores the unit and its side, and
 * ApplyDealerModifiers or ApplyHealerModifiers then copies the dealer's scalars into the record.
 * The modifier step for a damage reads the dealer, the damage info and the critical flag, so all
 * of these must be set before it. Because the scalars are stored, a later change to the dealer's
 * does not alter an entry that already has them.
 */
#include "Game/Entity/Damage/PendingDamage.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

ListNodeFactory* g_pendingDamageListNodeFactory = nullptr;

ListNodeFactory* CreatePendingDamageListNodeFactory()
{
    // The node size has to match the list that draws from the factory, so it is taken from
    // PendingDamageList itself.
    return new ListNodeFactory("PendingDamagePoolListNodeFactory", PendingDamageList::kNodeSize,
                               PendingDamage::kNodeFactoryCapacity);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PendingDamage)

template <typename Io>
void PendingDamage::Visit(Io& io)
{
    // Entity references need the world's registry. Without it no key is read or written, not even
    // the plain fields, so a record is not left half restored.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.EntityReference(*entities, "rootTriggerEventAbility", &rootTriggerEventAbility, EntityType::Ability);
    io.ProxyEntityReference("proxyRootTriggerEventAbility", proxyRootTriggerEventAbility);
    io.EntityReference(*entities, "damageDealer", &damageDealer, EntityType::Unit);
    io.EntityReference(*entities, "abilityUsed", &abilityUsed, EntityType::Ability);
    io.ProxyEntityReference("proxyAbilityUsed", proxyAbilityUsed);
    io.Object("damageDealerOwnership", damageDealerOwnership);
    io.Object("damageInfo", damageInfo);
    io.Float("baseDamageDealt", baseDamageDealt);
    io.Float("buffDamageScalar", buffDamageScalar);
    io.Float("buffDamageReductionScalar", buffDamageReductionScalar);
    io.Bool("isCriticalAttack", isCriticalAttack);
    io.Float("criticalDamageScalar", criticalDamageScalar);
    io.Float("postCriticalStrikeBonusDamage", postCriticalStrikeBonusDamage);
    io.Object("additiveArmorPenetration", additiveArmorPenetration);
    io.Object("scalarArmorPenetration", scalarArmorPenetration);
    io.Object("abilityAmplifiedUseStates", abilityAmplifiedUseStates);
    io.Float("timeOfDamageStart", timeOfDamageStart);
    io.Bool("isDamage", isDamage);
    io.Bool("registerForStats", registerForStats);
    io.Bool("registerForAssists", registerForAssists);
    io.Bool("showFeedbackText", showFeedbackText);
    io.Bool("includeHealSourceScalars", includeHealSourceScalars);
    io.Bool("includeHealTargetScalars", includeHealTargetScalars);
    io.Enum("healContext", healContext);
}

void PendingDamage::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = EntityIdTerm(rootTriggerEventAbility) + EntityIdTerm(damageDealer) + EntityIdTerm(abilityUsed) +
                   ProxyDefIndexTerm(proxyRootTriggerEventAbility) + ProxyDefIndexTerm(proxyAbilityUsed);
    // The casts give the braced list a single element type, which the compiler could not deduce
    // from pointers to different classes.
    for (const Checksummable* record :
         {static_cast<const Checksummable*>(&damageDealerOwnership), static_cast<const Checksummable*>(&damageInfo),
          static_cast<const Checksummable*>(&additiveArmorPenetration),
          static_cast<const Checksummable*>(&scalarArmorPenetration),
          static_cast<const Checksummable*>(&abilityAmplifiedUseStates)})
    {
        int32_t part = 0;
        record->GetChecksum(part);
        sum += static_cast<uint32_t>(part);
    }
    for (float value : {baseDamageDealt, buffDamageScalar, buffDamageReductionScalar, criticalDamageScalar,
                        postCriticalStrikeBonusDamage, timeOfDamageStart})
        sum += ComputeFletcher32(value);
    for (bool flag : {isCriticalAttack, isDamage, registerForStats, registerForAssists, showFeedbackText,
                      includeHealSourceScalars, includeHealTargetScalars})
        sum += flag ? 1u : 0u;
    sum += static_cast<uint32_t>(healContext);
    checksum = static_cast<int32_t>(sum);
}

void PendingDamage::SetDamage(const DamageInfo& info, float amount, const World& world)
{
    // ApplyDealerModifiers switches on this type and asserts on Invalid, so a missing type is
    // reported here, while the caller that left it out is still at hand.
    ASSERT_AS(info.damageType != DamageType::Invalid, "_damageInfo.damageType != DamageType::Invalid");
    isDamage = true;
    damageInfo = info;
    baseDamageDealt = amount;
    // The entry is due at once. A caller that wants a delay must raise timeOfDamageStart after
    // this call, which overwrites any earlier value.
    timeOfDamageStart = world.GetTimeSeconds();
}

void PendingDamage::SetHeal(const World& world, float amount, HealContext context, bool sourceScalars,
                            bool targetScalars)
{
    // damageInfo is left as it was. IsCriticalDamage must not be asked about such an entry,
    // because it asserts isDamage.
    isDamage = false;
    baseDamageDealt = amount;
    healContext = context;
    includeHealSourceScalars = sourceScalars;
    includeHealTargetScalars = targetScalars;
    timeOfDamageStart = world.GetTimeSeconds();
}

void PendingDamage::SetDealer(Entity* unit)
{
    damageDealer = unit;
    // Clearing the dealer leaves the stored side alone: a record with player index 3 still has 3
    // after SetDealer(nullptr), and GetDealerPlayer can go on using it.
    if (unit == nullptr || unit->IUnit() == nullptr)
        return;
    damageDealerOwnership.teamIndex = unit->IUnit()->ownership.TeamIndex();
    damageDealerOwnership.playerIndex = unit->IUnit()->ownership.PlayerIndex();
}

void PendingDamage::SetAmplifiedUseStates(const AbilityAmplifiedUseStates& states)
{
    // A caller may pass the record's own member, and then there is nothing to copy.
    if (&states != &abilityAmplifiedUseStates)
        abilityAmplifiedUseStates = states;
}

bool PendingDamage::IsCriticalDamage() const
{
    ASSERT(isDamage);
    // Both flags are needed: a critical attack whose info rules out critical damage counts as a
    // normal hit, for the dealer's critical scalar as well as for the buff events.
    return isCriticalAttack && damageInfo.canBeCriticalDamage;
}

Entity* PendingDamage::GetDealerPlayer(const World& world) const
{
    // A dealer that is still there decides alone, even if it yields no player; the stored seat is
    // consulted when the unit is gone.
    if (damageDealer != nullptr && damageDealer->IUnit() != nullptr)
        return damageDealer->IUnit()->ownership.GetPlayer();
    const int32_t index = damageDealerOwnership.playerIndex;
    if (index == -1)
        return nullptr;
    // ASSERT_AS also yields the condition, so an index out of range is reported and then treated
    // as no player.
    if (!ASSERT_AS(index >= 0 && index < MaxPlayerCount, "players.IsIndexValid(i)"))
        return nullptr;
    return world.Players().GetPlayer(index);
}

void PendingDamage::ApplyDealerModifiers()
{
    if (damageDealer == nullptr || damageDealer->IUnit() == nullptr)
        return;
    const IUnit& dealer = *damageDealer->IUnit();
    // For any other hit criticalDamageScalar keeps its value, which is 0 in a fresh record.
    if (IsCriticalDamage())
        criticalDamageScalar = UnitAttributeValue(dealer, UnitAttributeType::CriticalStrikeDamage);
    // This switch assigns buffDamageScalar and the next one adds to it, so the order matters:
    // swapped, the physical and magic cases would wipe out the attack scalar. A physical scalar of
    // 0.2 and an attack scalar of 0.1 give 0.3.
    switch (damageInfo.damageType)
    {
    case DamageType::Physical:
        buffDamageScalar = UnitModifierTotal(dealer, UnitFloatModifierType::PhysicalDamageScalar);
        additiveArmorPenetration = UnitAttributeQuery(dealer, UnitAttributeType::PhysicalAdditiveArmorPenetration);
        scalarArmorPenetration = UnitAttributeQuery(dealer, UnitAttributeType::PhysicalScalarArmorPenetration);
        break;
    case DamageType::Magic:
        buffDamageScalar = UnitModifierTotal(dealer, UnitFloatModifierType::MagicDamageScalar);
        additiveArmorPenetration = UnitAttributeQuery(dealer, UnitAttributeType::MagicAdditiveArmorPenetration);
        scalarArmorPenetration = UnitAttributeQuery(dealer, UnitAttributeType::MagicScalarArmorPenetration);
        break;
    // These types take no scalar and no armour penetration of their own, but an attack source can
    // still add its scalars below.
    case DamageType::Pure:
    case DamageType::SelfInflicted:
        break;
    default:
        ASSERT(false);
        break;
    }
    // The reduction scalar is added to, not assigned, so a second call on the same entry would
    // count it twice: 0.1 would become 0.2. Apply the modifiers once per entry.
    switch (damageInfo.damageSourceType)
    {
    case DamageSourceType::AttackAbility:
        buffDamageScalar += UnitModifierTotal(dealer, UnitFloatModifierType::AttackDamageScalar);
        buffDamageReductionScalar += UnitModifierTotal(dealer, UnitFloatModifierType::AttackDamageReductionScalar);
        break;
    case DamageSourceType::SpecialAbility:
        buffDamageReductionScalar += UnitModifierTotal(dealer, UnitFloatModifierType::AbilityDamageReductionScalar);
        break;
    // Procs, items and neutral buffs add nothing to what the damage type has set.
    default:
        break;
    }
}

void PendingDamage::ApplyHealerModifiers()
{
    // Shares its field with the damage scalars, so an entry takes either this or
    // ApplyDealerModifiers, not both.
    if (damageDealer != nullptr && damageDealer->IUnit() != nullptr)
        buffDamageScalar = UnitModifierTotal(*damageDealer->IUnit(), UnitFloatModifierType::HealingGivenScalar);
}
