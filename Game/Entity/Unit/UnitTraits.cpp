/*
 * Answers trait queries from three sources: the definition's static flags, the dynamic reference
 * counts, and a table of rules for the meta traits. Rules and suppressors ask further traits
 * through Has, so one query can pass through several levels. Meta answers are kept until a count
 * changes or the static set has another stamp. Adding or removing a dynamic trait notes a few
 * answers first, moves the count, drops the kept answers, and then tells the owner what has
 * changed.
 */
#include "Game/Entity/Unit/UnitTraits.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitTraitSet.h"
#include "Game/Entity/Unit/UnitTraitType.h"
#include "Game/Entity/Unit/UnitTraitsOwner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace
{
constexpr UnitTrait kNone = UnitTrait::Invalid;

// A meta trait is no when one of its blockers holds (the first that holds is the suppressor);
// otherwise yes when it has no alternatives, else the first alternative that holds makes it yes.
struct MetaRule
{
    UnitTrait trait;
    // Order matters, as the first blocker that holds is the one named: a unit both Stunned and
    // Rooted gets Stunned as the suppressor of CanMoveLinear.
    UnitTrait blockers[3];
    // A single alternative must stand first, because an empty first entry is taken to mean that
    // there are none.
    UnitTrait alternatives[2];
};

constexpr MetaRule kMetaRules[] = {
    {UnitTrait::AbilityTargetLocation,
     {UnitTrait::SuppressesAbilityTargetLocation, kNone, kNone},
     {UnitTrait::AlwaysAbilityTargetLocation, kNone}},
    {UnitTrait::AlwaysDetected,
     {kNone, kNone, kNone},
     {UnitTrait::AlwaysDetectedStatic, UnitTrait::AlwaysDetectedDynamic}},
    {UnitTrait::CanAttack, {UnitTrait::Stunned, UnitTrait::CannotAttack, kNone}, {kNone, kNone}},
    {UnitTrait::CanMoveLinear, {UnitTrait::CanNeverMoveLinear, UnitTrait::Stunned, UnitTrait::Rooted}, {kNone, kNone}},
    {UnitTrait::CanMoveAngular,
     {UnitTrait::CanNeverMoveAngular, UnitTrait::Stunned, UnitTrait::Rooted},
     {kNone, kNone}},
    {UnitTrait::CanUseAbility,
     {UnitTrait::Stunned, UnitTrait::CannotUseAbilities, UnitTrait::Silenced},
     {kNone, kNone}},
    {UnitTrait::CanBeDamaged,
     {UnitTrait::CanNeverBeDamagedOrAttacked, UnitTrait::CannotBeDamaged, UnitTrait::CannotBeDamagedFromScript},
     {kNone, kNone}},
    {UnitTrait::CanBeCaptured, {UnitTrait::CannotBeCaptured, kNone, kNone}, {kNone, kNone}},
    {UnitTrait::CanBeCollidedWith, {kNone, kNone, kNone}, {UnitTrait::CanEverBeCollidedWith, kNone}},
    {UnitTrait::CanOnlyCollideWithSkillShots,
     {kNone, kNone, kNone},
     {UnitTrait::CanOnlyCollideWithSkillShotsStatic, UnitTrait::CanOnlyCollideWithSkillShotsDynamic}},
    {UnitTrait::CanOnlyCollideWithSkillShotsAndTerrain,
     {kNone, kNone, kNone},
     {UnitTrait::CanOnlyCollideWithSkillShotsAndTerrainStatic,
      UnitTrait::CanOnlyCollideWithSkillShotsAndTerrainDynamic}},
    {UnitTrait::CannotBeStunned,
     {kNone, kNone, kNone},
     {UnitTrait::CannotBeStunnedStatic, UnitTrait::CannotBeStunnedDynamic}},
    {UnitTrait::CannotBeRooted,
     {kNone, kNone, kNone},
     {UnitTrait::CannotBeRootedStatic, UnitTrait::CannotBeRootedDynamic}},
    {UnitTrait::CannotBeSilenced,
     {kNone, kNone, kNone},
     {UnitTrait::CannotBeSilencedStatic, UnitTrait::CannotBeSilencedDynamic}},
    {UnitTrait::CannotBeSlowed,
     {kNone, kNone, kNone},
     {UnitTrait::CannotBeSlowedStatic, UnitTrait::CannotBeSlowedDynamic}},
    {UnitTrait::CannotBeDisplaced,
     {kNone, kNone, kNone},
     {UnitTrait::CannotBeDisplacedStatic, UnitTrait::CannotBeDisplacedDynamic}},
    {UnitTrait::CannotBeTargetedByAllies,
     {kNone, kNone, kNone},
     {UnitTrait::CannotBeTargetedByAlliesDynamic, UnitTrait::CannotBeTargetedByAlliesStatic}},
    {UnitTrait::CannotBeTargetedByEnemies,
     {kNone, kNone, kNone},
     {UnitTrait::CannotBeTargetedByEnemiesDynamic, UnitTrait::CannotBeTargetedByEnemiesStatic}},
    {UnitTrait::CannotGainHealth,
     {kNone, kNone, kNone},
     {UnitTrait::CannotGainHealthStatic, UnitTrait::CannotGainHealthDynamic}},
    {UnitTrait::DamageTakenCausesQuestParticipation,
     {kNone, kNone, kNone},
     {UnitTrait::DamageTakenCausesQuestParticipationStatic, UnitTrait::DamageTakenCausesQuestParticipationDynamic}},
};

// The rule of each meta trait by trait value (-1 for the other traits), so that a query, among the
// most frequent of the tick, looks its rule up rather than walking the rules.
constexpr std::array<int8_t, kUnitTraitCount> MakeMetaRuleIndex()
{
    std::array<int8_t, kUnitTraitCount> index{};
    // Zero is the index of a real rule, so the zeroed array cannot mark the traits without one.
    index.fill(-1);
    for (size_t rule = 0; rule < std::size(kMetaRules); ++rule)
    {
        int8_t& slot = index[static_cast<size_t>(kMetaRules[rule].trait)];
        if (slot == -1)
            slot = static_cast<int8_t>(rule);
    }
    return index;
}

constexpr std::array<int8_t, kUnitTraitCount> kMetaRuleIndex = MakeMetaRuleIndex();

// The four dynamic traits that a meta trait can cancel.
UnitTrait SuppressorOf(UnitTrait trait)
{
    // None of the traits returned here has a suppressor in this switch, nor does any rule lead
    // from them back to the trait asked about, so the recursion through Has ends.
    switch (trait)
    {
    case UnitTrait::Stunned:
        return UnitTrait::CannotBeStunned;
    case UnitTrait::Rooted:
        return UnitTrait::CannotBeRooted;
    case UnitTrait::Silenced:
        return UnitTrait::CannotBeSilenced;
    case UnitTrait::Stealthed:
        return UnitTrait::CannotBeStealthed;
    default:
        return kNone;
    }
}

// The static trait that takes away a permanent meta trait.
UnitTrait PermanentBlockerOf(UnitTrait trait)
{
    switch (trait)
    {
    case UnitTrait::CanMoveLinear:
        return UnitTrait::CanNeverMoveLinear;
    case UnitTrait::CanMoveAngular:
        return UnitTrait::CanNeverMoveAngular;
    case UnitTrait::CanBeDamaged:
        return UnitTrait::CanNeverBeDamagedOrAttacked;
    default:
        return kNone;
    }
}

bool ShowsImmuneText(UnitTrait trait)
{
    return trait == UnitTrait::Silenced || trait == UnitTrait::Stunned || trait == UnitTrait::Rooted;
}
}

