/*
 * Tests world actions that change damage, buffs and abilities, from their written record to their
 * effect in a running world. The record tests write an action out, read it back and compare. The
 * world tests build an action of one kind, reach its atomic through As to fill in the fields, hand
 * Execute a set of WorldActionParams and then look at the result or at the buff or ability it
 * changed. Reports and assertions count as results too, so captures are opened around calls
 * expected to raise them, and buffs a test made are torn down at its end.
 */
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/AddBonusDamageAtomic.h"
#include "Game/World/Action/ChangeAbilityAmplifiedLevelAtomic.h"
#include "Game/World/Action/ChangeAbilityChargesAtomic.h"
#include "Game/World/Action/ChangeAbilityIsAmplifiedAtomic.h"
#include "Game/World/Action/ChangeAbilityRemainingCooldownAtomic.h"
#include "Game/World/Action/ChangeBuffCompareUnitAtomic.h"
#include "Game/World/Action/ChangeBuffCompareUnitOfParentBuffAtomic.h"
#include "Game/World/Action/ChangeBuffFloatValueAtomic.h"
#include "Game/World/Action/ChangeBuffFloatValueOfParentBuffAtomic.h"
#include "Game/World/Action/ChangeBuffFloatValuesOfChildBuffsAtomic.h"
#include "Game/World/Action/MakeBuffDeadAtomic.h"
#include "Game/World/Action/MakeChildBuffDeadAtomic.h"
#include "Game/World/Action/PreventDamageAtomic.h"
#include "Game/World/Action/ResetBuffDurationAtomic.h"
#include "Game/World/Action/SwapSourceAbilityAtomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldActionOfKind.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using BuffActionsKind = WorldActionType;
using WorldActionOfKind::As;
using WorldActionOfKind::MakeAction;
using Event = BuffActionTriggerEvent;
using Value = WorldActionValueType;
using MathType = WorldActionMathOperatorType;
using Strings = std::vector<std::string>;

// The operand is a kind of value that is looked up when the action runs, not a number: Add with
// FixedOne followed by Multiply with FixedTwo takes 3 to (3 + 1) * 2 = 8.
WorldActionMathOperation Operation(MathType type, Value operand)
{
    WorldActionMathOperation operation;
    operation.operatorType = type;
    operation.operandValue = operand;
    return operation;
}

