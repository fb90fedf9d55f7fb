/*
 * Evaluates target constraints of many kinds and checks the answer, the feedback id and the text
 * that come back, then checks how constraints are read and written as records. The fixture holds a
 * target, a targetter and the action params, and Evaluate reads them when it is called, so a test
 * changes the situation by changing those members. Compare values take a detour: the constraint
 * names a value type, and the number comes from the tables of the fixture's ability. The record
 * tests at the end need no unit world.
 */
#include "Game/Entity/Target/TargetConstraint.h"

#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Kind = TargetConstraintType;
using Feedback = InputFeedbackId;
using Value = WorldActionValueType;

// The condition as the assert reports it. The tests compare the whole string, so its wording and
// spacing must match the condition in the constraint code.
const char* const kNotAUnit = "primaryEntity != NULL && primaryEntity->IUnit() != NULL";
// The capture kind checks the spawner in the same condition, so it reports this longer text even
// when it is the target that is missing.
const char* const kNotACaptureQuery =
    "primaryEntity != NULL && primaryEntity->IUnit() != NULL && params.firstSpawner != NULL";

// A minion of team 0 aimed at by a minion of team 1, with an ability whose tables give the compare
// values.
class TargetConstraintTest : public FenUnitWorld
{
public:
    TargetConstraintTest()
    {
        // The -1 leaves both minions without a player; they have just a team. Tests that need an
        // owner add a player and create units for it.
        target = CreateUnit("Minion_Fenguard", -1, 0);
        targetter = CreateUnit("Minion_Reedslinger", -1, 1);
        params.world = &world;
        params.firstSpawner = targetter;
        // The params refer to the member ability, so a number set in its tables between two
        // evaluations counts for the next one.
        params.proxySourceAbility = &ability.proxy;
    }

    // Follows the target member: once a test assigns another entity, this returns that entity's
    // unit. The target has to be a unit, because the pointer is dereferenced unchecked.
    IUnit& Target() { return *target->IUnit(); }

    TargetConstraintResult Evaluate(const TargetConstraint& constraint)
    {
        return constraint.IsSatisfied(params, target, targetter);
    }

    // These members are public because the set-up functions in the case table reach them through a
    // reference to the fixture, which protected access would not allow from a derived test.
    WorldActionAbility ability{"Ability"};
    WorldActionParams params;
    Entity* target = nullptr;
    Entity* targetter = nullptr;
};

struct TargetConstraintCase
{
    // One row of the table: setUp runs on a constraint that already has its kind, and the last
    // three fields are the expected result. Feedback::Invalid stands for no feedback, which a
    // satisfied constraint gives, and some failing ones as well.
    const char* name;
    Kind kind;
    std::function<void(TargetConstraint&, TargetConstraintTest&)> setUp;
    bool satisfied;
    Feedback feedback;
    const char* text;
};

// Appends to the list without clearing it, so it expects a fresh constraint. The order of the
// traits is kept and matters where the first failing trait picks the feedback.
void SetTraits(TraitListConstraintAtomic& atomic, std::initializer_list<UnitTrait> traits, bool includeSuppression)
{
    atomic.includeSuppression = includeSuppression;
    for (UnitTrait trait : traits)
        atomic.traits.PushBack(trait);
}

