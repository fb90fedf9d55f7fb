/*
 * Evaluates world action constraints of many kinds against hand-made params and checks the answer,
 * the assertions raised and the archived form. SetType gives a constraint the atomic of its kind,
 * the test fills that atomic through a typed cast, and Evaluate reads it together with the params
 * and a primary and a secondary entity. The first group needs no world, later fixtures add units,
 * target filters, ability sets and a map with lanes. Kinds that draw random numbers are compared
 * with a copy of the world's stream taken before the evaluation.
 */
#include "Game/World/Action/WorldActionConstraint.h"

#include "Game/Entity/Ability/AbilityEntity.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/Constraint/AbilityComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityHasContextConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityIsBeingUsedConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityIsPrimaryAbilityConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityLevelComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorHasPetsThatPassTargetFilterConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorIsInSecondActorLaneConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorPassesTargetConstraintConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorPassesTargetFilterConstraintAtomic.h"
#include "Game/World/Action/Constraint/AndConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageHasDamageTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageHasSourceTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageInfoHasPropertyConstraintAtomic.h"
#include "Game/World/Action/Constraint/DeathTypeComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/DistanceBetweenActorsComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/EventPhysicsHasEventTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/EventPhysicsHasStopTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/ExplicitTriggerEventLabelComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/FirstSpawnerTeamIndexComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/HasValidTargetsInRadiusConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsSourceAmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsTriggerEventAmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/Constraint/NotConstraintAtomic.h"
#include "Game/World/Action/Constraint/OrConstraintAtomic.h"
#include "Game/World/Action/Constraint/RandomChanceConstraintAtomic.h"
#include "Game/World/Action/Constraint/WorldActionValueComparisonConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldPhysics.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/WorldActionAbility.h"
#include "Support/WorldActionOfKind.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using WorldActionConstraintKind = WorldActionConstraintType;
using Actor = WorldActionActor;
using Value = WorldActionValueType;

using WorldActionOfKind::As;

// The params of one case: the entities it names and the tables of its source ability.
class ConstraintParams
{
public:
    // Damage0 is 2 and Range0 is 1, and the value and team cases below are written against these
    // numbers. The params point at a proxy inside this same object, so it is passed by reference:
    // a copy would still point into the original.
    ConstraintParams()
    {
        ability.def.SetFixed(Value::Damage0, 2.0f);
        ability.def.SetFixed(Value::Damage1, 2.4f);
        ability.def.SetFixed(Value::Range0, 1.0f);
        params.proxySourceAbility = &ability.proxy;
    }

    WorldActionAbility ability{"Ability"};
    WorldActionAbility target{"Target"};
    WorldActionAbility other{"Other"};
    // Not linked to the params by default. A case that wants a damage sets damageInfo itself,
    // which leaves the others to test its absence.
    DamageInfo damage;
    WorldActionParams params;
};

// One row of the table. setUp runs after the constraint has received its kind, so it may cast the
// atomic at once, and it may change both the constraint and the params.
struct WorldActionConstraintCase
{
    const char* name;
    WorldActionConstraintKind kind;
    std::function<void(WorldActionConstraint&, ConstraintParams&)> setUp;
    bool expected;
};