// Takes one kind per row through creation, the text form and back. The list is written by hand, so
// a new kind is covered once it gets a row.
TEST(BuffActionsRecordTest, EveryKindHasItsAtomicAndArchivesItsFields)
{
    struct Case
    {
        BuffActionsKind kind;
        // Left null where the fields stay as MakeAction set them; the expected text then shows the
        // defaults.
        std::function<void(WorldAction&)> fill;
        // A piece of the text form.
        std::string text;
    };
    // Many pieces run across a line end, so they pin the order of neighbouring fields and not just
    // their values. Fields a row does not fill appear with their defaults: -1 for an index, an
    // empty name for a value that was not chosen, but FixedNegativeOne for the damage value of a
    // bonus.
    const Case cases[] = {
        {BuffActionsKind::AddBonusDamage,
         [](WorldAction& a) { As<AddBonusDamageAtomic>(a).addDamageBeforeCriticalStrike = true; },
         "damageValue \"FixedNegativeOne\"\r\n\taddDamageBeforeCriticalStrike true"},
        {BuffActionsKind::PreventDamage,
         [](WorldAction& a) {
             As<PreventDamageAtomic>(a).buffFloatValueIndexReducedByDamagePrevented = 1;
             As<PreventDamageAtomic>(a).damagePreventedValue = Value::Damage0;
         },
         "buffFloatValueIndexReducedByDamagePrevented 1\r\n\tdamagePreventedValue \"Damage0\""},
        {BuffActionsKind::ChangeAbilityIsAmplified,
         [](WorldAction& a) {
             auto& atomic = As<ChangeAbilityIsAmplifiedAtomic>(a);
             atomic.changedAbility.abilityType = WorldActionAbilitiesType::SourceAbility;
             atomic.isAmplified = true;
             atomic.amplifiedUseIndex = 2;
         },
         "isAmplified true\r\n\tamplifiedUseIndex 2"},
        {BuffActionsKind::ChangeAbilityAmplifiedLevel,
         [](WorldAction& a) {
             As<ChangeAbilityAmplifiedLevelAtomic>(a).changedAbility.abilityType =
                 WorldActionAbilitiesType::SourceAbility;
         },
         "amplifiedLevelValue \"\"\r\n\tamplifiedUseIndex -1"},
        {BuffActionsKind::ChangeAbilityRemainingCooldown,
         [](WorldAction& a) {
             auto& atomic = As<ChangeAbilityRemainingCooldownAtomic>(a);
             atomic.changedAbility.abilityType = WorldActionAbilitiesType::AttackAbility;
             atomic.changedAbility.actorWithAbilities = WorldActionActor::Target;
             atomic.changeType = AbilityCooldownReductionType::ReduceFixed;
         },
         "changeActiveNotPassiveCooldown true\r\n\tchangeType \"ReduceFixed\"\r\n\treductionValue \"\""},
        {BuffActionsKind::ChangeAbilityCharges,
         [](WorldAction& a) {
             auto& atomic = As<ChangeAbilityChargesAtomic>(a);
             atomic.ability.abilityType = WorldActionAbilitiesType::SourceAbility;
             atomic.operations.operations.PushBack(Operation(MathType::Add, Value::FixedOne));
         },
         "operatorCount 1\r\n\toperator"},
        {BuffActionsKind::ChangeBuffCompareUnit,
         [](WorldAction& a) { As<ChangeBuffCompareUnitAtomic>(a).actor = WorldActionActor::Target; },
         "actor \"Target\""},
        {BuffActionsKind::ChangeBuffCompareUnitOfParentBuff,
         [](WorldAction& a) { As<ChangeBuffCompareUnitAtomic>(a).actor = WorldActionActor::Null; }, "actor \"Null\""},
        {BuffActionsKind::ChangeBuffFloatValue,
         [](WorldAction& a) {
             As<ChangeBuffFloatValueAtomic>(a).change.index = 2;
             As<ChangeBuffFloatValueAtomic>(a).change.operations.operations.PushBack(
                 Operation(MathType::Multiply, Value::FixedTwo));
         },
         "index 2\r\n\toperatorCount 1"},
        {BuffActionsKind::ChangeBuffFloatValueOfParentBuff,
         [](WorldAction& a) { As<ChangeBuffFloatValueOfParentBuffAtomic>(a).change.index = 1; },
         "index 1\r\n\toperatorCount 0"},
        {BuffActionsKind::ChangeBuffFloatValuesOfChildBuffs,
         [](WorldAction& a) {
             As<ChangeBuffFloatValuesOfChildBuffsAtomic>(a).childBuffType = WorldActionChildBuffType::All;
         },
         "childBuffType \"All\"\r\n\tindex -1"},
        {BuffActionsKind::ChangeBuffVector3Value, nullptr, "newVector3Value \"\""},
        {BuffActionsKind::MakeBuffDead, nullptr, "actionType \"MakeBuffDead\""},
        {BuffActionsKind::MakeChildBuffDead, nullptr, "childBuffType \"\""},
        {BuffActionsKind::ResetBuffDuration, nullptr, "actionType \"ResetBuffDuration\""},
        {BuffActionsKind::UpgradeSourceAbilityItem, nullptr, "actionType \"UpgradeSourceAbilityItem\""},
        {BuffActionsKind::SwapSourceAbility,
         [](WorldAction& a) { As<SwapSourceAbilityAtomic>(a).isSwappedToSecondaryAbility = true; },
         "isSwappedToSecondaryAbility true"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.kind));
        WorldAction action = MakeAction(each.kind);
        ASSERT_NE(action.atomic, nullptr);
        // Calling an empty std::function throws, so rows without a filler skip it.
        if (each.fill != nullptr)
            each.fill(action);
        // Finding the piece shows that the field was written, and the round trip that it can be
        // read back. A field forgotten by both writer and reader could slip through the second
        // check alone.
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
        EXPECT_NE(text.find(each.text), std::string::npos) << text;
        ExpectRoundTrip(action);
    }
}

// Both forms are spelled out in full, text and bytes, because a round trip would still pass if
// writer and reader changed together while data written earlier became unreadable. Two operations
// are used so that their order and the count in front of them are pinned as well.
TEST(BuffActionsRecordTest, AValueChangeKeepsTheFormItHasAlwaysBeenWrittenIn)
{
    WorldAction action = MakeAction(BuffActionsKind::ChangeBuffFloatValue);
    BuffFloatValueChange& change = As<ChangeBuffFloatValueAtomic>(action).change;
    change.index = 2;
    change.operations.operations.PushBack(Operation(MathType::Add, Value::FixedOne));
    change.operations.operations.PushBack(Operation(MathType::Multiply, Value::FixedOne));
    ExpectWrittenForms(action,
                       {"constraintType \"None\"", "actionType \"ChangeBuffFloatValue\"", "\tindex 2",
                        "\toperatorCount 2", "\toperator", "\t\toperatorType \"Add\"", "\t\toperandValue \"FixedOne\"",
                        "\toperator", "\t\toperatorType \"Multiply\"", "\t\toperandValue \"FixedOne\""},
                       "040000004e6f6e65140000004368616e676542756666466c6f617456616c7565020000000200000003"
                       "0000004164640800000046697865644f6e65080000004d756c7469706c790800000046697865644f6e65");
    ExpectRoundTrip(action);
}