TEST_F(TargetConstraintTest, EachKindAnswersWithItsFeedbackAndText)
{
    const auto none = [](TargetConstraint&, TargetConstraintTest&) {};
    // Builds a set-up function. The inner lambda captures by value, because it runs long after
    // these arguments are gone.
    const auto hitPoints = [](ComparisonOperator op, ComparisonOperandType operand, float compareValue) {
        return [=](TargetConstraint& c, TargetConstraintTest& t) {
            c.hitPointsComparison.comparison.comparisonOperator = op;
            c.hitPointsComparison.comparison.comparisonOperandType = operand;
            // The constraint holds just the name Damage0; the number goes into the ability's table
            // one line further down, and a later hit point case overwrites it.
            c.hitPointsComparison.compareValue = Value::Damage0;
            // An Amount compares points, and its text is a whole number: 12.4 shows as "12". A
            // Percent compares a fraction of the maximum, so 1.0 is a full unit and 0.3 shows as
            // "30%".
            t.ability.def.SetFixed(Value::Damage0, compareValue);
        };
    };
    // With an empty list, the kinds that ask for all or none of the traits are satisfied, while
    // the one that asks for at least one is not. The text stays empty except for failed hit point
    // comparisons and a failed definition check, which name the value or the target's definition.
    const std::vector<TargetConstraintCase> cases = {
        {"HasTraits with an empty list", Kind::HasTraits, none, true, Feedback::Invalid, ""},
        {"DoesNotHaveTraits with an empty list", Kind::DoesNotHaveTraits, none, true, Feedback::Invalid, ""},
        {"HasAtLeastOneTrait with an empty list", Kind::HasAtLeastOneTrait, none, false, Feedback::Invalid, ""},
        {"HasTraits missing CanEverBeBaited first", Kind::HasTraits,
         [](TargetConstraint& c, TargetConstraintTest&) {
             // The minion passes the first trait and lacks the second, which has a feedback of its
             // own. The missing Hero behind it no longer counts.
             SetTraits(c.hasTraits, {UnitTrait::Minion, UnitTrait::CanEverBeBaited, UnitTrait::Hero}, false);
         },
         false, Feedback::TargetConstraintFailedHasTraitsCanEverBeBaited, ""},
        {"HasTraits missing Hero first", Kind::HasTraits,
         [](TargetConstraint& c, TargetConstraintTest&) {
             // The same two missing traits in the other order: Hero fails first and gives the
             // generic feedback.
             SetTraits(c.hasTraits, {UnitTrait::Hero, UnitTrait::CanEverBeBaited}, true);
         },
         false, Feedback::TargetConstraintFailedHasTraitsGeneric, ""},
        {"HasTraits with every trait", Kind::HasTraits,
         [](TargetConstraint& c, TargetConstraintTest&) {
             SetTraits(c.hasTraits, {UnitTrait::Minion, UnitTrait::WaveMinion}, false);
         },
         true, Feedback::Invalid, ""},
        {"HasAtLeastOneTrait with the last one", Kind::HasAtLeastOneTrait,
         [](TargetConstraint& c, TargetConstraintTest&) {
             // The first two traits are missing, so the walk has to go on to the last before it
             // can answer.
             SetTraits(c.hasAtLeastOneTrait, {UnitTrait::Hero, UnitTrait::Structure, UnitTrait::Minion}, true);
         },
         true, Feedback::Invalid, ""},
        {"HasAtLeastOneTrait with none of them", Kind::HasAtLeastOneTrait,
         [](TargetConstraint& c, TargetConstraintTest&) {
             // When no trait matches there is no single one to blame, and the failure carries no
             // feedback.
             SetTraits(c.hasAtLeastOneTrait, {UnitTrait::Hero, UnitTrait::Structure}, true);
         },
         false, Feedback::Invalid, ""},
        {"DoesNotHaveTraits with a present trait", Kind::DoesNotHaveTraits,
         [](TargetConstraint& c, TargetConstraintTest&) {
             // The absent Hero is fine here; the second trait, which the minion does have, makes
             // the constraint fail.
             SetTraits(c.doesNotHaveTraits, {UnitTrait::Hero, UnitTrait::SkillShotTarget}, false);
         },
         false, Feedback::TargetConstraintFailedDoesNotHaveTraitsGeneric, ""},
        {"Amount below the compare value", Kind::HitPointsComparison,
         hitPoints(ComparisonOperator::LessThan, ComparisonOperandType::Amount, 1.0e6f), true, Feedback::Invalid, ""},
        {"Amount failing shows a whole number", Kind::HitPointsComparison,
         hitPoints(ComparisonOperator::LessThanEqualTo, ComparisonOperandType::Amount, 12.4f), false,
         Feedback::TargetConstraintFailedHitPointsLessThanEqualTo, "12"},
        {"Percent compares the fraction of a full unit", Kind::HitPointsComparison,
         hitPoints(ComparisonOperator::EqualTo, ComparisonOperandType::Percent, 1.0f), true, Feedback::Invalid, ""},
        {"Percent failing shows a percentage", Kind::HitPointsComparison,
         hitPoints(ComparisonOperator::LessThan, ComparisonOperandType::Percent, 0.3f), false,
         Feedback::TargetConstraintFailedHitPointsLessThan, "30%"},
        {"EqualToLessOne fails without feedback", Kind::HitPointsComparison,
         hitPoints(ComparisonOperator::EqualToLessOne, ComparisonOperandType::Percent, 1.0f), false, Feedback::Invalid,
         "100%"},
        {"GreaterThan a full unit's fraction", Kind::HitPointsComparison,
         hitPoints(ComparisonOperator::GreaterThan, ComparisonOperandType::Percent, 1.0f), false,
         Feedback::TargetConstraintFailedHitPointsGreaterThan, "100%"},
        {"IsDead on a live unit", Kind::IsDead, none, false, Feedback::TargetConstraintFailedIsDead, ""},
        {"NotDead on a live unit", Kind::NotDead, none, true, Feedback::Invalid, ""},
        {"NotSelf on another unit", Kind::NotSelf, none, true, Feedback::Invalid, ""},
        {"NotSelf aiming at itself", Kind::NotSelf,
         [](TargetConstraint&, TargetConstraintTest& t) { t.targetter = t.target; }, false,
         Feedback::TargetConstraintFailedNotSelf, ""},
        {"HasNoTeam on a team's unit", Kind::HasNoTeam, none, false, Feedback::TargetConstraintFailedHasNoTeam, ""},
        {"IsPlayerOwned without a player", Kind::IsPlayerOwned, none, false,
         Feedback::TargetConstraintFailedIsPlayerOwned, ""},
        {"NotPlayerOwned without a player", Kind::NotPlayerOwned, none, true, Feedback::Invalid, ""},
        {"HasEntityDefId of its own definition", Kind::HasEntityDefId,
         [](TargetConstraint& c, TargetConstraintTest&) { c.hasEntityDefId.unitDefId.SetName("minion_fenguard"); },
         true, Feedback::Invalid, ""},
        {"HasEntityDefId of another definition names the target's", Kind::HasEntityDefId,
         [](TargetConstraint& c, TargetConstraintTest&) { c.hasEntityDefId.unitDefId.SetName("Minion_Reedslinger"); },
         false, Feedback::TargetConstraintFailedHasEntityDefId, "Minion_Fenguard"},
        {"IsInGrass at the origin", Kind::IsInGrass, none, false, Feedback::TargetConstraintFailedIsInGrass, ""},
    };
    for (const TargetConstraintCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The case that aims a unit at itself replaces the targetter. Without restoring it, the
        // cases that follow would run with the target in both roles.
        Entity* const savedTargetter = targetter;
        // A new constraint per case keeps traits and operands of earlier rows out of this one.
        TargetConstraint constraint(each.kind);
        each.setUp(constraint, *this);
        OutputCapture capture;
        const TargetConstraintResult result = Evaluate(constraint);
        // An unsatisfied constraint is an ordinary answer and must not raise an assert.
        EXPECT_TRUE(capture.Asserts().empty());
        EXPECT_EQ(result.isSatisfied, each.satisfied);
        EXPECT_EQ(result.inputFeedbackId, each.feedback);
        EXPECT_STREQ(result.text, each.text);
        targetter = savedTargetter;
    }
}

