/*
 * Archives and checksums the description of a hit. Read and Write both run through Visit, so its
 * one list of keys fixes the order for both directions, while GetChecksum has to be extended by
 * hand when a field is added.
 */
#include "Game/Entity/Damage/DamageInfo.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DamageInfo)

template <typename Io>
void DamageInfo::Visit(Io& io)
{
    io.Enum("attackType", attackType);
    io.Enum("damageType", damageType);
    io.Enum("damageTimeType", damageTimeType);
    io.Enum("damageSourceType", damageSourceType);
    io.Bool("isAreaOfEffect", isAreaOfEffect);
    io.Bool("triggersAttackDamageVamp", triggersAttackDamageVamp);
    io.Enum("abilityDamageVampLevel", abilityDamageVampLevel);
    io.List("damageTraitCount", "trait", damageTraits);
    io.Bool("canBeDodged", canBeDodged);
    io.Bool("canBeCriticalDamage", canBeCriticalDamage);
    io.Bool("triggersOnHitEffects", triggersOnHitEffects);
    io.Bool("triggersSpellEffects", triggersSpellEffects);
}

void DamageInfo::GetChecksum(int32_t& checksum) const
{
    // Summed unsigned so that overflow wraps; in a signed sum it would be undefined.
    uint32_t sum = static_cast<uint32_t>(attackType) + static_cast<uint32_t>(damageType) +
                   static_cast<uint32_t>(damageTimeType) + static_cast<uint32_t>(damageSourceType) +
                   static_cast<uint32_t>(abilityDamageVampLevel);
    for (bool flag : {isAreaOfEffect, triggersAttackDamageVamp, canBeDodged, canBeCriticalDamage, triggersOnHitEffects,
                      triggersSpellEffects})
        sum += flag ? 1u : 0u;
    // The position is part of the term, so order counts: trait values 1 and 2 give 1 + 5 = 6,
    // while 2 and 1 give 2 + 3 = 5.
    for (int32_t i = 0; i < damageTraits.Count(); ++i)
        sum += static_cast<uint32_t>(damageTraits[i]) * static_cast<uint32_t>(i + 1) + static_cast<uint32_t>(i);
    checksum = static_cast<int32_t>(sum);
}