// Reading the list is all or nothing: six operations for a list of five leave it empty, not cut to
// the first five, while the action around it is still created.
TEST(BuffActionsRecordTest, AnOverlongOperationListIsReportedAndKeepsNone)
{
    WorldAction action = MakeAction(BuffActionsKind::ChangeBuffFloatValue);
    auto& operations = As<ChangeBuffFloatValueAtomic>(action).change.operations.operations;
    for (int32_t i = 0; i < operations.MaxCount(); ++i)
        operations.PushBack(Operation(MathType::Add, Value::FixedOne));
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
    // One operation more than the list holds, each written out in full.
    const std::string last = text.substr(text.rfind("\toperator\r\n"));
    // The block found by rfind runs to the end of the text, so appending it adds a complete sixth
    // operation. The count has to be raised from 5 to 6 to match, since the reader's complaint is
    // about the number requested.
    const std::string count = "operatorCount " + std::to_string(operations.MaxCount());
    text.replace(text.find(count), count.size(), "operatorCount " + std::to_string(operations.MaxCount() + 1));
    text += last;
    WorldAction read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_NE(std::find(result.errors.begin(), result.errors.end(),
                        "operatorCount exceeds the maximum allowed. 6 requested but only 5 allowed."),
              result.errors.end())
        << testing::PrintToString(result.errors);
    ASSERT_NE(read.atomic, nullptr);
    EXPECT_EQ(As<ChangeBuffFloatValueAtomic>(read).change.operations.operations.Count(), 0);
}

class BuffActionsTest : public BuffUnitWorld
{
protected:
    BuffActionsTest()
    {
        // Children stay linked to a parent that answers their deaths.
        AddAction(EventGroup("Test_BuffA", Event::OnChildBuffDead), [](const WorldActionParams&) {});
        owner = CreateUnit("Test_TwoSets", 0, 0);
        spawner = CreateUnit("Test_Plain", -1, 1);
    }

    // An active buff of the kind on the owner, from the spawner.
    Entity* ActiveBuff(const char* name, Entity* parent = nullptr)
    {
        // Activation is a step of its own: a buff that is just created is still pending, and the
        // float value actions pass it over. A test that needs such a buff calls CreateBuff
        // directly.
        Entity* buff = CreateBuff(name, owner, spawner, parent);
        buff->IBuff()->Activate();
        return buff;
    }

    // Fills in what the tests have in common; target and source ability are added by the tests
    // that need them. Without an argument the buff is null, which is how the missing-buff cases
    // are made. The cast is needed because the method is const while an action needs a world it
    // can change; the world itself is not a const object.
    WorldActionParams Params(Entity* buff = nullptr) const
    {
        WorldActionParams params;
        params.world = const_cast<World*>(&server);
        params.buff = buff;
        params.currentSpawner = owner;
        params.proxySourceAbility = Proxy("Test_Strike");
        return params;
    }

    // Kills the whole list before releasing any of it, so no buff is released while a parent or
    // child in the list is still alive. Buffs that a test has already killed are accepted. The
    // capture lives for the length of the call and takes the reports that tearing down causes,
    // keeping them out of the test's own checks.
    void TearDownBuffs(std::initializer_list<Entity*> buffs)
    {
        OutputCapture capture;
        for (Entity* buff : buffs)
        {
            if (!buff->IBuff()->IsDead())
                buff->IBuff()->MakeDead(true);
        }
        for (Entity* buff : buffs)
            ReleaseBuff(server, buff);
    }

    Entity* owner = nullptr;
    Entity* spawner = nullptr;
};