// Covers the kinds that can answer from the params alone. The primary and secondary entities are
// null throughout, so an actor of either sort counts as absent.
TEST(WorldActionConstraintTest, EveryKindWithoutAWorldAnswersAsItsTestSays)
{
    const std::vector<WorldActionConstraintCase> cases = {
        {"None holds", WorldActionConstraintKind::None, [](WorldActionConstraint&, ConstraintParams&) {}, true},
        {"Target and Null without a target", WorldActionConstraintKind::ActorComparison,
         [](WorldActionConstraint& c, ConstraintParams&) {
             As<ActorComparisonConstraintAtomic>(c).actorA = Actor::Target;
             // Null is an actor to compare with in its own right: it matches an actor that is not
             // there.
             As<ActorComparisonConstraintAtomic>(c).actorB = Actor::Null;
         },
         true},
        {"Target and Primary both absent", WorldActionConstraintKind::ActorComparison,
         [](WorldActionConstraint& c, ConstraintParams&) {
             As<ActorComparisonConstraintAtomic>(c).actorA = Actor::Target;
             // Both actors resolve to nothing, yet the answer is false. Two absent actors are not
             // the same entity, and asking for absence takes Null, as in the case before.
             As<ActorComparisonConstraintAtomic>(c).actorB = Actor::Primary;
         },
         false},
        {"Target and CurrentSpawner the same entity", WorldActionConstraintKind::ActorComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<ActorComparisonConstraintAtomic>(c).actorA = Actor::Target;
             As<ActorComparisonConstraintAtomic>(c).actorB = Actor::CurrentSpawner;
             // The same proxy on both sides, so the comparison is by entity.
             p.params.target = &p.target.proxy;
             p.params.currentSpawner = &p.target.proxy;
         },
         true},
        {"Target and CurrentSpawner differ", WorldActionConstraintKind::ActorComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<ActorComparisonConstraintAtomic>(c).actorA = Actor::Target;
             As<ActorComparisonConstraintAtomic>(c).actorB = Actor::CurrentSpawner;
             p.params.target = &p.target.proxy;
             p.params.currentSpawner = &p.other.proxy;
         },
         false},
        {"damage type without a damage", WorldActionConstraintKind::DamageHasDamageType,
         [](WorldActionConstraint& c, ConstraintParams&) {
             // Invalid is chosen on purpose: a missing damage must not pass as a damage whose type
             // happens to be invalid.
             As<DamageHasDamageTypeConstraintAtomic>(c).damageType = DamageType::Invalid;
         },
         false},
        {"damage type matches", WorldActionConstraintKind::DamageHasDamageType,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<DamageHasDamageTypeConstraintAtomic>(c).damageType = DamageType::Magic;
             p.damage.damageType = DamageType::Magic;
             p.params.damageInfo = &p.damage;
         },
         true},
        {"source type differs", WorldActionConstraintKind::DamageHasSourceType,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             // The source type is compared alone; the item asked for and the attack proc given
             // differ, so the constraint fails.
             As<DamageHasSourceTypeConstraintAtomic>(c).sourceType = DamageSourceType::Item;
             p.damage.damageSourceType = DamageSourceType::AttackProc;
             p.params.damageInfo = &p.damage;
         },
         false},
        {"on-hit effects", WorldActionConstraintKind::DamageTriggersOnHitEffects,
         [](WorldActionConstraint&, ConstraintParams& p) {
             p.damage.triggersOnHitEffects = true;
             p.params.damageInfo = &p.damage;
         },
         true},
        {"on-hit effects without a damage", WorldActionConstraintKind::DamageTriggersOnHitEffects,
         [](WorldActionConstraint&, ConstraintParams&) {}, false},
        {"damage property time type", WorldActionConstraintKind::DamageInfoHasProperty,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             // damageProperty selects which field is compared, and damageTimeType is the value
             // wanted for it. The trigger event context reads the damage that the params carry.
             auto& atomic = As<DamageInfoHasPropertyConstraintAtomic>(c);
             atomic.damageInfoContext = DamageInfoContext::TriggerEvent;
             atomic.damageProperty = DamageInfoProperty::DamageTimeType;
             atomic.damageTimeType = DamageTimeType::OverTime;
             p.damage.damageTimeType = DamageTimeType::OverTime;
             p.params.damageInfo = &p.damage;
         },
         true},
        {"damage property spell effects unset", WorldActionConstraintKind::DamageInfoHasProperty,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             auto& atomic = As<DamageInfoHasPropertyConstraintAtomic>(c);
             atomic.damageInfoContext = DamageInfoContext::TriggerEvent;
             atomic.damageProperty = DamageInfoProperty::TriggersSpellEffects;
             // A damage is present but its spell effect flag was never set, so the false answer
             // comes from the flag and not from a missing damage.
             p.params.damageInfo = &p.damage;
         },
         false},
        {"attack ability's damage of an actor that is no unit", WorldActionConstraintKind::DamageInfoHasProperty,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             // This context takes the damage from the actor's attack ability. The target here is
             // the proxy of an ability and no unit, so there is no attack ability to ask and the
             // answer is false without an assertion.
             auto& atomic = As<DamageInfoHasPropertyConstraintAtomic>(c);
             atomic.damageInfoContext = DamageInfoContext::ActorAttackAbility;
             atomic.contextActor = Actor::Target;
             atomic.damageProperty = DamageInfoProperty::IsAreaOfEffect;
             p.params.target = &p.target.proxy;
         },
         false},
        {"death type", WorldActionConstraintKind::DeathTypeComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<DeathTypeComparisonConstraintAtomic>(c).deathType = DeathType::LifetimeExpired;
             p.params.deathType = DeathType::LifetimeExpired;
         },
         true},
        {"event type", WorldActionConstraintKind::EventPhysicsHasEventType,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             // Jump is wanted and Knockback given. The stop type in the next case is a separate
             // field of the params with its own kind.
             As<EventPhysicsHasEventTypeConstraintAtomic>(c).eventType = UnitEventPhysicsEventType::Jump;
             p.params.eventPhysicsType = UnitEventPhysicsEventType::Knockback;
         },
         false},
        {"stop type", WorldActionConstraintKind::EventPhysicsHasStopType,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<EventPhysicsHasStopTypeConstraintAtomic>(c).stopType = UnitEventPhysicsStopType::MadeDead;
             p.params.eventPhysicsStopType = UnitEventPhysicsStopType::MadeDead;
         },
         true},
        {"trigger label matches", WorldActionConstraintKind::ExplicitTriggerEventLabelComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<ExplicitTriggerEventLabelComparisonConstraintAtomic>(c).compareLabel = "Gate";
             p.params.explicitTriggerEventLabel = "Gate";
         },
         true},
        {"trigger label in another case", WorldActionConstraintKind::ExplicitTriggerEventLabelComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<ExplicitTriggerEventLabelComparisonConstraintAtomic>(c).compareLabel = "Gate";
             // Differs from the label in the record by the case of one letter, which is enough to
             // fail: labels are compared exactly.
             p.params.explicitTriggerEventLabel = "gate";
         },
         false},
        {"cached team index", WorldActionConstraintKind::FirstSpawnerTeamIndexComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<FirstSpawnerTeamIndexComparisonConstraintAtomic>(c).compareValue = Value::Range0;
             // The team is the first argument. The cached index 1 equals Range0, which is 1, so no
             // first spawner is needed.
             p.params.ownershipUnitOwnership = Ownership(1, 3);
         },
         true},
        {"live team without a first spawner", WorldActionConstraintKind::FirstSpawnerTeamIndexComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<FirstSpawnerTeamIndexComparisonConstraintAtomic>(c).compareValue = Value::Range0;
             // The ownership still says team 1, which would match, but the live team is read from
             // the first spawner. There is none, so the answer is false.
             As<FirstSpawnerTeamIndexComparisonConstraintAtomic>(c).useCachedTeamIndex = false;
             p.params.ownershipUnitOwnership = Ownership(1, 3);
         },
         false},
        {"day outside a world", WorldActionConstraintKind::InDayState, [](WorldActionConstraint&, ConstraintParams&) {},
         true},
        {"a quest outside a world", WorldActionConstraintKind::IsQuestActive,
         [](WorldActionConstraint&, ConstraintParams&) {}, true},
        {"source amplified state 2", WorldActionConstraintKind::IsSourceAmplifiedAbilityUse,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             // Index 2 is the last of the three states, so this is the upper end of the valid
             // range.
             As<IsSourceAmplifiedAbilityUseConstraintAtomic>(c).amplifiedUseIndex = 2;
             p.params.sourceAbilityAmplifiedUseStates.states[2].isAmplified = true;
         },
         true},
        {"source amplified index outside the three", WorldActionConstraintKind::IsSourceAmplifiedAbilityUse,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             // One past the last state. The answer is a plain false with no assertion, even though
             // the state beside it is amplified.
             As<IsSourceAmplifiedAbilityUseConstraintAtomic>(c).amplifiedUseIndex = 3;
             p.params.sourceAbilityAmplifiedUseStates.states[2].isAmplified = true;
         },
         false},
        {"trigger-event amplified reads its own states", WorldActionConstraintKind::IsTriggerEventAmplifiedAbilityUse,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             As<IsTriggerEventAmplifiedAbilityUseConstraintAtomic>(c).amplifiedUseIndex = 0;
             // Sets the state of the source while the constraint asks about the trigger event. The
             // two sets are kept apart, so one must not answer for the other.
             p.params.sourceAbilityAmplifiedUseStates.states[0].isAmplified = true;
         },
         false},
        {"source critical attack", WorldActionConstraintKind::IsSourceCriticalAttack,
         [](WorldActionConstraint&, ConstraintParams& p) { p.params.isSourceCriticalAttack = true; }, true},
        {"trigger-event critical attack", WorldActionConstraintKind::IsTriggerEventCriticalAttack,
         [](WorldActionConstraint&, ConstraintParams& p) { p.params.isSourceCriticalAttack = true; }, false},
        {"values within the float tolerance", WorldActionConstraintKind::WorldActionValueComparison,
         [](WorldActionConstraint& c, ConstraintParams& p) {
             auto& atomic = As<WorldActionValueComparisonConstraintAtomic>(c);
             atomic.firstValue = Value::Damage0;
             atomic.operatorType = ComparisonOperator::EqualTo;
             atomic.secondValue = Value::Damage0;
             // Replaces the 2.4 from the constructor. The two values differ by 0.00005, which
             // EqualTo accepts as equal.
             p.ability.def.SetFixed(Value::Damage1, 2.00005f);
             atomic.secondValue = Value::Damage1;
         },
         true},
        {"value one less", WorldActionConstraintKind::WorldActionValueComparison,
         [](WorldActionConstraint& c, ConstraintParams&) {
             // EqualToLessOne holds when the first value is the second less one: Range0 is 1 and
             // Damage0 is 2, so 1 = 2 - 1.
             auto& atomic = As<WorldActionValueComparisonConstraintAtomic>(c);
             atomic.firstValue = Value::Range0;
             atomic.operatorType = ComparisonOperator::EqualToLessOne;
             atomic.secondValue = Value::Damage0;
         },
         true},
        {"Not of a failing kind", WorldActionConstraintKind::Not,
         [](WorldActionConstraint& c, ConstraintParams&) {
             // The attack is not critical by default, so the inner constraint fails and Not turns
             // that into true.
             As<NotConstraintAtomic>(c).constraint.SetType(WorldActionConstraintKind::IsSourceCriticalAttack);
         },
         true},
        {"Not of None", WorldActionConstraintKind::Not,
         [](WorldActionConstraint& c, ConstraintParams&) {
             // None always holds, so its negation fails.
             As<NotConstraintAtomic>(c).constraint.SetType(WorldActionConstraintKind::None);
         },
         false},
    };
    // Declared before the loop, so it stays in place for the set-up and evaluation of each case.
    ScopedEntitySystems entitySystems;
    for (const WorldActionConstraintCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Built anew for each case, so a damage, target or table value from one case cannot reach
        // the next.
        ConstraintParams setup;
        WorldActionConstraint constraint;
        constraint.SetType(each.kind);
        // Fatal, because setUp casts the atomic and would go through a null pointer.
        ASSERT_NE(constraint.atomic, nullptr);
        each.setUp(constraint, setup);
        OutputCapture capture;
        EXPECT_EQ(constraint.Evaluate(setup.params, nullptr, nullptr), each.expected);
        // The message takes the first assertion. That is fine, as gtest evaluates it only when the
        // check fails, and then the list is not empty.
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        // Comes after setUp, so the fields that the case has filled are written and read back too,
        // and not just the defaults.
        ExpectRoundTrip(constraint);
    }
}