TEST_F(TargetConstraintTest, TraitWalksAskWithOrWithoutSuppression)
{
    // A dynamic CannotBeDamaged takes CanBeDamaged away only when suppression applies.
    Target().traits.AddDynamicTrait(UnitTrait::CannotBeDamaged);
    for (bool includeSuppression : {true, false})
    {
        SCOPED_TRACE(includeSuppression);
        TargetConstraint has(Kind::HasTraits);
        SetTraits(has.hasTraits, {UnitTrait::CanBeDamaged}, includeSuppression);
        TargetConstraint hasNot(Kind::DoesNotHaveTraits);
        SetTraits(hasNot.doesNotHaveTraits, {UnitTrait::CanBeDamaged}, includeSuppression);
        // With suppression the trait counts as absent, so HasTraits fails and DoesNotHaveTraits
        // holds; without it both answers turn round.
        EXPECT_EQ(Evaluate(has).isSatisfied, !includeSuppression);
        EXPECT_EQ(Evaluate(hasNot).isSatisfied, includeSuppression);
    }
    // Once the suppressing trait is gone, the suppressed one counts again even with suppression
    // on: it was masked, not removed.
    Target().traits.RemoveDynamicTrait(UnitTrait::CannotBeDamaged);
    TargetConstraint has(Kind::HasTraits);
    SetTraits(has.hasTraits, {UnitTrait::CanBeDamaged}, true);
    EXPECT_TRUE(Evaluate(has).isSatisfied);
}

TEST_F(TargetConstraintTest, DetectionIsReadForTheSideOfTheParamsOwnership)
{
    TargetConstraint detected(Kind::IsDetected);
    TargetConstraint notDetected(Kind::IsNotDetected);
    // Only team 1, the targetter's team, detects the target at first. Reading the targetter's own
    // side instead of the params' would therefore give the wrong answer in the first checks.
    Target().detect.SetDetected(-1, false);
    Target().detect.SetDetected(0, false);
    Target().detect.SetDetected(1, true);
    // Without a team the state at index 0, the no-team side, is read.
    params.ownershipUnitOwnership = Ownership(-1, -1);
    EXPECT_FALSE(Evaluate(detected).isSatisfied);
    EXPECT_EQ(Evaluate(detected).inputFeedbackId, Feedback::TargetConstraintFailedIsDetected);
    EXPECT_TRUE(Evaluate(notDetected).isSatisfied);
    Target().detect.SetDetected(-1, true);
    EXPECT_TRUE(Evaluate(detected).isSatisfied);
    EXPECT_EQ(Evaluate(notDetected).inputFeedbackId, Feedback::TargetConstraintFailedIsNotDetected);
    // The no-team side is detected by now, so a negative answer proves that team 0's own state is
    // read, with no fallback to the shared one.
    params.ownershipUnitOwnership = Ownership(0, -1);
    EXPECT_FALSE(Evaluate(detected).isSatisfied);
    params.ownershipUnitOwnership = Ownership(1, -1);
    EXPECT_TRUE(Evaluate(detected).isSatisfied);
}

TEST_F(TargetConstraintTest, DeathTeamAndFacingFollowTheUnits)
{
    // Created without player and team arguments, which leaves it on no side.
    Entity* neutral = CreateUnit("Minion_Fenguard");
    TargetConstraint noTeam(Kind::HasNoTeam);
    EXPECT_TRUE(noTeam.IsSatisfied(params, neutral, targetter).isSatisfied);

    TargetConstraint dead(Kind::IsDead);
    TargetConstraint alive(Kind::NotDead);
    {
        // Takes in whatever the death reports; the test looks at the state afterwards, not at the
        // output.
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        Target().death.MakeDeadByType(DeathType::NoHitPoints);
    }
    ASSERT_TRUE(Target().death.IsDead());
    EXPECT_TRUE(Evaluate(dead).isSatisfied);
    EXPECT_EQ(Evaluate(alive).inputFeedbackId, Feedback::TargetConstraintFailedNotDead);

    // The targetter looks along its third rotation row, +Z for the identity.
    TargetConstraint facing(Kind::TargeterIsFacingUnit);
    // The first target is dead by now, so the facing checks go on with the living neutral unit.
    // Target() follows the change.
    target = neutral;
    // With the targetter looking along +Z, a unit at z = 5 is ahead of it and one at z = -5 is
    // behind. The target alone is moved, and the targetter keeps its rotation.
    Target().basis.TeleportTo(Basis(Matrix33(), Vector3(0.0f, 0.0f, 5.0f)));
    EXPECT_TRUE(Evaluate(facing).isSatisfied);
    Target().basis.TeleportTo(Basis(Matrix33(), Vector3(0.0f, 0.0f, -5.0f)));
    EXPECT_FALSE(Evaluate(facing).isSatisfied);
    EXPECT_EQ(Evaluate(facing).inputFeedbackId, Feedback::TargetConstraintFailedTargeterIsFacingUnit);
    // Without a targetter nobody faces the unit.
    EXPECT_FALSE(facing.IsSatisfied(params, target, nullptr).isSatisfied);
}

