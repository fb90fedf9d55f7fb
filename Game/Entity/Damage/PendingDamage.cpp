#include "Game/Entity/Damage/PendingDamage.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

ListNodeFactory* g_pendingDamageListNodeFactory = nullptr;

ListNodeFactory* CreatePendingDamageListNodeFactory()
{
    return new ListNodeFactory("PendingDamagePoolListNodeFactory", PendingDamageList::kNodeSize,
                               PendingDamage::kNodeFactoryCapacity);
}

void PendingDamage::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->ReadEntityReference(archive, "rootTriggerEventAbility", &rootTriggerEventAbility, EntityType::Ability);
    WorldEntities::ReadProxyEntityReference(archive, "proxyRootTriggerEventAbility", &proxyRootTriggerEventAbility);
    entities->ReadEntityReference(archive, "damageDealer", &damageDealer, EntityType::Unit);
    entities->ReadEntityReference(archive, "abilityUsed", &abilityUsed, EntityType::Ability);
    WorldEntities::ReadProxyEntityReference(archive, "proxyAbilityUsed", &proxyAbilityUsed);
    archive.ReadObject("damageDealerOwnership", damageDealerOwnership);
    archive.ReadObject("damageInfo", damageInfo);
    archive.ReadFloat("baseDamageDealt", baseDamageDealt);
    archive.ReadFloat("buffDamageScalar", buffDamageScalar);
    archive.ReadFloat("buffDamageReductionScalar", buffDamageReductionScalar);
    archive.ReadBool("isCriticalAttack", isCriticalAttack);
    archive.ReadFloat("criticalDamageScalar", criticalDamageScalar);
    archive.ReadFloat("postCriticalStrikeBonusDamage", postCriticalStrikeBonusDamage);
    archive.ReadObject("additiveArmorPenetration", additiveArmorPenetration);
    archive.ReadObject("scalarArmorPenetration", scalarArmorPenetration);
    archive.ReadObject("abilityAmplifiedUseStates", abilityAmplifiedUseStates);
    archive.ReadFloat("timeOfDamageStart", timeOfDamageStart);
    archive.ReadBool("isDamage", isDamage);
    archive.ReadBool("registerForStats", registerForStats);
    archive.ReadBool("registerForAssists", registerForAssists);
    archive.ReadBool("showFeedbackText", showFeedbackText);
    archive.ReadBool("includeHealSourceScalars", includeHealSourceScalars);
    archive.ReadBool("includeHealTargetScalars", includeHealTargetScalars);
    ReadEnum(archive, "healContext", healContext);
}

void PendingDamage::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    entities->WriteEntityReference(archive, "rootTriggerEventAbility", &rootTriggerEventAbility);
    WorldEntities::WriteProxyEntityReference(archive, "proxyRootTriggerEventAbility", proxyRootTriggerEventAbility);
    entities->WriteEntityReference(archive, "damageDealer", &damageDealer);
    entities->WriteEntityReference(archive, "abilityUsed", &abilityUsed);
    WorldEntities::WriteProxyEntityReference(archive, "proxyAbilityUsed", proxyAbilityUsed);
    archive.WriteObject("damageDealerOwnership", damageDealerOwnership);
    archive.WriteObject("damageInfo", damageInfo);
    archive.WriteFloat("baseDamageDealt", baseDamageDealt);
    archive.WriteFloat("buffDamageScalar", buffDamageScalar);
    archive.WriteFloat("buffDamageReductionScalar", buffDamageReductionScalar);
    archive.WriteBool("isCriticalAttack", isCriticalAttack);
    archive.WriteFloat("criticalDamageScalar", criticalDamageScalar);
    archive.WriteFloat("postCriticalStrikeBonusDamage", postCriticalStrikeBonusDamage);
    archive.WriteObject("additiveArmorPenetration", additiveArmorPenetration);
    archive.WriteObject("scalarArmorPenetration", scalarArmorPenetration);
    archive.WriteObject("abilityAmplifiedUseStates", abilityAmplifiedUseStates);
    archive.WriteFloat("timeOfDamageStart", timeOfDamageStart);
    archive.WriteBool("isDamage", isDamage);
    archive.WriteBool("registerForStats", registerForStats);
    archive.WriteBool("registerForAssists", registerForAssists);
    archive.WriteBool("showFeedbackText", showFeedbackText);
    archive.WriteBool("includeHealSourceScalars", includeHealSourceScalars);
    archive.WriteBool("includeHealTargetScalars", includeHealTargetScalars);
    WriteEnum(archive, "healContext", healContext);
}