// Separates two ways of getting no atomic: a number for which none can be made raises an
// assertion, while Invalid is accepted as having none and stays silent.
TEST(WorldActionConstraintTest, KindsThatReadWhatTheProgramDoesNotHoldAreNotCreated)
{
    for (WorldActionConstraintKind kind : {static_cast<WorldActionConstraintKind>(36)})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        OutputCapture capture;
        EXPECT_EQ(WorldActionConstraint::CreateAtomic(kind), nullptr);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
    }
    // A capture of its own, so the assertion expected in the loop cannot be mistaken for one
    // raised by Invalid.
    OutputCapture capture;
    EXPECT_EQ(WorldActionConstraint::CreateAtomic(WorldActionConstraintKind::Invalid), nullptr);
    EXPECT_TRUE(capture.Asserts().empty());
}

// Two questions are passed down through nested records: whether the constraint may stand in an
// ability's use constraint, and whether its result depends on a count of child buffs.
TEST(WorldActionConstraintTest, AbilityUseConstraintsAndChildCountDependencies)
{
    ScopedEntitySystems entitySystems;
    ConstraintParams setup;
    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintKind::And);
    auto& both = As<AndConstraintAtomic>(constraint);
    both.constraints.PushBack().SetType(WorldActionConstraintKind::IsSourceCriticalAttack);
    both.constraints.PushBack().SetType(WorldActionConstraintKind::Not);
    // The tree is And of a critical attack test and Not of a day test. Both leaves are allowed, so
    // the whole is.
    As<NotConstraintAtomic>(both.constraints[1]).constraint.SetType(WorldActionConstraintKind::InDayState);
    EXPECT_TRUE(constraint.IsValidForAbilityConstraint());
    EXPECT_FALSE(constraint.DependsOnChildBuffCount(setup.params));

    // Swaps the innermost kind. A single leaf that is not allowed makes the whole tree invalid,
    // however deep it lies.
    As<NotConstraintAtomic>(both.constraints[1])
        .constraint.SetType(WorldActionConstraintKind::WorldActionValueComparison);
    EXPECT_FALSE(constraint.IsValidForAbilityConstraint());
    // Taken after SetType, which has put a new atomic in place. A reference to the earlier one
    // would no longer be good.
    auto& comparison =
        As<WorldActionValueComparisonConstraintAtomic>(As<NotConstraintAtomic>(both.constraints[1]).constraint);
    comparison.firstValue = Value::Damage0;
    EXPECT_FALSE(constraint.DependsOnChildBuffCount(setup.params));
    // The comparison itself is not changed, just the table of the value it names. The answer
    // therefore comes from the ability's tables at the time of the call, and the caller has to
    // pass params with the right source ability.
    setup.ability.def.Table(Value::Damage0).transformType = WorldActionValueTransformType::BuffActiveChildBuffCount;
    EXPECT_TRUE(constraint.DependsOnChildBuffCount(setup.params));
}

TEST(WorldActionConstraintTest, NestedCountsOutsideTwoToFiveAreReported)
{
    struct WorldActionConstraintCase
    {
        int count;
        std::vector<std::string> asserts;
        int kept;
        bool failed;
    };
    // One nested constraint is below the minimum but is still kept. Six are above the maximum: the
    // first five are read and the rest is dropped. The ends of the range, 2 and 5, pass without a
    // report.
    const WorldActionConstraintCase cases[] = {
        {1, {"count >= 2"}, 1, false},
        {2, {}, 2, false},
        {5, {}, 5, false},
        {6, {"count <= MaxConstraintCount"}, 5, true},
    };
    for (const WorldActionConstraintCase& each : cases)
    {
        SCOPED_TRACE(each.count);
        // Written by hand because the counts under test lie outside the range. Each nested record
        // sits one tab deeper than the list that holds it.
        std::string text = "constraintType \"Or\"\r\n\tconstraintCount " + std::to_string(each.count) + "\r\n";
        for (int i = 0; i < each.count; ++i)
            text += "\tconstraint\r\n\t\tconstraintType \"InDayState\"\r\n";
        WorldActionConstraint constraint;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, constraint);
        EXPECT_EQ(result.asserts, each.asserts);
        ASSERT_NE(constraint.atomic, nullptr);
        // Or is read through the list type it shares with And, which is where the nested
        // constraints are kept. The check before makes sure there is an atomic to cast.
        EXPECT_EQ(static_cast<ConstraintListAtomic&>(*constraint.atomic).constraints.Count(), each.kept);
    }
}

TEST(WorldActionConstraintTest, ANestedListKeepsTheFormItHasAlwaysBeenWrittenIn)
{
    WorldActionConstraint written;
    written.SetType(WorldActionConstraintType::And);
    auto& nested = static_cast<ConstraintListAtomic&>(*written.atomic).constraints;
    // None in the middle shows that it is kept as a nested record with its own name, in its place,
    // and is not skipped on writing.
    for (WorldActionConstraintType type : {WorldActionConstraintType::InDayState, WorldActionConstraintType::None,
                                           WorldActionConstraintType::IsSourceCriticalAttack})
        nested.PushBack().SetType(type);
    // Pins the text line by line and the binary form byte by byte. Data written earlier has to
    // stay readable, so a change that breaks this test changes the format.
    ExpectWrittenForms(written,
                       {"constraintType \"And\"", "\tconstraintCount 3", "\tconstraint",
                        "\t\tconstraintType \"InDayState\"", "\tconstraint", "\t\tconstraintType \"None\"",
                        "\tconstraint", "\t\tconstraintType \"IsSourceCriticalAttack\""},
                       "03000000416e64030000000a000000496e4461795374617465040000004e6f6e65160000004973"
                       "536f75726365437269746963616c41747461636b");
    ExpectRoundTrip(written);
}