TEST_F(TargetConstraintTest, ATargetThatIsNotAUnitIsNeverSatisfiedAndReadsNoUnitData)
{
    // A player is an entity without a unit, so it fails the second half of the condition, where a
    // null target fails the first.
    Entity* player = world.Entities().FindPlayerAtIndex(0);
    // Runs through the kinds by number, so a kind added within the count is covered here without a
    // new case.
    for (int32_t i = 0; i < kTargetConstraintTypeCount; ++i)
    {
        const Kind kind = static_cast<Kind>(i);
        SCOPED_TRACE(ToString(kind));
        TargetConstraint constraint(kind);
        // These two fields get valid values, so that the one assert expected below is about the
        // target and not about an unset context or resource.
        constraint.hasUnitAbilityWithContext.context = AbilityContext::Attack;
        constraint.abilityResourcePointsComparison.resourceType = AbilityResourceType::Health;
        // The cast gives both list elements the same type, without which the loop's list could not
        // be deduced.
        for (Entity* candidate : {static_cast<Entity*>(nullptr), player})
        {
            OutputCapture capture;
            const TargetConstraintResult result = constraint.IsSatisfied(params, candidate, targetter);
            if (kind == Kind::NotSelf)
            {
                // Compares entities only: anything but the targetter passes.
                EXPECT_TRUE(result.isSatisfied);
                EXPECT_TRUE(capture.Asserts().empty());
                continue;
            }
            EXPECT_FALSE(result.isSatisfied);
            // Exactly one assert per evaluation: the constraint has to stop at the target check
            // and not go on to read unit data.
            EXPECT_EQ(capture.Asserts(),
                      std::vector<std::string>{kind == Kind::IsValidCaptureTarget ? kNotACaptureQuery : kNotAUnit});
        }
    }
}

TEST_F(TargetConstraintTest, CreepCampKindsAskTheSpawner)
{
    // The two kinds are not opposites. A unit that is no spawner fails both, and a spawner that
    // has not spawned yet satisfies just the first.
    const TargetConstraint noCamp(Kind::HasNoCreepCamp);
    const TargetConstraint everSpawned(Kind::HasEverSpawnedCreepCamp);
    // A unit that is no spawner has neither.
    EXPECT_FALSE(Evaluate(noCamp).isSatisfied);
    EXPECT_EQ(Evaluate(noCamp).inputFeedbackId, Feedback::TargetConstraintFailedHasNoCreepCamp);
    EXPECT_FALSE(Evaluate(everSpawned).isSatisfied);
    // Replaces the fixture's target, so Evaluate asks about the spawner from here on.
    target = CreateUnit("CreepCampSpawner_Bogwolf", -1, 0);
    EXPECT_TRUE(Evaluate(noCamp).isSatisfied);
    EXPECT_FALSE(Evaluate(everSpawned).isSatisfied);
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        // After the first camp both answers flip: the spawner has a camp now and has spawned one.
        ASSERT_NE(target->IUnit()->creepCampSpawner.SpawnCamp(-1), nullptr);
    }
    EXPECT_FALSE(Evaluate(noCamp).isSatisfied);
    EXPECT_TRUE(Evaluate(everSpawned).isSatisfied);
}