// With a buff and an index, the smaller of prevented and incoming damage is absorbed and taken off
// the float value; with either one missing it is returned as prevented damage. With 30 incoming,
// 50 prevented and a value of 40, 30 is absorbed and 10 is left. A value of 20 drops to 0 while
// the full 30 is still absorbed, so the value does not limit the amount. A prevented amount of -5
// leaves the value alone and comes back as -5 prevented.
TEST_F(BuffActionsTest, PreventDamageAbsorbsIntoTheFloatValueOrPreventsUpToTheIncomingDamage)
{
    struct Case
    {
        const char* name;
        float prevented;
        int32_t index;
        float floatValue;
        bool withBuff;
        float absorbed;
        float preventedResult;
        float floatAfter;
    };
    const Case cases[] = {
        {"absorbed, value left", 50.0f, 0, 40.0f, true, 30.0f, 0.0f, 10.0f},
        {"absorbed, value floored at 0", 50.0f, 0, 20.0f, true, 30.0f, 0.0f, 0.0f},
        {"less than incoming", 12.0f, 1, 40.0f, true, 12.0f, 0.0f, 28.0f},
        {"without an index", 50.0f, -1, 40.0f, true, 0.0f, 30.0f, 40.0f},
        {"without a buff", 50.0f, 0, 40.0f, false, 0.0f, 30.0f, 40.0f},
        {"nothing to prevent", -5.0f, 0, 40.0f, true, 0.0f, -5.0f, 40.0f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        SetValue(Value::Damage0, each.prevented);
        Entity* buff = ActiveBuff("Test_BuffA");
        // An index of -1 names no slot, so there is nothing to set before or read after.
        if (each.index >= 0)
            buff->IBuff()->SetBuffFloatValue(each.index, each.floatValue);
        WorldAction action = MakeAction(BuffActionsKind::PreventDamage);
        As<PreventDamageAtomic>(action).damagePreventedValue = Value::Damage0;
        As<PreventDamageAtomic>(action).buffFloatValueIndexReducedByDamagePrevented = each.index;
        // The buff exists even in the row without one; it is merely not passed, which lets the
        // test see that its value stayed at 40.
        WorldActionParams params = Params(each.withBuff ? buff : nullptr);
        params.damageDealt = 30.0f;
        const WorldActionResult result = action.Execute(params);
        EXPECT_EQ(result.damageAbsorbed, each.absorbed);
        EXPECT_EQ(result.damagePrevented, each.preventedResult);
        if (each.index >= 0)
        {
            EXPECT_EQ(buff->IBuff()->BuffFloatValue(each.index), each.floatAfter);
        }
        TearDownBuffs({buff});
    }
}

TEST_F(BuffActionsTest, BonusDamageGoesBeforeOrAfterTheCriticalStrike)
{
    SetValue(Value::Damage1, 7.0f);
    for (bool before : {true, false})
    {
        // The flag moves the 7 points from one result field to the other, and the field not chosen
        // stays 0, so the bonus is not counted twice.
        WorldAction action = MakeAction(BuffActionsKind::AddBonusDamage);
        As<AddBonusDamageAtomic>(action).damageValue = Value::Damage1;
        As<AddBonusDamageAtomic>(action).addDamageBeforeCriticalStrike = before;
        const WorldActionResult result = action.Execute(Params());
        EXPECT_EQ(result.addedDamageBeforeCriticalStrike, before ? 7.0f : 0.0f);
        EXPECT_EQ(result.addedDamageAfterCriticalStrike, before ? 0.0f : 7.0f);
        EXPECT_EQ(result.damagePrevented, 0.0f);
    }
}

TEST_F(BuffActionsTest, ValidationRefusesLoopsMisplacedPreventionAndProxyAbilities)
{
    struct Case
    {
        const char* name;
        BuffActionsKind kind;
        std::function<void(WorldAction&)> fill;
        // -1 for Validate, else the event of ValidateForTriggerEvent.
        int32_t event;
        Strings errors;
        Strings asserts;
    };
    auto floatIndex = [](int32_t index) {
        return [index](WorldAction& a) { As<ChangeBuffFloatValueAtomic>(a).change.index = index; };
    };
    auto preventIndex = [](int32_t index) {
        return
            [index](WorldAction& a) { As<PreventDamageAtomic>(a).buffFloatValueIndexReducedByDamagePrevented = index; };
    };
    // The charges atomic calls its field ability and the others call it changedAbility, so the
    // kind decides which one is set. The last branch takes whatever is left as the cooldown
    // atomic, which limits this helper to the four ability kinds in the table.
    auto ability = [](WorldActionAbilitiesType type) {
        return [type](WorldAction& a) {
            if (a.type == BuffActionsKind::ChangeAbilityCharges)
                As<ChangeAbilityChargesAtomic>(a).ability.abilityType = type;
            else if (a.type == BuffActionsKind::ChangeAbilityIsAmplified)
                As<ChangeAbilityIsAmplifiedAtomic>(a).changedAbility.abilityType = type;
            else if (a.type == BuffActionsKind::ChangeAbilityAmplifiedLevel)
                As<ChangeAbilityAmplifiedLevelAtomic>(a).changedAbility.abilityType = type;
            else
                As<ChangeAbilityRemainingCooldownAtomic>(a).changedAbility.abilityType = type;
        };
    };
    const int32_t value0 = static_cast<int32_t>(Event::OnBuffFloatValue0Changed);
    const int32_t value2 = static_cast<int32_t>(Event::OnBuffFloatValue2Changed);
    const int32_t calculated = static_cast<int32_t>(Event::OnCurrentSpawnerFinalDamageCalculated);
    const int32_t resolving = static_cast<int32_t>(Event::OnCurrentSpawnerFinalDamageResolving);
    const int32_t started = static_cast<int32_t>(Event::OnBuffStarted);
    // Changing a float value raises that value's changed event, so a buff doing it in answer to
    // the same event would never stop. Value 1 in the event of value 0 is accepted, and so is the
    // parent's value 0, which belongs to another buff. Damage prevention has two homes: with an
    // index it must answer the calculated event, without one the resolving event, and either is
    // refused in the other's place. The four ability atomics refuse proxy abilities, while an
    // ability type that was never chosen trips an assertion.
    const Case cases[] = {
        {"value 0 in its own event",
         BuffActionsKind::ChangeBuffFloatValue,
         floatIndex(0),
         value0,
         {"Cannot use ChangeBuffFloatValueAtomic with index 0 in response to OnBuffFloatValue0Changed (infinite "
          "loop)\nContext: Test_BuffA"},
         {}},
        {"value 2 in its own event",
         BuffActionsKind::ChangeBuffFloatValue,
         floatIndex(2),
         value2,
         {"Cannot use ChangeBuffFloatValueAtomic with index 2 in response to OnBuffFloatValue2Changed (infinite "
          "loop)\nContext: Test_BuffA"},
         {}},
        {"value 1 in another value's event", BuffActionsKind::ChangeBuffFloatValue, floatIndex(1), value0, {}, {}},
        {"the parent's value in the same event",
         BuffActionsKind::ChangeBuffFloatValueOfParentBuff,
         [](WorldAction& a) { As<ChangeBuffFloatValueOfParentBuffAtomic>(a).change.index = 0; },
         value0,
         {},
         {}},
        {"absorbing once calculated", BuffActionsKind::PreventDamage, preventIndex(0), calculated, {}, {}},
        {"preventing once calculated",
         BuffActionsKind::PreventDamage,
         preventIndex(-1),
         calculated,
         {"Test_BuffA has WorldActionType::PreventDamage without BuffFloatValueIndex in invalid triggerEvent "
          "OnCurrentSpawnerFinalDamageCalculated"},
         {}},
        {"preventing while resolving", BuffActionsKind::PreventDamage, preventIndex(-1), resolving, {}, {}},
        {"absorbing while resolving",
         BuffActionsKind::PreventDamage,
         preventIndex(2),
         resolving,
         {"Test_BuffA has WorldActionType::PreventDamage with BuffFloatValueIndex in invalid triggerEvent "
          "OnCurrentSpawnerFinalDamageResolving"},
         {}},
        {"another event",
         BuffActionsKind::PreventDamage,
         preventIndex(-1),
         started,
         {"Test_BuffA has WorldActionType::PreventDamage not supported in triggerEvent OnBuffStarted"},
         {}},
        {"charges of a proxy",
         BuffActionsKind::ChangeAbilityCharges,
         ability(WorldActionAbilitiesType::ProxyRootTriggerEventAbility),
         -1,
         {"Cannot use ChangeAbilityChargesAtomic with proxy abilities\nContext: Test_BuffA"},
         {}},
        {"amplified state of a proxy",
         BuffActionsKind::ChangeAbilityIsAmplified,
         ability(WorldActionAbilitiesType::ProxyCurrentTriggerEventAbility),
         -1,
         {"Cannot use ChangeAbilityIsAmplifiedAtomic with proxy abilities\nContext: Test_BuffA"},
         {}},
        {"amplified level of a proxy",
         BuffActionsKind::ChangeAbilityAmplifiedLevel,
         ability(WorldActionAbilitiesType::ProxyRootTriggerEventAbility),
         -1,
         {"Cannot use ChangeAbilityAmplifiedLevelAtomic with proxy abilities\nContext: Test_BuffA"},
         {}},
        {"cooldown of a proxy",
         BuffActionsKind::ChangeAbilityRemainingCooldown,
         ability(WorldActionAbilitiesType::ProxyCurrentTriggerEventAbility),
         -1,
         {"Cannot use ChangeAbilityRemainingCooldownAtomic with proxy abilities\nContext: Test_BuffA"},
         {}},
        {"charges of the source",
         BuffActionsKind::ChangeAbilityCharges,
         ability(WorldActionAbilitiesType::SourceAbility),
         -1,
         {},
         {}},
        {"no ability type", BuffActionsKind::ChangeAbilityCharges, nullptr, -1, {}, {"false"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldAction action = MakeAction(each.kind);
        if (each.fill != nullptr)
            each.fill(action);
        // Opened after the action is built, so it holds nothing but what validation reports.
        OutputCapture capture;
        if (each.event == -1)
            action.atomic->Validate(*Def("Test_BuffA"));
        else
            action.atomic->ValidateForTriggerEvent(each.event, *Def("Test_BuffA"));
        EXPECT_EQ(capture.Errors(), each.errors);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }
}

TEST_F(BuffActionsTest, FloatValuesChangeOnActiveBuffsOnlyOnTheBuffItsParentOrItsChildren)
{
    // With 3 to add and then a doubling, the parent goes from 10 to 26 by its own action and to
    // (26 + 3) * 2 = 58 through its child. The child goes from 10 to 26 through the parent.
    SetValue(Value::Damage0, 3.0f);
    Entity* parent = ActiveBuff("Test_BuffA");
    Entity* child = ActiveBuff("Test_BuffB", parent);
    // Created but not activated, and linked to the same parent, so it shows that the actions skip
    // a child that is not active yet.
    Entity* pendingChild = CreateBuff("Test_BuffC", owner, spawner, parent);
    for (Entity* buff : {parent, child, pendingChild})
        buff->IBuff()->SetBuffFloatValue(1, 10.0f);
    // The order of the two operations matters: 10 gives (10 + 3) * 2 = 26, while doubling first
    // would give 23.
    auto fill = [](BuffFloatValueChange& change) {
        change.index = 1;
        change.operations.operations.PushBack(Operation(MathType::Add, Value::Damage0));
        change.operations.operations.PushBack(Operation(MathType::Multiply, Value::FixedTwo));
    };

    WorldAction own = MakeAction(BuffActionsKind::ChangeBuffFloatValue);
    fill(As<ChangeBuffFloatValueAtomic>(own).change);
    own.Execute(Params(parent));
    EXPECT_EQ(parent->IBuff()->BuffFloatValue(1), 26.0f);
    own.Execute(Params(pendingChild));
    EXPECT_EQ(pendingChild->IBuff()->BuffFloatValue(1), 10.0f);

    WorldAction ofParent = MakeAction(BuffActionsKind::ChangeBuffFloatValueOfParentBuff);
    fill(As<ChangeBuffFloatValueOfParentBuffAtomic>(ofParent).change);
    ofParent.Execute(Params(child));
    EXPECT_EQ(parent->IBuff()->BuffFloatValue(1), 58.0f);
    EXPECT_EQ(child->IBuff()->BuffFloatValue(1), 10.0f);
    // The parent has no parent of its own, so this changes nothing and the 58 stays.
    ofParent.Execute(Params(parent));
    EXPECT_EQ(parent->IBuff()->BuffFloatValue(1), 58.0f);

    // Even with All, the active child alone is reached; neither the pending one nor the parent
    // that the action runs on is changed.
    WorldAction ofChildren = MakeAction(BuffActionsKind::ChangeBuffFloatValuesOfChildBuffs);
    As<ChangeBuffFloatValuesOfChildBuffsAtomic>(ofChildren).childBuffType = WorldActionChildBuffType::All;
    fill(As<ChangeBuffFloatValuesOfChildBuffsAtomic>(ofChildren).change);
    ofChildren.Execute(Params(parent));
    EXPECT_EQ(child->IBuff()->BuffFloatValue(1), 26.0f);
    EXPECT_EQ(pendingChild->IBuff()->BuffFloatValue(1), 10.0f);
    EXPECT_EQ(parent->IBuff()->BuffFloatValue(1), 58.0f);

    WorldAction killChildren = MakeAction(BuffActionsKind::MakeChildBuffDead);
    As<MakeChildBuffDeadAtomic>(killChildren).childBuffType = WorldActionChildBuffType::All;
    killChildren.Execute(Params(parent));
    EXPECT_TRUE(child->IBuff()->IsDead());
    EXPECT_FALSE(pendingChild->IBuff()->IsDead());
    EXPECT_FALSE(parent->IBuff()->IsDead());

    WorldAction kill = MakeAction(BuffActionsKind::MakeBuffDead);
    kill.Execute(Params(parent));
    EXPECT_TRUE(parent->IBuff()->IsDead());
    {
        // A missing buff is reported by an assertion and the call still returns, so the capture
        // takes the report and the test goes on.
        OutputCapture capture;
        kill.Execute(Params());
        EXPECT_EQ(capture.Asserts(), Strings{"params.buff != NULL"});
    }
    // The child and the parent are dead by now; the tear-down does not kill them again but still
    // releases them.
    TearDownBuffs({pendingChild, child, parent});
}

TEST_F(BuffActionsTest, CompareUnitFollowsAnActorUnitIsClearedByNullAndIgnoresOtherEntities)
{
    Entity* parent = ActiveBuff("Test_BuffA");
    Entity* buff = ActiveBuff("Test_BuffB", parent);
    WorldAction action = MakeAction(BuffActionsKind::ChangeBuffCompareUnit);
    As<ChangeBuffCompareUnitAtomic>(action).actor = WorldActionActor::Target;
    WorldActionParams params = Params(buff);
    params.target = spawner;
    action.Execute(params);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), spawner);
    // A buff is no unit: the compare unit stays.
    params.target = parent;
    action.Execute(params);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), spawner);
    // A null target and a Null actor are different: the first finds nobody and leaves the compare
    // unit as it was, the second is an explicit request to clear it.
    params.target = nullptr;
    action.Execute(params);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), spawner);
    As<ChangeBuffCompareUnitAtomic>(action).actor = WorldActionActor::Null;
    action.Execute(params);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), nullptr);

    WorldAction ofParent = MakeAction(BuffActionsKind::ChangeBuffCompareUnitOfParentBuff);
    // The variant for the parent is filled through the same atomic type as the plain one, so the
    // cast names ChangeBuffCompareUnitAtomic here as well.
    As<ChangeBuffCompareUnitAtomic>(ofParent).actor = WorldActionActor::Target;
    params.target = owner;
    ofParent.Execute(params);
    EXPECT_EQ(parent->IBuff()->BuffCompareUnit(), owner);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), nullptr);
    // A dead parent is no longer written to: its compare unit remains owner although the target is
    // now spawner.
    parent->IBuff()->MakeDead(true);
    params.target = spawner;
    ofParent.Execute(params);
    EXPECT_EQ(parent->IBuff()->BuffCompareUnit(), owner);
    TearDownBuffs({buff, parent});
}