TEST(WorldActionConstraintTest, ANestedRecordWithoutAKindIsReportedByValidate)
{
    ScopedEntitySystems entitySystems;
    WorldActionAbility owner("Owner");
    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintKind::Or);
    auto& list = As<OrConstraintAtomic>(constraint);
    // A constraint of kind None has an atomic and passes. The entry added next is never given a
    // kind, so its atomic is null.
    list.constraints.PushBack().SetType(WorldActionConstraintKind::None);
    list.constraints.PushBack();
    OutputCapture capture;
    constraint.Validate(owner.def);
    // Exactly one assertion: Validate goes into the list, accepts None and reports the empty
    // entry.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"atomic != NULL"});
}

// Adds a world with units for the kinds that draw random numbers or read positions and teams. The
// filter fixture further down builds on it.
class WorldActionConstraintWorldTest : public FenUnitWorld
{
protected:
    // Stands in for comparing two streams. Equal checksums are taken to mean that both have made
    // the same number of draws from the same start.
    static int32_t StreamChecksum(const RandomStream& stream)
    {
        int32_t checksum = 0;
        stream.GetChecksum(checksum);
        return checksum;
    }
};

// The first record decides or leaves the decision open, and the second leaves a trace when it is
// evaluated. The order of the records therefore has a meaning: it settles how many random numbers
// are used up.
TEST_F(WorldActionConstraintWorldTest, AndAndOrStopAtTheFirstDecidingRecord)
{
    struct WorldActionConstraintCase
    {
        WorldActionConstraintKind kind;
        bool criticalAttack;
        bool expected;
        int draws;
    };
    // RandomChance second: a draw shows that it was reached. Its chance of 1 always holds.
    const WorldActionConstraintCase cases[] = {
        {WorldActionConstraintKind::And, false, false, 0},
        {WorldActionConstraintKind::And, true, true, 1},
        {WorldActionConstraintKind::Or, true, true, 0},
        {WorldActionConstraintKind::Or, false, true, 1},
    };
    for (const WorldActionConstraintCase& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.kind));
        ConstraintParams setup;
        // A copy taken before the evaluation. It is advanced by hand below, so the world's stream
        // is moved by the constraint alone.
        RandomStream reference = world.GetRandomStreamState();
        setup.params.world = &world;
        setup.params.isSourceCriticalAttack = each.criticalAttack;
        setup.ability.def.SetFixed(Value::ExecutionChance0, 1.0f);
        WorldActionConstraint constraint;
        constraint.SetType(each.kind);
        // Both kinds keep their records in this shared list type, so one cast serves And and Or.
        auto& list = static_cast<ConstraintListAtomic&>(*constraint.atomic);
        list.constraints.PushBack().SetType(WorldActionConstraintKind::IsSourceCriticalAttack);
        list.constraints.PushBack().SetType(WorldActionConstraintKind::RandomChance);
        As<RandomChanceConstraintAtomic>(list.constraints[1]).executionChanceValue = Value::ExecutionChance0;
        {
            // Opened just for the evaluation, as the constraint may draw from the world's stream.
            // The reference is a copy outside the world and needs no scope.
            World::RandModifiableScope simulating(world);
            EXPECT_EQ(constraint.Evaluate(setup.params, nullptr, nullptr), each.expected);
        }
        for (int i = 0; i < each.draws; ++i)
            reference.NextFloat();
        EXPECT_EQ(StreamChecksum(world.GetRandomStreamState()), StreamChecksum(reference));
    }
}

// The draw is made even when the chance is 0 or negative and could be refused at once. If it were
// skipped, the stream would depend on the value of the chance.
TEST_F(WorldActionConstraintWorldTest, RandomChanceDrawsOnceBeforeItReadsTheChance)
{
    ConstraintParams setup;
    setup.params.world = &world;
    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintKind::RandomChance);
    As<RandomChanceConstraintAtomic>(constraint).executionChanceValue = Value::ExecutionChance0;

    RandomStream reference = world.GetRandomStreamState();
    World::RandModifiableScope simulating(world);
    for (float chance : {1.0f, 0.0f, -1.0f})
    {
        SCOPED_TRACE(chance);
        setup.ability.def.SetFixed(Value::ExecutionChance0, chance);
        // Draws the same number from the copy that the constraint is about to draw from the world.
        // The expected answer is then computed from it, with the chance included as a hit, so no
        // particular roll has to be known.
        const float roll = reference.NextFloat();
        EXPECT_EQ(constraint.Evaluate(setup.params, nullptr, nullptr), chance >= roll);
        EXPECT_EQ(StreamChecksum(world.GetRandomStreamState()), StreamChecksum(reference));
    }
}

