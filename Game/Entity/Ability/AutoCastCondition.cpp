/*
 * Copies, archives, validates, compares and evaluates a tree of conditions in which conditionType
 * selects the fields that count at each node. Visit, Validate, operator== and IsSatisfied each
 * switch on that kind, so a new kind has to be considered in all four. Evaluation goes down
 * through Not, And and Or to the simple kinds. Those that need the ability's owner run only after
 * the owner and target checks, because ParamsFor and PassesFarmLaneTest dereference both without
 * checking.
 */
#include "Game/Entity/Ability/AutoCastCondition.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

namespace
{
// Copies the whole tree below source, since the copy constructor comes back here for the next
// level. An absent record stays absent.
std::unique_ptr<AutoCastCondition> CopyOf(const std::unique_ptr<AutoCastCondition>& source)
{
    return source != nullptr ? std::make_unique<AutoCastCondition>(*source) : nullptr;
}

// Two absent records are equal and an absent one never equals a present one; otherwise the
// contents are compared, not the addresses.
bool AreEqual(const std::unique_ptr<AutoCastCondition>& lhs, const std::unique_ptr<AutoCastCondition>& rhs)
{
    if (lhs == nullptr || rhs == nullptr)
        return lhs == rhs;
    return *lhs == *rhs;
}
} // namespace

AutoCastCondition::AutoCastCondition(const AutoCastCondition& source)
{
    *this = source;
}

// Copies the fields of every kind, not just the active one, so a later change of conditionType
// finds the same values in the copy as in the source.
AutoCastCondition& AutoCastCondition::operator=(const AutoCastCondition& source)
{
    // Assigning a record to itself would otherwise replace its inner records by new copies and
    // leave pointers to the old ones dangling.
    if (this == &source)
        return *this;
    conditionType = source.conditionType;
    targetConstraint = source.targetConstraint;
    worldActionConstraint = source.worldActionConstraint;
    targetFilter = source.targetFilter;
    hitPointPercent = source.hitPointPercent;
    conditionA = CopyOf(source.conditionA);
    conditionB = CopyOf(source.conditionB);
    return *this;
}

// An existing inner record is read into in place, so its address stays the same; one is created
// only where there is none.
void AutoCastCondition::VisitInner(FieldReader& io, const char* label, std::unique_ptr<AutoCastCondition>& inner)
{
    if (inner == nullptr)
        inner = std::make_unique<AutoCastCondition>();
    io.archive.ReadObject(label, *inner);
}

// Writing can change the record: an absent inner record is created and stays afterwards, with the
// kind Invalid. IsInner gives false for it just as for an absent one, but operator== tells the two
// apart.
void AutoCastCondition::VisitInner(FieldWriter& io, const char* label, std::unique_ptr<AutoCastCondition>& inner)
{
    if (inner == nullptr)
        inner = std::make_unique<AutoCastCondition>();
    io.archive.WriteObject(label, *inner);
}

DEFINE_READ_WRITE_THROUGH_VISIT(AutoCastCondition)

template <typename Io>
void AutoCastCondition::Visit(Io& io)
{
    io.Enum("conditionType", conditionType);
    // On reading, conditionType has just been filled in, so it decides which keys are looked for.
    // Fields of the other kinds keep what they held, and kinds without fields fall to the default.
    switch (conditionType)
    {
    case AutoCastConditionType::SatisfiesTargetConstraint:
        io.Object("targetConstraint", targetConstraint);
        break;
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        io.Object("worldActionConstraint", worldActionConstraint);
        break;
    case AutoCastConditionType::SatisfiesTargetFilter:
        io.Enum("targetFilter", targetFilter);
        break;
    case AutoCastConditionType::HasHitPointsLessThanPercent:
        io.Float("hitPointPercent", hitPointPercent);
        break;
    case AutoCastConditionType::Not:
        VisitInner(io, "condition", conditionA);
        break;
    case AutoCastConditionType::And:
    case AutoCastConditionType::Or:
        VisitInner(io, "conditionA", conditionA);
        VisitInner(io, "conditionB", conditionB);
        break;
    default:
        break;
    }
}

// Walks the tree with the same definition at each level. An absent inner record is passed over
// without a report, and a targetFilter is not checked here but when IsSatisfied uses it.
void AutoCastCondition::Validate(const EntityDef& def) const
{
    switch (conditionType)
    {
    case AutoCastConditionType::SatisfiesTargetConstraint:
        targetConstraint.Validate(def);
        break;
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        worldActionConstraint.Validate(def);
        break;
    case AutoCastConditionType::Not:
        if (conditionA != nullptr)
            conditionA->Validate(def);
        break;
    case AutoCastConditionType::And:
    case AutoCastConditionType::Or:
        if (conditionA != nullptr)
            conditionA->Validate(def);
        if (conditionB != nullptr)
            conditionB->Validate(def);
        break;
    default:
        break;
    }
}