UnitTraits::UnitTraits(Entity* unit_, UnitTraitsOwner& owner_)
    : unit(unit_)
    , owner(owner_)
{
    // Checked at compile time, as the kept answers are bits of a 32-bit word.
    static_assert(std::size(kMetaRules) <= kMetaRuleCapacity, "a meta rule without a bit for its kept answer");
}

bool UnitTraits::WorkOutHolds(UnitTrait trait, UnitTrait& suppressedBy) const
{
    switch (GetType(trait))
    {
    case UnitTraitType::Static:
        return Statics().HasStaticTrait(trait);
    case UnitTraitType::Dynamic:
    {
        // Surplus removals can take a count below zero, so the test is for less than 1, not for
        // exactly 0.
        if (refCounts[trait] < 1)
            return false;
        const UnitTrait suppressor = SuppressorOf(trait);
        // The count stays as it is while suppressed: once the suppressor goes, the trait holds
        // again without another add.
        if (suppressor != kNone && Has(suppressor))
        {
            suppressedBy = suppressor;
            return false;
        }
        return true;
    }
    case UnitTraitType::Meta:
        return HoldsMeta(trait, suppressedBy);
    default:
        return false;
    }
}

const UnitTraitSet& UnitTraits::Statics() const
{
    // Asked at the first query, not at construction: the owner's definition may not be set yet then.
    if (statics == nullptr)
        statics = &owner.StaticTraits();
    return *statics;
}

