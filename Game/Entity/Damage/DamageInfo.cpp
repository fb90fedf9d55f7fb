#include "Game/Entity/Damage/DamageInfo.h"

void DamageInfo::Read(Archive& archive)
{
    ReadEnum(archive, "attackType", attackType);
    ReadEnum(archive, "damageType", damageType);
    ReadEnum(archive, "damageTimeType", damageTimeType);
    ReadEnum(archive, "damageSourceType", damageSourceType);
    archive.ReadBool("isAreaOfEffect", isAreaOfEffect);
    archive.ReadBool("triggersAttackDamageVamp", triggersAttackDamageVamp);
    ReadEnum(archive, "abilityDamageVampLevel", abilityDamageVampLevel);
    ReadFixedVector(archive, "damageTraitCount", "trait", damageTraits);
    archive.ReadBool("canBeDodged", canBeDodged);
    archive.ReadBool("canBeCriticalDamage", canBeCriticalDamage);
    archive.ReadBool("triggersOnHitEffects", triggersOnHitEffects);
    archive.ReadBool("triggersSpellEffects", triggersSpellEffects);
}

void DamageInfo::Write(Archive& archive)
{
    WriteEnum(archive, "attackType", attackType);
    WriteEnum(archive, "damageType", damageType);
    WriteEnum(archive, "damageTimeType", damageTimeType);
    WriteEnum(archive, "damageSourceType", damageSourceType);
    archive.WriteBool("isAreaOfEffect", isAreaOfEffect);
    archive.WriteBool("triggersAttackDamageVamp", triggersAttackDamageVamp);
    WriteEnum(archive, "abilityDamageVampLevel", abilityDamageVampLevel);
    WriteFixedVector(archive, "damageTraitCount", "trait", damageTraits);
    archive.WriteBool("canBeDodged", canBeDodged);
    archive.WriteBool("canBeCriticalDamage", canBeCriticalDamage);
    archive.WriteBool("triggersOnHitEffects", triggersOnHitEffects);
    archive.WriteBool("triggersSpellEffects", triggersSpellEffects);
}

void DamageInfo::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(attackType) + static_cast<uint32_t>(damageType) +
                   static_cast<uint32_t>(damageTimeType) + static_cast<uint32_t>(damageSourceType) +
                   static_cast<uint32_t>(abilityDamageVampLevel);
    for (bool flag : {isAreaOfEffect, triggersAttackDamageVamp, canBeDodged, canBeCriticalDamage, triggersOnHitEffects,
                      triggersSpellEffects})
        sum += flag ? 1u : 0u;
    for (int32_t i = 0; i < damageTraits.Count(); ++i)
        sum += static_cast<uint32_t>(damageTraits[i]) * static_cast<uint32_t>(i + 1) + static_cast<uint32_t>(i);
    checksum = static_cast<int32_t>(sum);
}