TEST_F(BuffActionsTest, ResetDurationRestartsTheBuffsTime)
{
    Entity* buff = ActiveBuff("Test_BuffA");
    // Moves time on first; with start time and current time still equal, the check after the
    // action would hold without it.
    server.SetTick(server.GetTick() + 150);
    EXPECT_LT(buff->IBuff()->StartTime(), server.GetTimeSeconds());
    MakeAction(BuffActionsKind::ResetBuffDuration).Execute(Params(buff));
    EXPECT_EQ(buff->IBuff()->StartTime(), server.GetTimeSeconds());
    TearDownBuffs({buff});
}

TEST_F(BuffActionsTest, AbilityActionsChangeEveryResolvedAbility)
{
    IUnit& unit = *owner->IUnit();
    // Slot 0 serves as the source ability and slot 1 as the bystander, which tells an action on
    // one ability from an action on all special abilities.
    Entity* strike = unit.abilities.SpecialAbility(0);
    Entity* blast = unit.abilities.SpecialAbility(1);
    ASSERT_NE(strike, nullptr);
    ASSERT_NE(blast, nullptr);
    WorldActionParams params = Params();
    params.sourceAbility = strike;
    params.target = owner;

    struct ChargesCase
    {
        std::vector<WorldActionMathOperation> operations;
        int32_t charges;
        int32_t expected;
    };
    // Charges are whole numbers: 3 divided by 2 leaves 1. They are not held at 0 either, as 3 - 2
    // - 2 ends at -1. The first row also fixes the order, (3 + 1) * 2 = 8.
    const ChargesCase chargesCases[] = {
        {{Operation(MathType::Add, Value::FixedOne), Operation(MathType::Multiply, Value::FixedTwo)}, 3, 8},
        {{Operation(MathType::Divide, Value::FixedTwo)}, 3, 1},
        {{Operation(MathType::Subtract, Value::FixedTwo), Operation(MathType::Subtract, Value::FixedTwo)}, 3, -1},
    };
    for (const ChargesCase& each : chargesCases)
    {
        WorldAction action = MakeAction(BuffActionsKind::ChangeAbilityCharges);
        auto& atomic = As<ChangeAbilityChargesAtomic>(action);
        atomic.ability.abilityType = WorldActionAbilitiesType::SourceAbility;
        for (const WorldActionMathOperation& operation : each.operations)
            atomic.operations.operations.PushBack(operation);
        strike->IAbility()->charges = each.charges;
        action.Execute(params);
        EXPECT_EQ(strike->IAbility()->charges, each.expected);
    }

    WorldAction amplified = MakeAction(BuffActionsKind::ChangeAbilityIsAmplified);
    auto& isAmplified = As<ChangeAbilityIsAmplifiedAtomic>(amplified);
    isAmplified.changedAbility.abilityType = WorldActionAbilitiesType::AllSpecialAbilities;
    isAmplified.changedAbility.actorWithAbilities = WorldActionActor::Target;
    isAmplified.isAmplified = true;
    // A use index of 3 changes none of strike's states and raises no assertion, so an action with
    // this index is dropped in silence.
    isAmplified.amplifiedUseIndex = 3;
    {
        OutputCapture capture;
        amplified.Execute(params);
        EXPECT_TRUE(capture.Asserts().empty());
    }
    for (int32_t i = 0; i < AbilityAmplifiedUseStates::kCount; ++i)
    {
        EXPECT_FALSE(strike->IAbility()->amplifiedUseStates.states[i].isAmplified);
    }
    // With an index of 1 both special abilities of the target change, and state 0 beside it stays
    // as it was.
    isAmplified.amplifiedUseIndex = 1;
    amplified.Execute(params);
    EXPECT_TRUE(strike->IAbility()->amplifiedUseStates.states[1].isAmplified);
    EXPECT_TRUE(blast->IAbility()->amplifiedUseStates.states[1].isAmplified);
    EXPECT_FALSE(blast->IAbility()->amplifiedUseStates.states[0].isAmplified);

    // The level is cut down to a whole number, not rounded: 2.9 gives 2. The action names the
    // source ability, so blast keeps its -1.
    SetValue(Value::Damage2, 2.9f);
    WorldAction level = MakeAction(BuffActionsKind::ChangeAbilityAmplifiedLevel);
    auto& amplifiedLevel = As<ChangeAbilityAmplifiedLevelAtomic>(level);
    amplifiedLevel.changedAbility.abilityType = WorldActionAbilitiesType::SourceAbility;
    amplifiedLevel.amplifiedLevelValue = Value::Damage2;
    amplifiedLevel.amplifiedUseIndex = 2;
    level.Execute(params);
    EXPECT_EQ(strike->IAbility()->amplifiedUseStates.states[2].overrideLevel, 2);
    EXPECT_EQ(blast->IAbility()->amplifiedUseStates.states[2].overrideLevel, -1);
}

