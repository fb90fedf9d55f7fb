/*
 * Turns a constraint's kind into the embedded atomic that does the work, and forwards reading,
 * writing, evaluation and validation to it. One compile-time list ties each kind to its member and
 * to a dynamic flag, and two tables indexed by the kind's value are built from it. FindAtomic is
 * the quiet lookup and GetAtomic the one that asserts, so callers choose whether a record without
 * a kind is reported.
 */
#include "Game/Entity/Target/TargetConstraint.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/KindList.h"
#include "Core/Utility/Output.h"

namespace
{
// A kind's atomic is the record's member of it; isDynamic: whether its answer follows the
// candidate's state rather than who the candidate is.
template <auto kMember, bool kIsDynamic = true>
struct TargetConstraintMember
{
    // A pointer to member, not to an object: it names which field of TargetConstraint to use and
    // is applied to a particular constraint only at lookup.
    static constexpr auto kAtomic = kMember;
    static constexpr bool kDynamic = kIsDynamic;
};
// Gives a name to the false passed as kIsDynamic, for the kinds whose answer rests on the
// candidate's identity. Entries that leave the argument out count as dynamic.
constexpr bool kAnswersWhoTheTargetIs = false;

// Every kind, in value order.
using TargetConstraintKinds = KindList<
    Kind<TargetConstraintType::HasUnitAbilityWithContext,
         TargetConstraintMember<&TargetConstraint::hasUnitAbilityWithContext, kAnswersWhoTheTargetIs>>,
    Kind<TargetConstraintType::HasTraits, TargetConstraintMember<&TargetConstraint::hasTraits>>,
    Kind<TargetConstraintType::HasAtLeastOneTrait, TargetConstraintMember<&TargetConstraint::hasAtLeastOneTrait>>,
    Kind<TargetConstraintType::DoesNotHaveTraits, TargetConstraintMember<&TargetConstraint::doesNotHaveTraits>>,
    Kind<TargetConstraintType::HitPointsComparison, TargetConstraintMember<&TargetConstraint::hitPointsComparison>>,
    Kind<TargetConstraintType::AbilityResourcePointsComparison,
         TargetConstraintMember<&TargetConstraint::abilityResourcePointsComparison>>,
    Kind<TargetConstraintType::IsDead, TargetConstraintMember<&TargetConstraint::isDead>>,
    Kind<TargetConstraintType::NotDead, TargetConstraintMember<&TargetConstraint::notDead>>,
    Kind<TargetConstraintType::NotSelf, TargetConstraintMember<&TargetConstraint::notSelf, kAnswersWhoTheTargetIs>>,
    Kind<TargetConstraintType::HasBuff, TargetConstraintMember<&TargetConstraint::hasBuff>>,
    Kind<TargetConstraintType::DoesNotHaveBuff, TargetConstraintMember<&TargetConstraint::doesNotHaveBuff>>,
    Kind<TargetConstraintType::HasBuffWithTraits, TargetConstraintMember<&TargetConstraint::hasBuffWithTraits>>,
    Kind<TargetConstraintType::HasEventPhysics, TargetConstraintMember<&TargetConstraint::hasEventPhysics>>,
    Kind<TargetConstraintType::HasNoCreepCamp, TargetConstraintMember<&TargetConstraint::hasNoCreepCamp>>,
    Kind<TargetConstraintType::HasEverSpawnedCreepCamp,
         TargetConstraintMember<&TargetConstraint::hasEverSpawnedCreepCamp>>,
    Kind<TargetConstraintType::HasNoOrders, TargetConstraintMember<&TargetConstraint::hasNoOrders>>,
    Kind<TargetConstraintType::HasNoTeam, TargetConstraintMember<&TargetConstraint::hasNoTeam>>,
    Kind<TargetConstraintType::IsUsingAbilitySetWithIndex,
         TargetConstraintMember<&TargetConstraint::isUsingAbilitySetWithIndex>>,
    Kind<TargetConstraintType::HasSkinWithGroupName, TargetConstraintMember<&TargetConstraint::hasSkinWithGroupName>>,
    Kind<TargetConstraintType::HasSkinWithIndex, TargetConstraintMember<&TargetConstraint::hasSkinWithIndex>>,
    Kind<TargetConstraintType::IsDetected, TargetConstraintMember<&TargetConstraint::isDetected>>,
    Kind<TargetConstraintType::IsNotDetected, TargetConstraintMember<&TargetConstraint::isNotDetected>>,
    Kind<TargetConstraintType::IsInGrass, TargetConstraintMember<&TargetConstraint::isInGrass>>,
    Kind<TargetConstraintType::IsPet, TargetConstraintMember<&TargetConstraint::isPet>>,
    Kind<TargetConstraintType::IsPlayerOwned,
         TargetConstraintMember<&TargetConstraint::isPlayerOwned, kAnswersWhoTheTargetIs>>,
    Kind<TargetConstraintType::NotPlayerOwned,
         TargetConstraintMember<&TargetConstraint::notPlayerOwned, kAnswersWhoTheTargetIs>>,
    Kind<TargetConstraintType::IsWaveUnit,
         TargetConstraintMember<&TargetConstraint::isWaveUnit, kAnswersWhoTheTargetIs>>,
    Kind<TargetConstraintType::IsValidCaptureTarget, TargetConstraintMember<&TargetConstraint::isValidCaptureTarget>>,
    Kind<TargetConstraintType::PlayerOwnerAvatarIsHero,
         TargetConstraintMember<&TargetConstraint::playerOwnerAvatarIsHero, kAnswersWhoTheTargetIs>>,
    Kind<TargetConstraintType::TargeterIsFacingUnit, TargetConstraintMember<&TargetConstraint::targeterIsFacingUnit>>,
    Kind<TargetConstraintType::HasEntityDefId,
         TargetConstraintMember<&TargetConstraint::hasEntityDefId, kAnswersWhoTheTargetIs>>>;
// The lookups below index by the enum's number without searching, so a missing, repeated or
// misplaced entry would select another kind's atomic. This makes such a list fail to compile; a
// new kind needs its entry at the place of its value.
static_assert(TargetConstraintKinds::AreUnique() && TargetConstraintKinds::AreInValueOrder() &&
                  TargetConstraintKinds::kCount == kTargetConstraintTypeCount,
              "every kind once, indexed by its value");

using TargetConstraintAtomicOf = const TargetConstraintAtomic* (*)(const TargetConstraint&);
// One function per kind, at the index of the kind's value. A function is needed because the
// members have different types, so their member pointers cannot share one array, whereas each
// function returns the common base pointer.
constexpr auto kTargetConstraintAtomics =
    TargetConstraintKinds::Table<TargetConstraintAtomicOf>([]<typename Entry>(Entry*) -> TargetConstraintAtomicOf {
        // The lambda captures nothing, which is what lets it convert to the plain function pointer
        // stored in the table. For HasTraits it returns the address of the given constraint's own
        // hasTraits, so the pointer is good only as long as that constraint lives.
        return [](const TargetConstraint& constraint) -> const TargetConstraintAtomic* {
            return &(constraint.*Entry::Type::kAtomic);
        };
    });
// Shares its indices with the table above, as both come from the same list.
constexpr auto kTargetConstraintIsDynamic =
    TargetConstraintKinds::Table<bool>([]<typename Entry>(Entry*) { return Entry::Type::kDynamic; });
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(TargetConstraint)

// A read makes the atomic of the type just read; a write finds the one held.
template <typename Io>
void TargetConstraint::Visit(Io& io)
{
    // Has to come before the lookup: when reading, the value just stored here decides which atomic
    // receives the keys that follow.
    io.Enum("constraintType", constraintType);
    // FindAtomic is const and returns a pointer to const, but the atomic is a member of this
    // non-const object, so casting the const away is valid. Reading goes through GetAtomic so that
    // an invalid kind asserts, while writing one stays quiet.
    TargetConstraintAtomic* atomic = io.IsReading() ? GetAtomic() : const_cast<TargetConstraintAtomic*>(FindAtomic());
    if (atomic == nullptr)
        return;
    // The indent is raised for the atomic's keys only and lowered again at once; the early return
    // above leaves it untouched, so the two calls stay paired.
    io.archive.IncreaseIndent();
    io.Inline(*atomic);
    io.archive.DecreaseIndent();
}

TargetConstraintAtomic* TargetConstraint::GetAtomic()
{
    // The cast to const picks the const overload; without it this function would call itself
    // endlessly.
    return const_cast<TargetConstraintAtomic*>(static_cast<const TargetConstraint*>(this)->GetAtomic());
}

const TargetConstraintAtomic* TargetConstraint::GetAtomic() const
{
    const TargetConstraintAtomic* atomic = FindAtomic();
    if (atomic == nullptr)
        ASSERT(false);
    return atomic;
}

// Evaluation changes neither the constraint nor its atomics. It can be re-entered, since the
// atomic for IsValidCaptureTarget runs the target's own filter, whose constraints may be evaluated
// in turn.
TargetConstraintResult TargetConstraint::IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                                     Entity* targetter) const
{
    const TargetConstraintAtomic* atomic = GetAtomic();
    // The lookup has already asserted, so the default result is returned without a second report.
    if (atomic == nullptr)
        return TargetConstraintResult();
    return atomic->IsSatisfied(params, primaryEntity, targetter);
}

