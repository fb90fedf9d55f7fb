/*
 * Checks how a WorldAction behaves around its two replaceable parts: a constraint, which decides
 * whether it runs, and an atomic, which does the work and answers questions about it. Several
 * tests plant a TestWorldActionAtomic through MakeTestAction, script its answers through the
 * returned pointer, then call the action and compare what comes back. The action owns that atomic,
 * so the pointer is good only while the action keeps it. The archive tests pass text records
 * through RoundTrip, and asserts are compared as the text of the failed expression.
 */
#include "Game/World/Action/WorldAction.h"

#include "Game/Entity/Buff/BuffEntityDef.h"
#include "Game/Entity/EntityPool.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TestWorldActionAtomic.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using WorldActionKind = WorldActionType;
using Constraint = WorldActionConstraintType;
using Targeting = WorldActionTargetingType;

// The constraint's own field sits one tab deeper than its type, ahead of the action's kind. An
// index left alone after SetType is written as -1, and an Invalid kind becomes an empty name, not
// a missing line.
TEST(WorldActionTest, ArchivesTheConstraintThenTheKind)
{
    WorldAction action;
    action.constraint.SetType(Constraint::IsSourceAmplifiedAbilityUse);
    action.type = WorldActionKind::Invalid;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
    EXPECT_EQ(text, RoundTrip::Lines({"constraintType \"IsSourceAmplifiedAbilityUse\"", "\tamplifiedUseIndex -1",
                                      "actionType \"\""}));
    ExpectRoundTrip(action);
}

// An unknown name and an empty one end in the same state, Invalid without an atomic. They differ
// in the report: "Unknown" yields one error, while the empty name is read without complaint.
TEST(WorldActionTest, AKindThatIsNoNameLeavesNone)
{
    struct Case
    {
        const char* actionType;
        WorldActionKind expectedType;
        std::vector<std::string> errors;
        std::vector<std::string> asserts;
    };
    const Case cases[] = {
        {"\"Unknown\"", WorldActionKind::Invalid, {"Invalid Enum String found: Unknown"}, {}},
        {"\"\"", WorldActionKind::Invalid, {}, {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.actionType);
        WorldAction action;
        const RoundTrip::ReadResult result = RoundTrip::Read(
            RoundTrip::Form::Text,
            RoundTrip::Lines({"constraintType \"None\"", std::string("actionType ") + each.actionType}), action);
        EXPECT_EQ(result.errors, each.errors);
        EXPECT_EQ(result.asserts, each.asserts);
        EXPECT_EQ(action.type, each.expectedType);
        EXPECT_EQ(action.atomic, nullptr);
        // "None" is a real constraint with an atomic of its own. Without it the constraint would
        // block Execute, and the empty result below would say nothing about the missing action
        // atomic.
        ASSERT_NE(action.constraint.atomic, nullptr);
        const WorldActionResult executed = action.Execute(WorldActionParams());
        EXPECT_EQ(executed.createdBuff, nullptr);
        EXPECT_EQ(executed.addedDamageBeforeCriticalStrike, 0.0f);
    }
}

// An empty constraint name is not the same as "None": it leaves the constraint without an atomic,
// and reading the record asserts that.
TEST(WorldActionTest, AConstraintWithoutAKindIsReportedWhenRead)
{
    WorldAction action;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"constraintType \"\"", "actionType \"\""}), action);
    EXPECT_EQ(result.asserts, std::vector<std::string>{"atomic != NULL"});
    EXPECT_EQ(action.constraint.atomic, nullptr);
}

TEST(WorldActionTest, ExecutesItsAtomicOnlyWhenTheConstraintHolds)
{
    WorldAction action;
    TestWorldActionAtomic* atomic = MakeTestAction(action, WorldActionKind::AddBonusDamage, Constraint::None);
    atomic->result.addedDamageAfterCriticalStrike = 5.0f;
    WorldActionParams params;
    EXPECT_EQ(action.Execute(params).addedDamageAfterCriticalStrike, 5.0f);
    EXPECT_EQ(action.Execute(params).addedDamageAfterCriticalStrike, 5.0f);
    // Both runs reached the same atomic, so an action can be executed repeatedly and does not use
    // its atomic up.
    EXPECT_EQ(atomic->executeCount, 2);

    // Swapping the constraint leaves the action's atomic in place. The params do not report a
    // critical attack yet, so Execute returns a default result with 0 added damage and the count
    // stays at 2.
    action.constraint.SetType(Constraint::IsTriggerEventCriticalAttack);
    EXPECT_EQ(action.Execute(params).addedDamageAfterCriticalStrike, 0.0f);
    EXPECT_EQ(atomic->executeCount, 2);
    params.isTriggerEventCriticalAttack = true;
    EXPECT_EQ(action.Execute(params).addedDamageAfterCriticalStrike, 5.0f);

    // A constraint without an atomic never lets the action run.
    action.constraint.atomic.reset();
    EXPECT_EQ(action.Execute(params).addedDamageAfterCriticalStrike, 0.0f);
    // The third run is the one with the critical flag set. That flag is still set here, so the
    // missing constraint atomic alone stops the fourth.
    EXPECT_EQ(atomic->executeCount, 3);
}