TEST_F(WorldActionConstraintWorldTest, DistanceBetweenActorsAndTheLiveTeamReadTheUnits)
{
    WorldActionAbility ability("Ability");
    ability.def.SetFixed(Value::Range0, 1.0f);
    // The last argument is the team: a is on team 0 and b on team 1, which the live team check at
    // the end depends on.
    Entity* a = CreateUnit("Minion_Fenguard", -1, 0);
    Entity* b = CreateUnit("Minion_Fenguard", -1, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    WorldActionParams params;
    params.world = &world;
    params.proxySourceAbility = &ability.proxy;
    params.currentSpawner = a;
    params.target = b;
    // The live team check reads this entity. It starts as b, on team 1, and is changed to a
    // further down to see the answer turn.
    params.firstSpawner = b;

    // Takes the distance from the position of the first unit to the second unit with its bounds,
    // as the constraint does. Using the same function lets the test ask for equality without
    // knowing the size of the unit.
    const float distance = WorldPhysics::DistanceFromPointToUnit(a->IUnit()->basis.Basis().position, *b->IUnit(), false,
                                                                 UnitBoundingType::WorldAction);
    ability.def.SetFixed(Value::Range1, distance);
    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintKind::DistanceBetweenActorsComparison);
    auto& atomic = As<DistanceBetweenActorsComparisonConstraintAtomic>(constraint);
    atomic.firstActor = Actor::CurrentSpawner;
    atomic.secondActor = Actor::Target;
    atomic.operatorType = ComparisonOperator::EqualTo;
    atomic.compareValue = Value::Range1;
    EXPECT_TRUE(constraint.Evaluate(params, nullptr, nullptr));
    // The distance equals the value, so a strict comparison must fail. Together with the check
    // before, this fixes the distance from both sides.
    atomic.operatorType = ComparisonOperator::LessThan;
    EXPECT_FALSE(constraint.Evaluate(params, nullptr, nullptr));
    // An actor that stands for no unit.
    atomic.secondActor = Actor::Primary;
    // The primary entity is null, so there is no distance to compare and the constraint is false.
    EXPECT_FALSE(constraint.Evaluate(params, nullptr, nullptr));

    WorldActionConstraint team;
    team.SetType(WorldActionConstraintKind::FirstSpawnerTeamIndexComparison);
    auto& teamAtomic = As<FirstSpawnerTeamIndexComparisonConstraintAtomic>(team);
    teamAtomic.compareValue = Value::Range0;
    // Without the cached index the team comes from the first spawner: b is on team 1, which equals
    // Range0, and a is on team 0.
    teamAtomic.useCachedTeamIndex = false;
    EXPECT_TRUE(team.Evaluate(params, nullptr, nullptr));
    params.firstSpawner = a;
    EXPECT_FALSE(team.Evaluate(params, nullptr, nullptr));
}
// An ability definition of the ability kind with its proxy, whose custom filter 0 takes living
// enemy minions of the params' side.
struct FilterAbility
{
    // The entity type makes this an ability whose target filters can be read. A definition of
    // another kind has none, as the end of the next test shows.
    FilterAbility()
    {
        def.entityType = EntityType::Ability;
        def.entityDefId.SetName("Ability_Filters");
        // The definition and its proxy point at each other, so an object of this type must stay
        // where it was built. A copy would keep pointers into the first one.
        def.proxyEntity = &proxy;
        TargetFilter& custom =
            def.iAbilityDef.targetFilters[static_cast<int32_t>(TargetFilterType::CustomTargetFilter0)];
        // Marks the filter as set. Custom filter 1 is left without this mark, and a test uses it
        // to show that an unset filter lets nothing pass.
        custom.isValid = true;
        // The three entries work together: the target has to be a minion, an enemy of the side in
        // the params, and not dead.
        custom.objects.PushBack(UnitTrait::Minion);
        custom.ownership.PushBack(TargetFilterOwnership::Enemy);
        custom.constraints.PushBack(TargetConstraint(TargetConstraintType::NotDead));
    }
    // A Fixed table of value at every level.
    void SetFixed(Value type, float value)
    {
        WorldActionValueTable& table = def.iAbilityDef.valueTables[static_cast<int32_t>(type)];
        // Starts from an empty table, so ratios or a transform left from an earlier use of the
        // same value type cannot alter the fixed value.
        table = WorldActionValueTable();
        table.InitFixed(value);
    }

    AbilityEntityDef def;
    AbilityEntity proxy{&def};
};

// A minion of team 0 at the origin aims; enemy minions stand 3 and 20 metres away on x.
class TargetFilterConstraintTest : public WorldActionConstraintWorldTest
{
protected:
    // The units are not checked here, as gtest's fatal assertions cannot be used in a constructor.
    // The first test that uses them tests the pointers for null.
    TargetFilterConstraintTest()
    {
        origin = CreateUnitAt("Minion_Fenguard", 0, 0.0f);
        near = CreateUnitAt("Minion_Fenguard", 1, 3.0f);
        far = CreateUnitAt("Minion_Reedslinger", 1, 20.0f);
        params.world = &world;
        params.firstSpawner = origin;
        params.currentSpawner = origin;
        // Team 0 and no player. Friend and enemy are judged from this side, so the units of team 1
        // are enemies.
        params.ownershipUnitOwnership = Ownership(0, -1);
        params.proxySourceAbility = &ability.proxy;
        params.target = near;
    }

    // A playerIndex of -1 means that no player owns the unit, which the pet test uses for its last
    // case.
    Entity* CreateUnitAt(const char* name, int32_t teamIndex, float x, int32_t playerIndex = -1)
    {
        CreateUnitParams create(Proxy(name), Vector3(x, 0.0f, 0.0f), Matrix33());
        create.teamIndex = teamIndex;
        create.playerIndex = playerIndex;
        // Creating a unit may change the world's random stream, so the scope is opened around it
        // as it is around an evaluation.
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(create);
    }

    // The primary entity is null in each call, so Actor::Primary stands for no entity in these
    // tests. A test that needs a second entity to aim from passes it as secondary.
    bool Evaluate(const WorldActionConstraint& constraint, Entity* secondary = nullptr)
    {
        World::RandModifiableScope simulating(world);
        return constraint.Evaluate(params, nullptr, secondary);
    }

    FilterAbility ability;
    WorldActionParams params;
    Entity* origin = nullptr;
    Entity* near = nullptr;
    // Stands 20 metres away, outside the small radius and inside the large one of the radius test,
    // and belongs to no player.
    Entity* far = nullptr;
};