TEST_F(TargetConstraintTest, SkinKindsReadTheCurrentSkinGroupByExactNameAndTheSkinIndex)
{
    Entity* hero = CreateUnit("Hero_Sedgeborn", -1, 0);
    ASSERT_NE(hero, nullptr);
    // Also checks that a failed skin constraint gives no feedback, unlike most kinds in the table
    // above.
    const auto satisfied = [this, hero](const TargetConstraint& constraint) {
        OutputCapture capture;
        const TargetConstraintResult result = constraint.IsSatisfied(params, hero, targetter);
        EXPECT_TRUE(capture.Asserts().empty()) << ToString(constraint.constraintType);
        if (!result.isSatisfied)
        {
            EXPECT_EQ(result.inputFeedbackId, Feedback::Invalid);
        }
        return result.isSatisfied;
    };
    TargetConstraint byName(Kind::HasSkinWithGroupName);
    TargetConstraint byIndex(Kind::HasSkinWithIndex);
    // Hides the case type of the same name from the enclosing namespace for the rest of this test.
    struct TargetConstraintCase
    {
        int32_t skinGroupIndex;
        const char* groupName;
        int32_t skinIndex;
        bool hasGroupName;
        bool hasSkinIndex;
    };
    // A hero is created in the first group, "Default", wearing skin 0; the group names compare
    // exactly.
    const TargetConstraintCase cases[] = {
        {0, "Default", 0, true, true},
        {0, "default", 1, false, false},
        {1, "Frost", 0, true, true},
        {1, "Default", 1, false, false},
    };
    for (const TargetConstraintCase& c : cases)
    {
        SCOPED_TRACE(c.groupName);
        // Changing the group leaves the skin index alone. The third row shows it: group 1,
        // "Frost", is worn with skin 0, so index 0 still matches.
        hero->IUnit()->skins.SetSkinGroupIndex(c.skinGroupIndex);
        byName.hasSkinWithGroupName.skinGroupName = c.groupName;
        byIndex.hasSkinWithIndex.index = c.skinIndex;
        EXPECT_EQ(satisfied(byName), c.hasGroupName);
        EXPECT_EQ(satisfied(byIndex), c.hasSkinIndex);
    }
}

TEST_F(TargetConstraintTest, AbilitiesResourcesOrdersAndEventPhysicsAreReadFromTheUnit)
{
    Entity* hero = CreateUnit("Hero_Sedgeborn", -1, 0);
    ASSERT_NE(hero, nullptr);
    IUnit& heroUnit = *hero->IUnit();
    // Passes the candidate in, so one test can ask about the hero and the minion by turns without
    // touching the target member.
    const auto answer = [this](const TargetConstraint& constraint, Entity* candidate) {
        OutputCapture capture;
        const TargetConstraintResult result = constraint.IsSatisfied(params, candidate, targetter);
        EXPECT_TRUE(capture.Asserts().empty()) << ToString(constraint.constraintType);
        return result;
    };

    // Abilities count by the definition's list, learned or not.
    TargetConstraint special(Kind::HasUnitAbilityWithContext);
    special.hasUnitAbilityWithContext.context = AbilityContext::Special;
    // A copy with another context. The minion has an attack but no special ability, and the
    // feedback names the context that was missing.
    TargetConstraint attack = special;
    attack.hasUnitAbilityWithContext.context = AbilityContext::Attack;
    EXPECT_TRUE(answer(special, hero).isSatisfied);
    EXPECT_TRUE(answer(attack, target).isSatisfied);
    EXPECT_EQ(answer(special, target).inputFeedbackId, Feedback::TargetConstraintFailedHasSpecialAbility);

    // Mana as an amount and as a fraction of the maximum, against a value of the params.
    const float maxMana = heroUnit.abilities.MaxResourcePoints(AbilityResourceType::Mana);
    // The fractions below divide by this maximum, so a hero without mana would make them
    // meaningless.
    ASSERT_GT(maxMana, 0.0f);
    heroUnit.abilities.SetResourcePoints(AbilityResourceType::Mana, maxMana * 0.5f);
    TargetConstraint mana(Kind::AbilityResourcePointsComparison);
    mana.abilityResourcePointsComparison.resourceType = AbilityResourceType::Mana;
    mana.abilityResourcePointsComparison.resourceValue = Value::Damage0;
    mana.abilityResourcePointsComparison.comparison.comparisonOperator = ComparisonOperator::GreaterThan;
    mana.abilityResourcePointsComparison.comparison.comparisonOperandType = ComparisonOperandType::Percent;
    // Half the mana is 0.5: greater than 0.4, but not greater than 0.6. The failure shows the
    // value asked for, "60%", and not the 50% the hero has.
    ability.def.SetFixed(Value::Damage0, 0.4f);
    EXPECT_TRUE(answer(mana, hero).isSatisfied);
    ability.def.SetFixed(Value::Damage0, 0.6f);
    const TargetConstraintResult tooLittle = answer(mana, hero);
    EXPECT_FALSE(tooLittle.isSatisfied);
    EXPECT_EQ(tooLittle.inputFeedbackId, Feedback::TargetConstraintFailedManaPointsGreaterThan);
    EXPECT_STREQ(tooLittle.text, "60%");
    mana.abilityResourcePointsComparison.comparison.comparisonOperandType = ComparisonOperandType::Amount;
    // As an amount the comparison is strict: exactly half the maximum is not greater than itself,
    // while a compare value one point lower passes.
    ability.def.SetFixed(Value::Damage0, maxMana * 0.5f);
    EXPECT_FALSE(answer(mana, hero).isSatisfied);
    ability.def.SetFixed(Value::Damage0, maxMana * 0.5f - 1.0f);
    EXPECT_TRUE(answer(mana, hero).isSatisfied);
    // A minion holds no mana: 0 points.
    EXPECT_FALSE(answer(mana, target).isSatisfied);

    TargetConstraint noOrders(Kind::HasNoOrders);
    EXPECT_TRUE(answer(noOrders, target).isSatisfied);
    OrderParams move;
    move.SetupMoveToPosition(OrderSourceType::Command, *target, Vector3(5.0f, 0.0f, 5.0f), OrderParams::kAttackMoveNone,
                             Vector3());
    {
        World::RandModifiableScope simulating(world);
        // Adding the order is followed by an update so that it becomes the current one. The assert
        // after this block makes sure of that before the constraint is asked.
        Target().orders.AddOrder(move);
        Target().orders.UpdateOrders();
    }
    ASSERT_NE(Target().orders.CurrentOrder(), nullptr);
    EXPECT_EQ(answer(noOrders, target).inputFeedbackId, Feedback::TargetConstraintFailedHasNoOrders);

    TargetConstraint travelling(Kind::HasEventPhysics);
    travelling.hasEventPhysics.eventPhysicsType = UnitEventPhysicsEventType::TravelInDirection;
    EXPECT_EQ(answer(travelling, hero).inputFeedbackId, Feedback::TargetConstraintFailedHasHasEventPhysics);
    // Starts one event physics on the hero. The constraint compares its type as well, so asking
    // for Jump during the travel still fails.
    heroUnit.eventPhysics.Start(UnitEventPhysicsParams::TravelInDirection(
        nullptr, -1, 5.0f, Vector3(1.0f, 0.0f, 0.0f), 1.0f, 1.0f, UnitEventPhysicsCollisionType::None,
        UnitEventPhysicsCollideWithType::None, UnitEventPhysicsFacingType::OriginalOrientation, false, 0, -1,
        UnitEventPhysicsDisjoinType::Never));
    EXPECT_TRUE(answer(travelling, hero).isSatisfied);
    travelling.hasEventPhysics.eventPhysicsType = UnitEventPhysicsEventType::Jump;
    EXPECT_FALSE(answer(travelling, hero).isSatisfied);

    TargetConstraint abilitySet(Kind::IsUsingAbilitySetWithIndex);
    // The hero uses set 0 without any switch. A different index fails without feedback.
    abilitySet.isUsingAbilitySetWithIndex.index = 0;
    EXPECT_TRUE(answer(abilitySet, hero).isSatisfied);
    abilitySet.isUsingAbilitySetWithIndex.index = 1;
    const TargetConstraintResult otherSet = answer(abilitySet, hero);
    EXPECT_FALSE(otherSet.isSatisfied);
    EXPECT_EQ(otherSet.inputFeedbackId, Feedback::Invalid);
}