// Most kinds have a fixed answer. UsePointOperatorsAtPointsInRadiusOfEntity shows it: its atomic
// says DirectionTarget, yet the action answers Untargeted. UsePointOperatorsAtWorldActionVector3
// without an atomic gives Invalid quietly, whereas the Invalid kind and the raw number 41 give
// Invalid with an assert.
TEST(WorldActionTest, TargetingTypeByKind)
{
    struct Case
    {
        WorldActionKind kind;
        bool withAtomic;
        Targeting expected;
        std::vector<std::string> asserts;
    };
    const Case cases[] = {
        {WorldActionKind::ApplyEntityTargetedBuffToSelf, false, Targeting::EntityTarget, {}},
        {WorldActionKind::UseEntityOperatorsOnEntitiesOnPerpendicularLine, false, Targeting::PointTarget, {}},
        {WorldActionKind::AddBonusDamage, false, Targeting::Untargeted, {}},
        {WorldActionKind::UsePointOperatorsAtPointsInRadiusOfEntity, true, Targeting::Untargeted, {}},
        // These kinds ask their atomic (here one that answers DirectionTarget).
        {WorldActionKind::CreateSkillshotProjectile, true, Targeting::DirectionTarget, {}},
        {WorldActionKind::UseEntityOperatorsOnChainedEntities, true, Targeting::DirectionTarget, {}},
        {WorldActionKind::UsePointOperatorsAtWorldActionVector3, false, Targeting::Invalid, {}},
        {WorldActionKind::Invalid, false, Targeting::Invalid, {"false"}},
        {static_cast<WorldActionKind>(41), false, Targeting::Invalid, {"false"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.kind));
        WorldAction action;
        action.type = each.kind;
        if (each.withAtomic)
        {
            MakeTestAction(action, each.kind, Constraint::None)->targetingType = Targeting::DirectionTarget;
        }
        // A fresh capture for each case keeps the asserts of one kind out of the next comparison.
        OutputCapture capture;
        EXPECT_EQ(action.TargetingType(), each.expected);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }
}

// Calling CreateAtomic on an occupied slot asserts and then leaves the slot as it was. The pointer
// comparison proves that the first atomic was neither replaced nor freed.
TEST(WorldActionTest, CreateAtomicAssertsAnEmptySlot)
{
    WorldAction action;
    TestWorldActionAtomic* atomic = MakeTestAction(action, WorldActionKind::AddBonusDamage, Constraint::None);
    OutputCapture capture;
    action.CreateAtomic();
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"atomic == NULL"});
    EXPECT_EQ(action.atomic.get(), atomic);
}

TEST(WorldActionTest, PropertiesAndTheAppliedBuffComeFromTheAtomic)
{
    // Declared first so that it is destroyed last, after the buff and the action that use
    // entities.
    ScopedEntitySystems entitySystems;
    WorldActionAbility buff("Buff");
    WorldAction action;
    EXPECT_EQ(action.AppliedBuff(), nullptr);

    TestWorldActionAtomic* atomic =
        MakeTestAction(action, WorldActionKind::ApplyEntityTargetedBuffToSelf, Constraint::None);
    atomic->answeredProperty = WorldActionProperty::AppliedBuff;
    atomic->answerEntity = &buff.proxy;
    EXPECT_EQ(action.AppliedBuff(), &buff.proxy);

    WorldActionPropertyQuery range;
    action.QueryProperty(range, WorldActionProperty::Range, nullptr);
    EXPECT_FALSE(range.found);
    // The same query object is asked again. The earlier miss left found false, so the true below
    // can come only from this second call.
    atomic->answeredProperty = WorldActionProperty::Range;
    atomic->answerValue = WorldActionValueType::Range0;
    action.QueryProperty(range, WorldActionProperty::Range, nullptr);
    EXPECT_TRUE(range.found);
    EXPECT_EQ(range.value, WorldActionValueType::Range0);
}

// The question travels from the action to its atomic, which knows just AppliedBuff, then to that
// buff's definition and through its event groups to the pulse action, whose atomic answers
// Radius0.
TEST(WorldActionTest, APropertyTheActionDoesNotKnowIsAskedOfTheBuffItApplies)
{
    ScopedEntitySystems entitySystems;
    BuffEntityDef buffDef;
    buffDef.entityType = EntityType::Buff;
    buffDef.entityDefId.SetName("Test_Aura");
    std::unique_ptr<Entity> buffProxy(g_entityPool->CreateProxy(&buffDef));
    const auto started = static_cast<int32_t>(BuffActionTriggerEvent::OnBuffStarted);
    WorldActionGroup& group = buffDef.iBuffDef.eventActionGroups[started];
    group.constraint.SetType(Constraint::None);
    buffDef.iBuffDef.eventTypes.PushBack(BuffActionTriggerEvent::OnBuffStarted);
    // PushBack returns the new empty slot, and assigning to it hands the action to the group. The
    // reference stays good because the action lives on the heap, wherever the slot is.
    WorldAction& pulse = *(group.actions.PushBack() = std::make_unique<WorldAction>());
    TestWorldActionAtomic* pulseAtomic =
        MakeTestAction(pulse, WorldActionKind::UseEntityOperatorsOnEntitiesInRadius, Constraint::None);
    pulseAtomic->answeredProperty = WorldActionProperty::Radius;
    pulseAtomic->answerValue = WorldActionValueType::Radius0;

    WorldAction action;
    TestWorldActionAtomic* atomic =
        MakeTestAction(action, WorldActionKind::ApplyEntityTargetedBuffToSelf, Constraint::None);
    atomic->answeredProperty = WorldActionProperty::AppliedBuff;
    atomic->answerEntity = buffProxy.get();

    WorldActionPropertyQuery radius;
    action.QueryProperty(radius, WorldActionProperty::Radius, nullptr);
    EXPECT_TRUE(radius.found);
    EXPECT_EQ(radius.value, WorldActionValueType::Radius0);

    // A property neither the action nor its buff knows stays unanswered.
    WorldActionPropertyQuery duration;
    action.QueryProperty(duration, WorldActionProperty::Duration, nullptr);
    EXPECT_FALSE(duration.found);
}
} // namespace