TEST_F(TargetFilterConstraintTest, AnActorPassesTheSourceAbilitysFilterOrConstraint)
{
    ASSERT_NE(origin, nullptr);
    ASSERT_NE(near, nullptr);
    struct WorldActionConstraintCase
    {
        const char* name;
        Actor actor;
        TargetFilterType filter;
        bool expected;
    };
    // The target is the near minion of team 1, seen from team 0. It passes the enemy filter and
    // custom filter 0, and fails the friendly one. The spawner counts as friendly to itself.
    const WorldActionConstraintCase cases[] = {
        {"an enemy minion", Actor::Target, TargetFilterType::EnemyMinions, true},
        {"not friendly", Actor::Target, TargetFilterType::FriendlyMinions, false},
        {"the spawner itself is friendly", Actor::CurrentSpawner, TargetFilterType::FriendlyMinions, true},
        {"the custom filter read from data", Actor::Target, TargetFilterType::CustomTargetFilter0, true},
        {"a custom filter the data left unset", Actor::Target, TargetFilterType::CustomTargetFilter1, false},
        {"no entity", Actor::Primary, TargetFilterType::EnemyMinions, false},
    };
    for (const WorldActionConstraintCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldActionConstraint constraint;
        constraint.SetType(WorldActionConstraintKind::ActorPassesTargetFilter);
        As<ActorPassesTargetFilterConstraintAtomic>(constraint).actor = each.actor;
        As<ActorPassesTargetFilterConstraintAtomic>(constraint).targetFilterValue = each.filter;
        OutputCapture capture;
        EXPECT_EQ(Evaluate(constraint), each.expected);
        // Besides the answer, no message may appear: an unset filter and an absent actor are
        // ordinary cases that simply fail.
        EXPECT_TRUE(capture.IsClean());
        ExpectRoundTrip(constraint);
    }

    // The target constraint aims from the call's secondary entity.
    WorldActionConstraint passes;
    passes.SetType(WorldActionConstraintKind::ActorPassesTargetConstraint);
    auto& atomic = As<ActorPassesTargetConstraintConstraintAtomic>(passes);
    atomic.actor = Actor::Target;
    atomic.targetConstraint = TargetConstraint(TargetConstraintType::NotSelf);
    // NotSelf compares the target with the entity that aims. Aimed from origin, the near minion is
    // someone else; aimed from the minion itself, it is not.
    EXPECT_TRUE(Evaluate(passes, origin));
    EXPECT_FALSE(Evaluate(passes, near));
    // The near minion belongs to team 1, so a constraint that wants no team fails. No secondary
    // entity is passed here.
    atomic.targetConstraint = TargetConstraint(TargetConstraintType::HasNoTeam);
    EXPECT_FALSE(Evaluate(passes));
    ExpectRoundTrip(passes);
    // The target constraint is written as a nested record of its own, one tab deeper than the
    // fields around it.
    EXPECT_NE(
        RoundTrip::Write(RoundTrip::Form::Text, passes).find("\ttargetConstraint\r\n\t\tconstraintType \"HasNoTeam\""),
        std::string::npos);

    // A source ability of another kind has no filters: reported, and false.
    WorldActionAbility plain("Plain");
    // Replaces the ability that the fixture set. From here on the filter has nothing to be looked
    // up in, which is reported once.
    params.proxySourceAbility = &plain.proxy;
    WorldActionConstraint filter;
    filter.SetType(WorldActionConstraintKind::ActorPassesTargetFilter);
    As<ActorPassesTargetFilterConstraintAtomic>(filter).actor = Actor::Target;
    As<ActorPassesTargetFilterConstraintAtomic>(filter).targetFilterValue = TargetFilterType::EnemyMinions;
    OutputCapture capture;
    EXPECT_FALSE(Evaluate(filter));
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

// The actor in the record is a unit and the pets belong to its player. The constraint goes from
// the unit to the player and then tests the player's pets with the filter.
TEST_F(TargetFilterConstraintTest, PetsOfTheActorsPlayerArePassedInTurn)
{
    Entity* player = AddPlayer(2, 1);
    // Both units belong to player 2, but only the second becomes a pet. The first is the actor
    // through which the player is found.
    Entity* owned = CreateUnitAt("Minion_Reedslinger", 1, 10.0f, 2);
    Entity* pet = CreateUnitAt("Minion_Fenguard", 1, 12.0f, 2);
    ASSERT_NE(pet, nullptr);
    // The definition is marked as a pet just for the call to AttachUnit and is then set back, so
    // later checks see an ordinary minion. The count below confirms that the unit stays attached
    // afterwards.
    IUnitDef& petDef = *pet->IUnit()->Def();
    petDef.pet.isPet = true;
    player->IPlayer()->pets.AttachUnit(player, pet);
    petDef.pet.isPet = false;
    ASSERT_EQ(player->IPlayer()->pets.Count(), 1);

    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintKind::ActorHasPetsThatPassTargetFilter);
    auto& atomic = As<ActorHasPetsThatPassTargetFilterConstraintAtomic>(constraint);
    atomic.petsOwnerActor = Actor::Target;
    atomic.targetFilterValue = TargetFilterType::EnemyMinions;
    params.target = owned;
    EXPECT_TRUE(Evaluate(constraint));
    // The same pet fails a filter for heroes, so having a pet is not enough; one has to pass.
    atomic.targetFilterValue = TargetFilterType::EnemyHeroes;
    EXPECT_FALSE(Evaluate(constraint)) << "the pet is no hero";
    atomic.targetFilterValue = TargetFilterType::EnemyMinions;
    // The far minion has no owning player, so there are no pets to look through and the answer is
    // false.
    params.target = far;
    EXPECT_FALSE(Evaluate(constraint)) << "no player owns the actor";
    ExpectRoundTrip(constraint);
}

// The count asked for is a minimum: the constraint holds once enough units within the radius have
// passed the filter.
TEST_F(TargetFilterConstraintTest, TargetsInRadiusAreCountedDownToTheNumberAsked)
{
    struct WorldActionConstraintCase
    {
        float radius;
        float count;
        bool expected;
    };
    // Within 5 metres there is one enemy, within 30 there are two. A count of 2.9 is cut to 2 and
    // holds, 3 is too many, and a count of 0 is false although two targets are there.
    const WorldActionConstraintCase cases[] = {
        {5.0f, 1.0f, true},  {5.0f, 2.0f, false},  {30.0f, 2.0f, true},
        {30.0f, 2.9f, true}, {30.0f, 0.0f, false}, {30.0f, 3.0f, false},
    };
    for (const WorldActionConstraintCase& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.radius << " " << each.count);
        // The table is replaced in each round, so the constraint reads the radius and the count of
        // this case while its record names the same value types.
        ability.SetFixed(Value::Radius1, each.radius);
        ability.SetFixed(Value::Range1, each.count);
        WorldActionConstraint constraint;
        constraint.SetType(WorldActionConstraintKind::HasValidTargetsInRadius);
        auto& atomic = As<HasValidTargetsInRadiusConstraintAtomic>(constraint);
        atomic.originActor = Actor::CurrentSpawner;
        atomic.targetFilterValue = TargetFilterType::EnemyMinions;
        atomic.radiusValue = Value::Radius1;
        atomic.targetCountValue = Value::Range1;
        OutputCapture capture;
        EXPECT_EQ(Evaluate(constraint), each.expected);
        EXPECT_TRUE(capture.IsClean());
    }

    // The kinds that name a filter answer for it; the radius kind for its radius too, also inside
    // And.
    WorldActionConstraint both;
    both.SetType(WorldActionConstraintKind::And);
    auto& list = As<AndConstraintAtomic>(both);
    list.constraints.PushBack().SetType(WorldActionConstraintKind::ActorPassesTargetFilter);
    // Given a filter that the second record is not given, so the answer shows which of the two
    // records has replied.
    As<ActorPassesTargetFilterConstraintAtomic>(list.constraints[0]).targetFilterValue =
        TargetFilterType::NeutralMinions;
    list.constraints.PushBack().SetType(WorldActionConstraintKind::HasValidTargetsInRadius);
    As<HasValidTargetsInRadiusConstraintAtomic>(list.constraints[1]).radiusValue = Value::Radius1;
    WorldActionPropertyQuery filterQuery;
    // And asks its records in order and the first that can answer wins. The actor filter comes
    // first, so NeutralMinions is returned.
    both.QueryProperty(filterQuery, WorldActionProperty::TargetFilter);
    EXPECT_TRUE(filterQuery.found);
    // The filter comes back in secondaryValue, while a value type such as the radius below comes
    // back in value.
    EXPECT_EQ(filterQuery.secondaryValue, TargetFilterType::NeutralMinions);
    WorldActionPropertyQuery radiusQuery;
    // The first record has no radius and passes the question on, so the second one answers.
    both.QueryProperty(radiusQuery, WorldActionProperty::Radius);
    EXPECT_TRUE(radiusQuery.found);
    EXPECT_EQ(radiusQuery.value, Value::Radius1);
    WorldActionPropertyQuery durationQuery;
    // Neither record has a duration, so found stays false. A caller has to look at it before it
    // uses the value.
    both.QueryProperty(durationQuery, WorldActionProperty::Duration);
    EXPECT_FALSE(durationQuery.found);
    EXPECT_TRUE(both.IsValidForAbilityConstraint());
}
} // namespace

namespace
{
// Adds a helper for constraints that name abilities by a selecting record and not by a pointer.
class AbilityConstraintTest : public AbilityUnitWorld
{
protected:
    // The type says which ability is meant and the actor whose abilities to look in. With
    // CurrentSpawner that is the unit that the params were made for.
    static WorldActionAbilities Selecting(WorldActionAbilitiesType type)
    {
        WorldActionAbilities record;
        record.abilityType = type;
        record.actorWithAbilities = WorldActionActor::CurrentSpawner;
        return record;
    }
};
} // namespace