TEST_F(TargetConstraintTest, ACaptureTargetIsValidWhenFreeHeldForAndAcceptedByItsOwnFilter)
{
    Entity* shrine = CreateUnit("Shrine_Highmoor");
    ASSERT_NE(shrine, nullptr);
    // The test edits this definition directly, so every added requirement has to be taken out
    // again before the next question.
    IUnitDef& shrineDef = *shrine->IUnit()->Def();
    const TargetConstraint valid(Kind::IsValidCaptureTarget);
    // Captures by reference, so each call sees the params, the shrine and its definition as they
    // are at that moment. Feedback must be present exactly when the answer is no.
    const auto answer = [&] {
        OutputCapture capture;
        const TargetConstraintResult result = valid.IsSatisfied(params, shrine, targetter);
        EXPECT_TRUE(capture.Asserts().empty());
        EXPECT_EQ(result.inputFeedbackId == Feedback::Invalid, result.isSatisfied);
        return result.isSatisfied;
    };
    // The shipped filter takes an enemy capture target: a team-less shrine is everyone's enemy.
    params.ownershipUnitOwnership = Ownership(1, -1);
    EXPECT_TRUE(answer());
    shrine->IUnit()->ownership.SetTeamIndex(1);
    EXPECT_FALSE(answer()) << "already the capturer's side";
    shrine->IUnit()->ownership.SetTeamIndex(-1);

    // A capture in progress blocks a second one until the source is cleared again.
    shrine->IUnit()->captureTarget.SetCaptureSource(target);
    EXPECT_FALSE(answer()) << "someone captures it";
    shrine->IUnit()->captureTarget.SetCaptureSource(nullptr);

    // A required quest item: the capturer's player must hold it in the quest slot.
    shrineDef.captureTarget.captureSourceRequiredQuestItem.SetName("Item_RelicShard");
    // The first spawner is still the minion without a player, so there is no one who could hold
    // the item.
    EXPECT_FALSE(answer()) << "a capturer without a player";
    Entity* player = AddPlayer(2, 1);
    Entity* heroCapturer = CreateUnit("Hero_Sedgeborn", 2, 1);
    ASSERT_NE(heroCapturer, nullptr);
    // The spawner and the ownership change together: the hero belongs to player 2, and the
    // ownership names that player beside team 1.
    params.firstSpawner = heroCapturer;
    params.ownershipUnitOwnership = Ownership(1, 2);
    EXPECT_FALSE(answer()) << "the player holds no relic";
    // The item goes to the player entity's items and not to the hero unit, and it is made from the
    // same definition the shrine requires.
    ASSERT_NE(player->IPlayer()->items.CreateItem(shrineDef.captureTarget.captureSourceRequiredQuestItem.GetProxyItem(),
                                                  0, -1.0f),
              nullptr);
    EXPECT_TRUE(answer());

    // A filter that asks the same question of the same target answers no instead of recursing.
    shrineDef.captureTarget.targetFilter.constraints.PushBack() = TargetConstraint(Kind::IsValidCaptureTarget);
    EXPECT_FALSE(answer());
    shrineDef.captureTarget.targetFilter.constraints.PopBack();
    // An empty id lifts the item requirement, and the last positive answer confirms that both
    // edits are undone.
    shrineDef.captureTarget.captureSourceRequiredQuestItem = EntityDefId();
    EXPECT_TRUE(answer());

    OutputCapture capture;
    // Without a spawner the capture kind asserts even though the shrine is a proper unit.
    params.firstSpawner = nullptr;
    EXPECT_FALSE(valid.IsSatisfied(params, shrine, targetter).isSatisfied);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{kNotACaptureQuery});
}

