/*
 * Archives a hero's descriptive record, reports faults in it and answers questions about its range
 * and strengths. Range and damage groups are not stored but derived from the attack type by two
 * static switches. Validate is a separate step that changes nothing, so a faulty record stays as
 * it was read.
 */
#include "Game/Entity/Unit/Hero/UnitHeroDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitHeroDef)

template <typename Io>
void UnitHeroDef::Visit(Io& io)
{
    io.Enum("attackType", attackType);
    io.Int("damageRating", damageRating);
    io.List("strengthCount", "strength", strengths, true);
    io.Object("tryHero", tryHero);
    io.Object("steamStats", steamStats);
    io.Object("aiHeroKit", aiHeroKit);
}

void UnitHeroDef::Validate(const char* defName) const
{
    // The checks do not stop at the first fault, so one pass can report several.
    if (attackType == HeroAttackType::Invalid)
        REPORT_ERROR("%s heroDef has invalid attackType", defName);
    // Both ends are allowed: 0 and 3 pass, -1 and 4 are reported.
    if (damageRating < 0 || damageRating > kMaxRating)
        REPORT_ERROR("%s heroDef has invalid damageRating of %d", defName, damageRating);
    for (int32_t i = 0; i < strengths.Count(); ++i)
    {
        const UnitHeroStrengthDef& strength = strengths[i];
        // An entry with an invalid type gets this report only; its rating is not checked.
        if (strength.type == HeroStrengthType::Invalid)
            REPORT_ERROR("%s strengthDef index: %d does not have a valid HeroStrengthType", defName, i);
        else if (strength.powerRating < 0 || strength.powerRating > kMaxRating)
            REPORT_ERROR("%s strengthDef index: %d type: %s has an invalid power rating of: %d", defName, i,
                         ToString(strength.type), strength.powerRating);
    }
    tryHero.Validate(defName);
}

bool UnitHeroDef::MatchesRangeType(HeroAttackRangeType rangeType) const
{
    // Without this guard, Invalid would match a hero whose own attack type is invalid, since
    // GetRangeType answers Invalid for it.
    if (!ASSERT_AS(rangeType != HeroAttackRangeType::Invalid, "rangeType != HeroAttackRangeType::Invalid"))
        return false;
    return GetRangeType(attackType) == rangeType;
}

bool UnitHeroDef::HasStrength(HeroStrengthType strengthType) const
{
    // Likewise, Invalid would otherwise match an entry whose type was never set.
    if (!ASSERT_AS(strengthType != HeroStrengthType::Invalid, "strengthType != HeroStrengthType::Invalid"))
        return false;
    for (int32_t i = 0; i < strengths.Count(); ++i)
    {
        if (strengths[i].type == strengthType)
            return true;
    }
    return false;
}

HeroAttackDamageType UnitHeroDef::GetDamageGroup(HeroAttackType attackType)
{
    // Range plays no part here: MagicMelee and MagicRanged both give Magic.
    switch (attackType)
    {
    case HeroAttackType::PhysicalMelee:
    case HeroAttackType::PhysicalRanged:
        return HeroAttackDamageType::Physical;
    case HeroAttackType::MagicMelee:
    case HeroAttackType::MagicRanged:
        return HeroAttackDamageType::Magic;
    case HeroAttackType::HybridMelee:
    case HeroAttackType::HybridRanged:
        return HeroAttackDamageType::Hybrid;
    default:
        ASSERT(false);
        return HeroAttackDamageType::Invalid;
    }
}

HeroAttackRangeType UnitHeroDef::GetRangeType(HeroAttackType attackType)
{
    // The other half of the split: HybridMelee is Melee here and Hybrid in GetDamageGroup.
    switch (attackType)
    {
    case HeroAttackType::PhysicalMelee:
    case HeroAttackType::MagicMelee:
    case HeroAttackType::HybridMelee:
        return HeroAttackRangeType::Melee;
    case HeroAttackType::PhysicalRanged:
    case HeroAttackType::MagicRanged:
    case HeroAttackType::HybridRanged:
        return HeroAttackRangeType::Ranged;
    default:
        ASSERT(false);
        return HeroAttackRangeType::Invalid;
    }
}