// Each constraint resolves its record to an entity, a proxy, a list or nothing, and these four
// outcomes are what the cases tell apart.
TEST_F(AbilityConstraintTest, TheAbilityKindsReadTheAbilitiesTheirRecordsSelect)
{
    using Type = WorldActionAbilitiesType;
    Entity* unit = CreateUnit("Test_TwoSets");
    // Slots 1 and 2 hold two different specials of the unit: strike becomes the source ability and
    // blast the ability of the trigger event.
    Entity* strike = unit->IUnit()->abilities.AbilityAt(1);
    Entity* blast = unit->IUnit()->abilities.AbilityAt(2);
    WorldActionParams params;
    // Fills the params from strike as source and unit as spawner. It has to come before the two
    // fields below, which add the trigger event by hand.
    strike->IAbility()->CreateActionParams(params, WorldActionValueType::Invalid, unit, 0);
    // The proxy has the definition of strike while the live trigger event ability is blast. The
    // comparison cases use this to separate equal definitions from equal entities.
    params.proxyCurrentTriggerEventAbility = Proxy("Test_Strike");
    params.currentTriggerEventAbility = blast;
    // With an internal level source the level comes from internalLevel, so the 2 set below is the
    // level that the comparison sees.
    AbilityDef("Test_Strike").levelSource = AbilityLevelSource::Internal;
    // Compared with a level, 2.4 is rounded to 2. EqualTo therefore holds for level 2 and LessThan
    // does not.
    AbilityDef("Test_Strike").valueTables[static_cast<int32_t>(WorldActionValueType::Damage0)].InitFixed(2.4f);
    strike->IAbility()->internalLevel = 2;

    struct WorldActionConstraintCase
    {
        const char* what;
        std::function<void(WorldActionConstraint&)> setUp;
        bool expected;
    };
    const auto context = [](Type type, AbilityContext abilityContext) {
        // Captures by value because the returned function runs after this lambda has ended, when
        // its parameters are gone. The two helpers below do the same for the same reason.
        return [=](WorldActionConstraint& c) {
            As<AbilityHasContextConstraintAtomic>(c).ability = Selecting(type);
            As<AbilityHasContextConstraintAtomic>(c).abilityContext = abilityContext;
        };
    };
    const auto comparison = [](Type a, Type b) {
        return [=](WorldActionConstraint& c) {
            As<AbilityComparisonConstraintAtomic>(c).abilityA = Selecting(a);
            As<AbilityComparisonConstraintAtomic>(c).abilityB = Selecting(b);
        };
    };
    const auto level = [](Type type, ComparisonOperator op) {
        return [=](WorldActionConstraint& c) {
            As<AbilityLevelComparisonConstraintAtomic>(c).ability = Selecting(type);
            As<AbilityLevelComparisonConstraintAtomic>(c).operatorType = op;
            As<AbilityLevelComparisonConstraintAtomic>(c).value = WorldActionValueType::Damage0;
        };
    };
    // Pairs a kind with its case, since the set-up function must cast to the atomic that belongs
    // to that kind.
    struct KindCase
    {
        WorldActionConstraintKind kind;
        WorldActionConstraintCase each;
    };
    // The comparison is not symmetric. A proxy on the left matches an ability made from its
    // definition, but a live ability on the left matches just itself. Selecting several abilities
    // never matches, while the context test takes the first of its list.
    const KindCase cases[] = {
        {WorldActionConstraintKind::AbilityHasContext,
         {"a special is a special", context(Type::SourceAbility, AbilityContext::Special), true}},
        {WorldActionConstraintKind::AbilityHasContext,
         {"nor an attack", context(Type::SourceAbility, AbilityContext::Attack), false}},
        {WorldActionConstraintKind::AbilityHasContext,
         {"the first of a list", context(Type::AttackAbility, AbilityContext::Attack), true}},
        {WorldActionConstraintKind::AbilityHasContext,
         {"no ability", context(Type::RootTriggerEventAbility, AbilityContext::Special), false}},
        {WorldActionConstraintKind::AbilityIsBeingUsed,
         {"an idle ability",
          [](WorldActionConstraint& c) {
              // No ability has been used yet, so the source is idle. The flag is set by hand after
              // the loop to see the other answer.
              As<AbilityIsBeingUsedConstraintAtomic>(c).ability = Selecting(Type::SourceAbility);
          },
          false}},
        {WorldActionConstraintKind::AbilityIsPrimaryAbility,
         {"a primary",
          [](WorldActionConstraint& c) {
              // Strike has not been given a primary ability, so it counts as one itself.
              As<AbilityIsPrimaryAbilityConstraintAtomic>(c).ability = Selecting(Type::SourceAbility);
          },
          true}},
        {WorldActionConstraintKind::AbilityIsPrimaryAbility,
         {"a proxy is none",
          [](WorldActionConstraint& c) {
              // A proxy is no ability of the unit, so it is not a primary one, even though strike,
              // made from the same definition, is.
              As<AbilityIsPrimaryAbilityConstraintAtomic>(c).ability = Selecting(Type::ProxyCurrentTriggerEventAbility);
          },
          false}},
        {WorldActionConstraintKind::AbilityComparison,
         {"a proxy matches an ability of its definition",
          comparison(Type::ProxyCurrentTriggerEventAbility, Type::SourceAbility), true}},
        {WorldActionConstraintKind::AbilityComparison,
         {"an ability matches only itself", comparison(Type::SourceAbility, Type::ProxyCurrentTriggerEventAbility),
          false}},
        {WorldActionConstraintKind::AbilityComparison,
         {"two abilities", comparison(Type::SourceAbility, Type::CurrentTriggerEventAbility), false}},
        {WorldActionConstraintKind::AbilityComparison,
         {"the same ability", comparison(Type::SourceAbility, Type::SourceAbility), true}},
        {WorldActionConstraintKind::AbilityComparison,
         {"a list of two never matches", comparison(Type::AllSpecialAbilities, Type::SourceAbility), false}},
        {WorldActionConstraintKind::AbilityLevelComparison,
         {"level 2 equals 2.4 rounded", level(Type::SourceAbility, ComparisonOperator::EqualTo), true}},
        {WorldActionConstraintKind::AbilityLevelComparison,
         {"and is not below it", level(Type::SourceAbility, ComparisonOperator::LessThan), false}},
        {WorldActionConstraintKind::AbilityLevelComparison,
         {"a proxy has no level", level(Type::ProxyCurrentTriggerEventAbility, ComparisonOperator::EqualTo), false}},
    };
    for (const KindCase& each : cases)
    {
        SCOPED_TRACE(each.each.what);
        WorldActionConstraint constraint;
        constraint.SetType(each.kind);
        ASSERT_NE(constraint.atomic, nullptr);
        each.each.setUp(constraint);
        OutputCapture capture;
        EXPECT_EQ(constraint.Evaluate(params, nullptr, nullptr), each.each.expected);
        EXPECT_TRUE(capture.IsClean());
        ExpectRoundTrip(constraint);
    }
    // Changed after the loop, because the cases above rely on an idle strike and on abilities that
    // are not linked.
    strike->IAbility()->useState.isUsingAbility = true;
    // Blast now has strike as its primary and so stops being a primary ability itself. Making it
    // the source lets the same record see that.
    blast->IAbility()->SetPrimaryAbility(strike);
    params.sourceAbility = blast;
    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintKind::AbilityIsPrimaryAbility);
    As<AbilityIsPrimaryAbilityConstraintAtomic>(constraint).ability = Selecting(Type::SourceAbility);
    EXPECT_FALSE(constraint.Evaluate(params, nullptr, nullptr));
    // SetType puts a new atomic in place of the old one, so the ability record has to be set again
    // through the new type.
    constraint.SetType(WorldActionConstraintKind::AbilityIsBeingUsed);
    // Asks about the secondary ability of strike. The use of strike itself must not answer for it,
    // so the result is false while strike is marked as in use.
    As<AbilityIsBeingUsedConstraintAtomic>(constraint).ability = Selecting(Type::SourceAbilitySecondaryAbility);
    params.sourceAbility = strike;
    EXPECT_FALSE(constraint.Evaluate(params, nullptr, nullptr));
    As<AbilityIsBeingUsedConstraintAtomic>(constraint).ability = Selecting(Type::SourceAbility);
    EXPECT_TRUE(constraint.Evaluate(params, nullptr, nullptr));
    // Undoes the link made above, so that it does not outlive the checks that needed it.
    blast->IAbility()->ClearPrimaryAbility(strike);
}