void PendingDamage::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = EntityIdTerm(rootTriggerEventAbility) + EntityIdTerm(damageDealer) + EntityIdTerm(abilityUsed) +
                   ProxyDefIndexTerm(proxyRootTriggerEventAbility) + ProxyDefIndexTerm(proxyAbilityUsed);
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
    ASSERT_AS(info.damageType != DamageType::Invalid, "_damageInfo.damageType != DamageType::Invalid");
    isDamage = true;
    damageInfo = info;
    baseDamageDealt = amount;
    timeOfDamageStart = world.GetTimeSeconds();
}

void PendingDamage::SetHeal(const World& world, float amount, HealContext context, bool sourceScalars,
                            bool targetScalars)
{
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
    if (unit == nullptr || unit->IUnit() == nullptr)
        return;
    damageDealerOwnership.teamIndex = unit->IUnit()->ownership.TeamIndex();
    damageDealerOwnership.playerIndex = unit->IUnit()->ownership.PlayerIndex();
}

void PendingDamage::SetAmplifiedUseStates(const AbilityAmplifiedUseStates& states)
{
    if (&states != &abilityAmplifiedUseStates)
        abilityAmplifiedUseStates = states;
}

bool PendingDamage::IsCriticalDamage() const
{
    ASSERT(isDamage);
    return isCriticalAttack && damageInfo.canBeCriticalDamage;
}

Entity* PendingDamage::GetDealerPlayer(const World& world) const
{
    if (damageDealer != nullptr && damageDealer->IUnit() != nullptr)
        return damageDealer->IUnit()->ownership.GetPlayer();
    const int32_t index = damageDealerOwnership.playerIndex;
    if (index == -1)
        return nullptr;
    if (!ASSERT_AS(index >= 0 && index < MaxPlayerCount, "players.IsIndexValid(i)"))
        return nullptr;
    return world.Players().GetPlayer(index);
}

void PendingDamage::ApplyDealerModifiers()
{
    if (damageDealer == nullptr || damageDealer->IUnit() == nullptr)
        return;
    const IUnit& dealer = *damageDealer->IUnit();
    if (IsCriticalDamage())
        criticalDamageScalar = UnitAttributeValue(dealer, UnitAttributeType::CriticalStrikeDamage);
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
    case DamageType::Pure:
    case DamageType::SelfInflicted:
        break;
    default:
        ASSERT(false);
        break;
    }
    switch (damageInfo.damageSourceType)
    {
    case DamageSourceType::AttackAbility:
        buffDamageScalar += UnitModifierTotal(dealer, UnitFloatModifierType::AttackDamageScalar);
        buffDamageReductionScalar += UnitModifierTotal(dealer, UnitFloatModifierType::AttackDamageReductionScalar);
        break;
    case DamageSourceType::SpecialAbility:
        buffDamageReductionScalar += UnitModifierTotal(dealer, UnitFloatModifierType::AbilityDamageReductionScalar);
        break;
    default:
        break;
    }
}

void PendingDamage::ApplyHealerModifiers()
{
    if (damageDealer != nullptr && damageDealer->IUnit() != nullptr)
        buffDamageScalar = UnitModifierTotal(*damageDealer->IUnit(), UnitFloatModifierType::HealingGivenScalar);
}
