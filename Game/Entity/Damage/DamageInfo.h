// How one hit may be treated: its origin, type, timing and source, whether it feeds damage
// vamp, the damage traits that scale it against particular targets, and what it may trigger.
// Carried by pending damages and dead-unit records, so it is archived with the world state.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Damage/DamageEnums.h"

#include <cstdint>

class DamageInfo : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxDamageTraitCount = 3;

    // The keys in their order; "damageTraitCount" above 3 is reported and reads no trait.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The enumerations and flags as they are, and trait x (i + 1) + i for the trait at i.
    void GetChecksum(int32_t& checksum) const override;

    AttackType attackType = AttackType::Invalid;
    DamageType damageType = DamageType::Invalid;
    DamageTimeType damageTimeType = DamageTimeType::Invalid;
    DamageSourceType damageSourceType = DamageSourceType::Invalid;
    bool isAreaOfEffect = false;
    bool triggersAttackDamageVamp = false;
    // Only None, Normal and Low feed ability damage vamp.
    AbilityDamageVampLevel abilityDamageVampLevel = AbilityDamageVampLevel::Invalid;
    FixedVector<DamageTrait, kMaxDamageTraitCount> damageTraits;
    bool canBeDodged = false;
    bool canBeCriticalDamage = false;
    bool triggersOnHitEffects = false;
    bool triggersSpellEffects = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