bool UnitTraits::HoldsMeta(UnitTrait trait, UnitTrait& suppressedBy) const
{
    // The owner's answer is covered by neither the stamp nor the counts, so it is asked ahead of
    // the kept answer and is not stored in it.
    if (trait == UnitTrait::CanBeDamaged && owner.IgnoresCannotBeDamagedTrait())
        return true;
    const int32_t value = static_cast<int32_t>(trait);
    // The range is tested before the lookup; a trait that is not meta gives -1 as well and ends in
    // the assert below.
    const int32_t ruleIndex = value >= 0 && value < kUnitTraitCount ? kMetaRuleIndex[static_cast<size_t>(value)] : -1;
    if (!ASSERT_AS(ruleIndex != -1, "false"))
        return false;
    const uint32_t staticsStamp = Statics().Stamp();
    // Another stamp means the static flags may differ, which can touch any rule, so all kept
    // answers go at once.
    if (staticsStamp != metaAnswersStaticsStamp)
    {
        knownMetaAnswers = 0;
        metaAnswersStaticsStamp = staticsStamp;
    }
    const int32_t slot = UnitTraitTypeTable::kMetaOrdinals[static_cast<size_t>(value)];
    // Slots count meta traits in value order, not rules: the first ones in the type table have
    // values 30, 34 and 40, so CanAttack (40) has slot 2 and bit 4.
    const uint32_t bit = 1u << slot;
    if ((knownMetaAnswers & bit) == 0)
    {
        UnitTrait suppressor = kNone;
        // This call can come back into HoldsMeta for another trait, as CanAttack asks Stunned,
        // which asks CannotBeStunned. The nested call keeps its own answer, so only this trait's
        // bit may be changed afterwards.
        if (WorkOutMeta(ruleIndex, suppressor))
            metaAnswers |= bit;
        else
            metaAnswers &= ~bit;
        metaSuppressors[slot] = suppressor;
        // Marked as known only once the answer and its suppressor are both stored.
        knownMetaAnswers |= bit;
    }
    return KeptMetaAnswer(slot, suppressedBy);
}

bool UnitTraits::WorkOutMeta(int32_t ruleIndex, UnitTrait& suppressedBy) const
{
    const MetaRule& rule = kMetaRules[ruleIndex];
    for (UnitTrait blocker : rule.blockers)
    {
        // Has applies suppression to the blocker too: Stunned does not block CanAttack while
        // CannotBeStunned holds.
        if (blocker != kNone && Has(blocker))
        {
            suppressedBy = blocker;
            return false;
        }
    }
    if (rule.alternatives[0] == kNone)
        return true;
    for (UnitTrait alternative : rule.alternatives)
    {
        if (alternative != kNone && Has(alternative))
            return true;
    }
    // No alternative holds. suppressedBy stays untouched, since the trait is absent rather than
    // suppressed.
    return false;
}

UnitTraitResult UnitTraits::WorkOutWithoutSuppression(UnitTrait trait) const
{
    UnitTraitResult result{unit, trait, false, kNone};
    switch (GetType(trait))
    {
    case UnitTraitType::Static:
        result.hasTrait = Statics().HasStaticTrait(trait);
        return result;
    case UnitTraitType::Meta:
    {
        const UnitTrait blocker = PermanentBlockerOf(trait);
        // Only CanMoveLinear, CanMoveAngular and CanBeDamaged have a permanent blocker; other meta
        // traits are reported and answered no.
        if (!ASSERT_AS(blocker != kNone, "false"))
            return result;
        if (HasTraitWithoutSuppression(blocker))
            result.suppressedBy = blocker;
        else
            result.hasTrait = true;
        return result;
    }
    case UnitTraitType::Dynamic:
        REPORT_ERROR("Can only query Static and Meta traits from HasTraitWithoutSuppression.\nUnit: %s\nTrait: %s",
                     owner.DescribeUnit().GetBuffer(), ToString(trait));
        return result;
    default:
        return result;
    }
}