TEST_F(TargetConstraintTest, PetsAndTheOwnersHeroAreReadFromThePlayers)
{
    Entity* owner = AddPlayer(2, 0);
    // Owned by player 2 but not attached as a pet, which is what tells the first answer for IsPet
    // from the second.
    Entity* pet = CreateUnit("Minion_Fenguard", 2);
    ASSERT_NE(pet, nullptr);
    const TargetConstraint isPet(Kind::IsPet);
    const TargetConstraint ownerHasHero(Kind::PlayerOwnerAvatarIsHero);
    const auto answer = [this](const TargetConstraint& constraint, Entity* candidate) {
        const TargetConstraintResult result = constraint.IsSatisfied(params, candidate, targetter);
        // Each kind's feedback comes exactly with a failure.
        EXPECT_EQ(result.inputFeedbackId == Feedback::Invalid, result.isSatisfied)
            << ToString(constraint.constraintType);
        return result.isSatisfied;
    };
    // One capture spans the whole test, and its final check demands that no step reported
    // anything. The lambda above therefore needs none of its own.
    OutputCapture capture;
    EXPECT_FALSE(answer(isPet, pet)) << "owned, not yet a pet";
    EXPECT_FALSE(answer(ownerHasHero, pet)) << "the owner has no hero yet";

    IUnitDef& petDef = *pet->IUnit()->Def();
    // The flag is set just for the attaching and cleared before the question. The positive answer
    // therefore comes from the player's pets and not from the definition.
    petDef.pet.isPet = true;
    owner->IPlayer()->pets.AttachUnit(owner, pet);
    petDef.pet.isPet = false;
    EXPECT_TRUE(answer(isPet, pet));
    EXPECT_FALSE(answer(isPet, target));
    EXPECT_EQ(Evaluate(isPet).inputFeedbackId, Feedback::TargetConstraintFailedIsPet);

    EntityDefId heroDefId;
    heroDefId.SetName("Hero_Marrowind");
    {
        World::RandModifiableScope simulating(world);
        // Gives the owner a hero while the pet stays as it was, so the changed answer for the pet
        // is read through its player.
        owner->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
    }
    ASSERT_NE(owner->IPlayer()->avatar.Hero(), nullptr);
    EXPECT_TRUE(answer(ownerHasHero, pet));
    // The hero belongs to the same player, so the question about the owner's avatar holds for the
    // hero itself as well.
    EXPECT_TRUE(answer(ownerHasHero, owner->IPlayer()->avatar.Hero()));
    EXPECT_FALSE(answer(ownerHasHero, target)) << "no owner";
    EXPECT_EQ(Evaluate(ownerHasHero).inputFeedbackId, Feedback::TargetConstraintFailedPlayerOwnerAvatarIsHero);
    EXPECT_TRUE(capture.IsClean());
}

TEST(TargetConstraintRecordTest, ARecordReadsOnlyTheFieldsOfItsKindInOrder)
{
    // A record is the kind's line followed by that kind's fields, indented by one tab, with a
    // count ahead of the traits it covers. A kind without fields, such as NotDead, is just its
    // first line.
    const std::vector<std::vector<std::string>> records = {
        {"constraintType \"HasUnitAbilityWithContext\"", "\tcontext \"Attack\""},
        {"constraintType \"DoesNotHaveTraits\"", "\tincludeSuppression true", "\ttraitCount 2", "\ttrait \"Hero\"",
         "\ttrait \"Critter\""},
        {"constraintType \"HitPointsComparison\"", "\tcomparisonOperator \"EqualToLessOne\"",
         "\tcomparisonOperandType \"Percent\"", "\tcompareValue \"Damage0\""},
        {"constraintType \"AbilityResourcePointsComparison\"", "\tcomparisonOperator \"GreaterThan\"",
         "\tcomparisonOperandType \"Amount\"", "\tresourceType \"Mana\"", "\tresourceValue \"Damage1\""},
        {"constraintType \"HasBuff\"", "\tbuff \"Buff_Mire\"", "\tincludePendingBuffs true"},
        {"constraintType \"HasBuffWithTraits\"", "\tbuffTraitCount 1", "\tbuffTrait \"Snare\"", "\tunitTraitCount 1",
         "\tunitTrait \"Rooted\""},
        {"constraintType \"HasEventPhysics\"", "\teventPhysicsType \"Knockback\""},
        {"constraintType \"IsUsingAbilitySetWithIndex\"", "\tsetIndex 2"},
        {"constraintType \"HasSkinWithGroupName\"", "\tskinGroupName \"Frost\""},
        {"constraintType \"HasSkinWithIndex\"", "\tskinIndex 3"},
        {"constraintType \"HasEntityDefId\"", "\tunitDefId \"Minion_Fenguard\""},
        {"constraintType \"NotDead\""},
    };
    for (const std::vector<std::string>& lines : records)
    {
        SCOPED_TRACE(lines[0]);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        TargetConstraint constraint;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, constraint);
        EXPECT_TRUE(result.IsClean()) << (result.errors.empty() ? "" : result.errors[0]);
        // Unread text would mean that the reader skipped a field of this kind.
        EXPECT_TRUE(result.consumedAll);
        // Writing back must give the same text, which pins the field order and shows that no field
        // of another kind slips in.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, constraint), text);
        // Binary and text carry the same fields.
        TargetConstraint binary;
        // The binary form goes into a fresh constraint and is compared through its text, so a
        // field missing from either form shows up as a difference.
        EXPECT_TRUE(
            RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, constraint), binary)
                .IsClean());
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, binary), text);
    }
}