// Checks two limits that the kinds declare about themselves: whether they may be part of an
// ability's use constraint, and that a record selecting several abilities is reported by Validate.
TEST_F(AbilityConstraintTest, OnlyTheComparisonMayStandInAUseConstraintAndNoneTakesAList)
{
    struct WorldActionConstraintCase
    {
        WorldActionConstraintKind kind;
        bool isValidForAbility;
        const char* message;
    };
    const WorldActionConstraintCase cases[] = {
        {WorldActionConstraintKind::AbilityHasContext, false,
         "Test_Strike with AbilityHasContextConstraintAtomic does not support ability lists"},
        {WorldActionConstraintKind::AbilityIsBeingUsed, false,
         "Test_Strike with AbilityIsBeingUsedConstraintAtomic does not support ability lists"},
        {WorldActionConstraintKind::AbilityIsPrimaryAbility, false,
         "Test_Strike with AbilityIsPrimaryAbilityConstraintAtomic does not support ability lists"},
        {WorldActionConstraintKind::AbilityComparison, true,
         "Test_Strike with AbilityComparisonConstraintAtomic does not support ability lists"},
        {WorldActionConstraintKind::AbilityLevelComparison, false,
         "Test_Strike with AbilityComparisonConstraintAtomic does not support ability lists"},
    };
    for (const WorldActionConstraintCase& each : cases)
    {
        SCOPED_TRACE(each.message);
        WorldActionConstraint constraint;
        constraint.SetType(each.kind);
        // Asked before a record is filled in, so the answer belongs to the kind and not to the
        // abilities it selects.
        EXPECT_EQ(constraint.IsValidForAbilityConstraint(), each.isValidForAbility);
        // Every ability record of the kind selects the set's specials.
        WorldActionAbilities list = Selecting(WorldActionAbilitiesType::AllSpecialAbilities);
        // The ability record is a member of each atomic type and not of a shared base, so every
        // kind has to be cast and filled in its own branch.
        switch (each.kind)
        {
        case WorldActionConstraintKind::AbilityHasContext:
            As<AbilityHasContextConstraintAtomic>(constraint).ability = list;
            break;
        case WorldActionConstraintKind::AbilityIsBeingUsed:
            As<AbilityIsBeingUsedConstraintAtomic>(constraint).ability = list;
            break;
        case WorldActionConstraintKind::AbilityIsPrimaryAbility:
            As<AbilityIsPrimaryAbilityConstraintAtomic>(constraint).ability = list;
            break;
        case WorldActionConstraintKind::AbilityComparison:
            // Just the second of the two records becomes a list. One list among them is enough for
            // the error, and it is reported once.
            As<AbilityComparisonConstraintAtomic>(constraint).abilityB = list;
            break;
        // Takes the one remaining kind in the table, the level comparison. A row with a new kind
        // needs a branch of its own, or it would be cast to the wrong type here.
        default:
            As<AbilityLevelComparisonConstraintAtomic>(constraint).ability = list;
            break;
        }
        OutputCapture capture;
        // The definition passed in gives the name at the start of the message. Exactly one error
        // is expected, so a second report of the same record would fail as well.
        constraint.Validate(*Def("Test_Strike"));
        EXPECT_EQ(capture.Errors(), std::vector<std::string>{each.message});
    }
}

namespace
{
// The skirmish on the shipped map, whose middle lane, lane 1, runs from (28, 28) to (100, 100) for team 0.
class LaneConstraintTest : public HighmoorMatch
{
protected:
    LaneConstraintTest()
        : HighmoorMatch("Highmoor_Skirmish")
    {
    }
};
} // namespace

// The second actor gives the lane and the first is tested for standing near it. Neither comes from
// the params: they are the primary and secondary entities of the call.
TEST_F(LaneConstraintTest, TheFirstActorMustStandNearTheLaneOfTheSecond)
{
    // The wave spawner of lane 1 belongs to that lane, which makes it fit to be the second actor.
    Entity* barracks = world.Teams().GetTeam(0)->ITeam()->GetWaveSpawner(1);
    ASSERT_NE(barracks, nullptr);
    // The lane runs along the line where x equals z. This point is 4 / 1.414, about 2.8, away from
    // it and counts as on the lane.
    Entity* onLane = CreateUnit("Minion_Fenguard", 1, 52.0f, 48.0f);
    // Here x and z differ by 70, which puts the unit about 49.5 from the line and well off the
    // lane.
    Entity* offLane = CreateUnit("Minion_Fenguard", 1, 95.0f, 25.0f);
    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintType::ActorIsInSecondActorLane);
    auto& lane = static_cast<ActorIsInSecondActorLaneConstraintAtomic&>(*constraint.atomic);
    // Binds the record to the entities passed to Evaluate, so one constraint can be asked about
    // several pairs below without being changed.
    lane.firstActor = WorldActionActor::Primary;
    lane.secondActor = WorldActionActor::Secondary;
    WorldActionParams params;
    params.world = &world;
    OutputCapture capture;
    EXPECT_TRUE(constraint.Evaluate(params, onLane, barracks));
    EXPECT_FALSE(constraint.Evaluate(params, offLane, barracks));
    // A second unit that was not placed on a lane, or no unit at all, has no lane to stand in.
    EXPECT_FALSE(constraint.Evaluate(params, onLane, offLane));
    EXPECT_FALSE(constraint.Evaluate(params, onLane, nullptr));
    // Covers the four evaluations together: an actor off the lane, a second actor without a lane
    // and a missing one are normal answers and must not be reported.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    ExpectRoundTrip(constraint);
}