bool UnitTraits::CheckDynamic(UnitTrait trait) const
{
    const UnitTraitType type = GetType(trait);
    if (type == UnitTraitType::Invalid)
        return false;
    // Static and meta traits are reported here but still return true, since every trait in the
    // enumeration has a count slot.
    ASSERT_AS(type == UnitTraitType::Dynamic, "UnitTrait::GetType(trait) == UnitTraitType::Dynamic");
    return true;
}

UnitTraits::Answers UnitTraits::NoteAnswers() const
{
    // Has to run before the count moves, or React would compare the new state with itself.
    return Answers{static_cast<bool>(HasTrait(UnitTrait::CanAttack)),
                   static_cast<bool>(HasTrait(UnitTrait::CanUseAbility)),
                   static_cast<bool>(HasTrait(UnitTrait::PlayAddonAnimations))};
}

void UnitTraits::React(const Answers& before)
{
    // Only a change from yes to no stops the attack; a unit that could not attack before has
    // nothing to be stopped.
    if (before.canAttack)
    {
        const UnitTraitResult canAttack = HasTrait(UnitTrait::CanAttack);
        if (!canAttack)
            owner.StopUsingAttackAbility(canAttack.suppressedBy);
    }
    if (before.canUseAbility)
    {
        const UnitTraitResult canUseAbility = HasTrait(UnitTrait::CanUseAbility);
        if (!canUseAbility)
        {
            owner.StopUsingAbilities(canUseAbility.suppressedBy);
            owner.TriggerCannotUseAbilityDueToTraits();
        }
    }
    // Unlike the two above, this reacts to a change in either direction.
    if (before.playsAddonAnimations != static_cast<bool>(HasTrait(UnitTrait::PlayAddonAnimations)))
        owner.OnAddonAnimationTraitChanged();
}

void UnitTraits::AddDynamicTrait(UnitTrait trait)
{
    // A value outside the enumeration has no count: it is reported and changes nothing.
    if (!CheckDynamic(trait))
        return;
    const Answers before = NoteAnswers();
    refCounts.Add(trait, 1);
    // Must come before the owner is told and before React, which would otherwise read answers from
    // the old count.
    ForgetMetaAnswers();
    // Only the step from 0 to 1 counts as a crossing here; 1 to 2 does not, and neither does -1 to
    // 0, which leaves the trait off.
    if (refCounts[trait] == 1)
        owner.OnTraitCountCrossedZero();
    React(before);
    // The count went up and the trait still does not hold, as when Stunned is added to a unit with
    // CannotBeStunned.
    if (ShowsImmuneText(trait) && owner.HasWorldClient() && !HasTrait(trait))
        owner.ShowImmuneText();
}

void UnitTraits::RemoveDynamicTrait(UnitTrait trait)
{
    if (!CheckDynamic(trait))
        return;
    const Answers before = NoteAnswers();
    // From 0 the count goes to -1; the next add brings it to 0, still off, and the one after that
    // to 1.
    if (refCounts[trait] <= 0)
        REPORT_ERROR("Attempting to remove %s trait from %s when ref count is already zero!", ToString(trait),
                     owner.DescribeUnit().GetBuffer());
    // Counted all the same: the trait comes back only after one more add than the extra removals.
    refCounts.Add(trait, -1);
    ForgetMetaAnswers();
    // The matching crossing downwards, 1 to 0; a removal from 0 to -1 is not one.
    if (refCounts[trait] == 0)
        owner.OnTraitCountCrossedZero();
    React(before);
}

void UnitTraits::AddBuffTraits(const UnitTrait* buffTraits, int32_t count)
{
    // Each entry runs its own reactions before the next is added, so a Stunned listed ahead of the
    // trait that suppresses it can still stop abilities. A trait listed twice is counted twice.
    for (int32_t i = 0; i < count; ++i)
        AddDynamicTrait(buffTraits[i]);
}

void UnitTraits::RemoveBuffTraits(const UnitTrait* buffTraits, int32_t count)
{
    // Needs the same list that was added, duplicates included, for the counts to return to where
    // they were.
    for (int32_t i = 0; i < count; ++i)
        RemoveDynamicTrait(buffTraits[i]);
}