TEST(TargetConstraintRecordTest, ATraitListAboveTwelveIsRefusedAndKeepsItsTraits)
{
    // Thirteen traits, one above the limit of twelve, and the text really contains thirteen lines
    // to match its count.
    std::string text = "constraintType \"HasTraits\"\r\n\tincludeSuppression false\r\n\ttraitCount 13\r\n";
    for (int i = 0; i < 13; ++i)
        text += "\ttrait \"Hero\"\r\n";
    TargetConstraint constraint(Kind::HasTraits);
    // Placed in the list before reading. If the reader cleared or filled the list before checking
    // the count, this trait would be gone or joined by Heroes.
    constraint.hasTraits.traits.PushBack(UnitTrait::Minion);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, constraint);
    EXPECT_EQ(result.errors,
              std::vector<std::string>{"traitCount exceeds the maximum allowed. 13 requested but only 12 allowed."});
    ASSERT_EQ(constraint.hasTraits.traits.Count(), 1);
    EXPECT_EQ(constraint.hasTraits.traits[0], UnitTrait::Minion);
}

TEST(TargetConstraintRecordTest, ARecordWithoutAValidKindIsReportedAndNeverSatisfied)
{
    ScopedEntitySystems entitySystems;
    // Both names end as the Invalid kind with an assert; the unknown one adds an error about the
    // name.
    for (const char* name : {"\"Bogus\"", "\"\""})
    {
        SCOPED_TRACE(name);
        TargetConstraint constraint;
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, std::string("constraintType ") + name + "\r\n", constraint);
        EXPECT_EQ(result.asserts, std::vector<std::string>{"false"});
        EXPECT_EQ(result.errors.size(), std::string(name) == "\"Bogus\"" ? 1u : 0u);
        EXPECT_EQ(constraint.constraintType, Kind::Invalid);
        WorldActionParams params;
        // Opened after the read, so the read's own assert is not counted. The two expected below
        // come from the evaluation and the validation.
        OutputCapture capture;
        EXPECT_FALSE(constraint.IsSatisfied(params, nullptr, nullptr).isSatisfied);
        WorldActionAbility owner("Owner");
        constraint.Validate(owner.def);
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
        // An invalid kind is written as an empty name with no fields, which is the second of the
        // two records read here.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, constraint), "constraintType \"\"\r\n");
    }
}

TEST(TargetConstraintRecordTest, SevenKindsAreStaticAndACopyKeepsEveryAtomic)
{
    // The kinds that must be reported as static. The loop expects each kind outside this list to
    // be dynamic, so a new static kind has to be entered here.
    const std::vector<Kind> fixed = {Kind::HasUnitAbilityWithContext,
                                     Kind::NotSelf,
                                     Kind::IsPlayerOwned,
                                     Kind::NotPlayerOwned,
                                     Kind::IsWaveUnit,
                                     Kind::PlayerOwnerAvatarIsHero,
                                     Kind::HasEntityDefId};
    for (int32_t i = 0; i < kTargetConstraintTypeCount; ++i)
    {
        const Kind kind = static_cast<Kind>(i);
        const bool isFixed = std::find(fixed.begin(), fixed.end(), kind) != fixed.end();
        EXPECT_EQ(TargetConstraint::IsDynamic(kind), !isFixed) << ToString(kind);
    }
    OutputCapture capture;
    // The invalid kind asserts but still gets an answer: it counts as dynamic.
    EXPECT_TRUE(TargetConstraint::IsDynamic(Kind::Invalid));
    EXPECT_EQ(capture.Asserts().size(), 1u);

    // Fills the data of two kinds at once. The constraint keeps them side by side, so giving the
    // copy another kind loses neither the trait nor the index.
    TargetConstraint source(Kind::HasTraits);
    source.hasTraits.traits.PushBack(UnitTrait::Ward);
    source.hasSkinWithIndex.index = 4;
    TargetConstraint copy = source;
    copy.constraintType = Kind::HasSkinWithIndex;
    EXPECT_EQ(copy.hasTraits.traits.Count(), 1);
    // The trait is still in memory, but the written record follows the kind and holds the skin
    // index alone.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, copy),
              "constraintType \"HasSkinWithIndex\"\r\n\tskinIndex 4\r\n");
}
} // namespace