// Only the selected atomic is validated; the unused ones keep their defaults, such as an Invalid
// ability context, which would fail their own checks.
void TargetConstraint::Validate(const EntityDef& def) const
{
    const TargetConstraintAtomic* atomic = GetAtomic();
    if (atomic != nullptr)
        atomic->Validate(def);
}

// Needs only the kind, not a constraint, so it can be asked before or without any evaluation.
// NotSelf gives false because it compares entities, and IsDead gives true because the same
// candidate can die while aimed at.
bool TargetConstraint::IsDynamic(TargetConstraintType type)
{
    const int32_t index = static_cast<int32_t>(type);
    if (index < 0 || index >= TargetConstraintKinds::kCount)
    {
        // The condition restates the valid range in enum names, so it is false whenever this
        // branch is reached. Answering true afterwards treats the unknown kind as one whose answer
        // may change.
        ASSERT(type >= TargetConstraintType::HasUnitAbilityWithContext && type <= TargetConstraintType::HasEntityDefId);
        return true;
    }
    return kTargetConstraintIsDynamic[index];
}

// The range check covers Invalid and any other number outside the list, and must precede the table
// access, which does no checking of its own.
const TargetConstraintAtomic* TargetConstraint::FindAtomic() const
{
    const int32_t index = static_cast<int32_t>(constraintType);
    if (index < 0 || index >= TargetConstraintKinds::kCount)
        return nullptr;
    return kTargetConstraintAtomics[index](*this);
}