// Looks only at the fields of the shared kind, so leftovers in the fields of other kinds do not
// make two records differ.
bool AutoCastCondition::operator==(const AutoCastCondition& rhs) const
{
    if (conditionType != rhs.conditionType)
        return false;
    switch (conditionType)
    {
    // Target constraints are compared by their archived form, which takes non-const records, hence
    // the casts.
    case AutoCastConditionType::SatisfiesTargetConstraint:
        // Writing only reads the records.
        return HaveSameArchivedForm(const_cast<TargetConstraint&>(targetConstraint),
                                    const_cast<TargetConstraint&>(rhs.targetConstraint));
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        return worldActionConstraint == rhs.worldActionConstraint;
    case AutoCastConditionType::SatisfiesTargetFilter:
        return targetFilter == rhs.targetFilter;
    case AutoCastConditionType::HasHitPointsLessThanPercent:
        return hitPointPercent == rhs.hitPointPercent;
    case AutoCastConditionType::Not:
        return AreEqual(conditionA, rhs.conditionA);
    case AutoCastConditionType::And:
    case AutoCastConditionType::Or:
        return AreEqual(conditionA, rhs.conditionA) && AreEqual(conditionB, rhs.conditionB);
    // Kinds without fields are equal as soon as the kinds match, and so are two records of the
    // kind Invalid.
    default:
        return true;
    }
}

namespace
{
// Before a secondary ability may follow up, this long must have passed since the owner's last
// special or item ability.
constexpr float kFarmLaneAbilityPause = 10.0f;
// Applies only to abilities that cost mana: with 400 mana at most, the owner needs 200 or more.
// Exactly half is enough.
constexpr float kFarmLaneMinManaFraction = 0.5f;
// The minion has to be strictly below this: one at 19 percent qualifies, one at exactly a fifth
// does not.
constexpr float kLastHitHitPointFraction = 0.2f;

// Gives null for a null ability, for an entity without an ability part and for an ability without
// an owner, so callers have one result to test.
Entity* OwnerOf(const Entity* ability)
{
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    return part != nullptr ? part->OwnerUnit() : nullptr;
}

// A missing owner is reported and also returned as false, so evaluation stops before anything
// dereferences it.
bool HasOwner(const Entity* ability)
{
    return ASSERT_AS(OwnerOf(ability) != NULL, "ability != NULL && ability->IAbility()->OwnerUnit() != NULL");
}

// A null target is reported, while a target that is no unit is turned down without a report.
bool HasTarget(const Entity* target)
{
    return ASSERT_AS(target != NULL, "target != NULL") && target->IUnit() != nullptr;
}

// The params the constraint and filter kinds judge by: the ability's own for its owner and level,
// aimed at target.
WorldActionParams ParamsFor(const Entity* ability, const Entity* target)
{
    // Dereferenced without a check: HasOwner must have held for this ability first, as IsSatisfied
    // makes sure.
    const IAbility& part = *ability->IAbility();
    Entity* owner = part.OwnerUnit();
    WorldActionParams params;
    part.CreateActionParams(owner->IUnit()->ownership.GetPlayer(), params, WorldActionValueType::Invalid, owner,
                            part.Level());
    // Set after CreateActionParams so that the target under test stands, whatever that call put
    // into the params. The cast is needed because the params hold a non-const pointer.
    params.target = const_cast<Entity*>(target);
    params.targetPoint = Vector3();
    return params;
}

// An absent inner record counts as not satisfied. And therefore fails with either one absent, Or
// depends on the other one, and Not holds.
bool IsInner(const std::unique_ptr<AutoCastCondition>& inner, const Entity* ability, const Entity* target)
{
    return inner != nullptr && inner->IsSatisfied(ability, target);
}
} // namespace

// Runs its tests in turn: the pause since the last ability, the mana reserve, then the target.
// Ability, owner and target must already have been checked by IsSatisfied.
bool AutoCastCondition::PassesFarmLaneTest(const Entity* ability, const Entity* target)
{
    const IAbility& part = *ability->IAbility();
    const IUnit& owner = *part.OwnerUnit()->IUnit();
    const World& world = *part.OwnerUnit()->World();
    // The pause holds back only abilities without a primary ability; one that has a primary skips
    // it. If the last ability ran at 100 seconds, the former are refused up to and including 110
    // and may go on after that.
    if (world.GetTimeSeconds() - owner.abilities.LastAbilityExecuteTime() <= kFarmLaneAbilityPause &&
        part.PrimaryAbility() == nullptr)
    {
        return false;
    }
    // An ability without a definition or without a mana cost skips the reserve test, so an owner
    // low on mana may still use it.
    if (part.Def() != nullptr && part.Def()->HasManaCost() &&
        owner.abilities.ResourceFraction(AbilityResourceType::Mana) < kFarmLaneMinManaFraction)
    {
        return false;
    }
    return UnitOwnership::AreOnDifferentTeams(part.OwnerUnit(), target) && !target->IUnit()->death.IsDead();
}