TEST_F(BuffActionsTest, SwappingBackToTheSourceAbilityRestartsItsCooldown)
{
    IAbility& strike = *owner->IUnit()->abilities.SpecialAbility(0)->IAbility();
    ASSERT_EQ(strike.SecondaryAbility(), nullptr);
    WorldActionParams params = Params();
    params.sourceAbility = strike.ThisEntity();
    WorldAction toSecondary = MakeAction(BuffActionsKind::SwapSourceAbility);
    As<SwapSourceAbilityAtomic>(toSecondary).isSwappedToSecondaryAbility = true;
    // Its flag is left as created, which asks for the source ability itself.
    WorldAction back = MakeAction(BuffActionsKind::SwapSourceAbility);
    // Half-way progress makes a restart visible, since a restart puts it back to 0.
    strike.useState.cooldownProgress.progress = 0.5f;
    {
        // Without a secondary ability the swap is reported and still made: the bar falls back to
        // the ability itself.
        OutputCapture capture;
        toSecondary.Execute(params);
        EXPECT_EQ(capture.Asserts(), Strings{"secondaryAbility != NULL"});
    }
    EXPECT_TRUE(strike.isSwappedToChild);
    // Swapping away leaves the cooldown where it was; the restart belongs to the way back, and
    // there to a real change of state.
    EXPECT_FLOAT_EQ(strike.useState.cooldownProgress.progress, 0.5f);
    back.Execute(params);
    EXPECT_FALSE(strike.isSwappedToChild);
    EXPECT_FLOAT_EQ(strike.useState.cooldownProgress.progress, 0.0f);
    // Already where it is asked to be: the cooldown is left alone.
    strike.useState.cooldownProgress.progress = 0.5f;
    back.Execute(params);
    EXPECT_FLOAT_EQ(strike.useState.cooldownProgress.progress, 0.5f);

    // This capture stays open to the end of the test; a missing source ability is answered with a
    // single assertion.
    OutputCapture capture;
    params.sourceAbility = nullptr;
    back.Execute(params);
    EXPECT_EQ(capture.Asserts(), Strings{"params.sourceAbility != NULL"});
}

} // namespace