// Works in two stages. The first switch answers the kinds that need no owner and the combining
// kinds, whose inner records make their own checks. The rest need an owner and a unit as target,
// so they wait until both are checked.
bool AutoCastCondition::IsSatisfied(const Entity* ability, const Entity* target) const
{
    switch (conditionType)
    {
    case AutoCastConditionType::None:
        return true;
    case AutoCastConditionType::MustBeInCombat:
        // Tests the combat state of the target, not that of the ability's owner; the ability is
        // not looked at.
        return HasTarget(target) && target->IUnit()->ai.IsInCombat();
    case AutoCastConditionType::HasNearbyFriendliesInCombat:
        return HasTarget(target) && target->IUnit()->ai.HasNearbyFriendliesInCombat();
    case AutoCastConditionType::Not:
        // Turns around every false, including one that comes from a failed check: Not over
        // MustBeInCombat with a null target holds, because the inner test returns false.
        return !IsInner(conditionA, ability, target);
    case AutoCastConditionType::And:
    {
        // Both results are stored before they are combined, so && cannot skip the second record,
        // and a missing owner or target in it is reported even when the first has already failed.
        const bool first = IsInner(conditionA, ability, target);
        const bool second = IsInner(conditionB, ability, target);
        return first && second;
    }
    case AutoCastConditionType::Or:
    {
        // As with And, the second record is evaluated even when the first already holds.
        const bool first = IsInner(conditionA, ability, target);
        const bool second = IsInner(conditionB, ability, target);
        return first || second;
    }
    // The remaining kinds go on to the checks and the second switch below.
    default:
        break;
    }
    // A record without a kind (its name missing or unknown) tests nothing and never holds.
    if (conditionType == AutoCastConditionType::Invalid || !HasOwner(ability) || !HasTarget(target))
        return false;
    Entity* owner = OwnerOf(ability);
    switch (conditionType)
    {
    case AutoCastConditionType::SatisfiesTargetConstraint:
        return targetConstraint.IsSatisfied(ParamsFor(ability, target), const_cast<Entity*>(target), owner).isSatisfied;
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        return worldActionConstraint.Evaluate(ParamsFor(ability, target), const_cast<Entity*>(target), owner);
    case AutoCastConditionType::SatisfiesTargetFilter:
    {
        const IAbilityDef* def = ability->IAbility()->Def();
        const int32_t index = static_cast<int32_t>(targetFilter);
        // The condition stores only which filter to use; the filter itself belongs to the
        // ability's definition. The index is checked before it is used, and one that is negative
        // or beyond the list is reported and fails the condition.
        if (def == nullptr || !ASSERT_AS(index >= 0 && index < kTargetFilterTypeCount, "IsIndexValid(i)"))
            return false;
        return TargetConstraintSatisfiedQuery::Build(const_cast<Entity*>(target), &def->targetFilters[index],
                                                     ParamsFor(ability, target))
            .IsSatisfied();
    }
    // Holds for a living enemy minion low on hit points. The farm-lane test comes first, so the
    // pause and the mana reserve apply here as well.
    case AutoCastConditionType::SatisfiesFarmLaneLastHit:
        return PassesFarmLaneTest(ability, target) &&
               static_cast<bool>(target->IUnit()->traits.HasTrait(UnitTrait::Minion)) &&
               target->IUnit()->damage.GetHitPointFraction() < kLastHitHitPointFraction;
    // Holds for a living enemy hero at any number of hit points, under the same pause and mana
    // reserve as the last hit.
    case AutoCastConditionType::SatisfiesFarmLaneHarass:
        return PassesFarmLaneTest(ability, target) &&
               static_cast<bool>(target->IUnit()->traits.HasTrait(UnitTrait::Hero));
    case AutoCastConditionType::HasHitPointsLessThanPercent:
        // Strictly less: a value of 0.35 holds at 34 percent of the hit points and not at 35. The
        // default of -1 holds for no fraction from zero up.
        return target->IUnit()->damage.GetHitPointFraction() < hitPointPercent;
    default:
        // Reached by a kind that has no case in either switch, so a newly added kind is reported
        // here until it gets its own test.
        ASSERT_AS(false, "false");
        return false;
    }
}
