/*
 * Checks how a buff's time actions decide when to run, and how the buff's duration and bar are
 * worked out from them. A test writes values and time actions into the shared definition of
 * Test_BuffA, creates a buff from it, moves the server clock and then asks the buff or the time
 * action for its answer. Definitions and values are read at the time of the call, so an edit made
 * after a buff exists still changes its results. A hundred ticks make one second, and a buff's
 * elapsed time counts from the tick at which it started.
 */
#include "Game/Entity/Buff/BuffTimeAction.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Constraint/TimeElapsedConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/BuffUnitWorld.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using BuffTimeActionType = BuffTimeActionExecutionType;
using Value = WorldActionValueType;

// Gives each test one unit as owner and a clock at tick 0. The helpers edit shared definitions and
// values and not a single buff, so a test that loops over cases has to clear what the last case
// left.
class BuffTimeActionTest : public BuffUnitWorld
{
protected:
    BuffTimeActionTest()
    {
        owner = CreateUnit("Test_Plain", -1, 0);
        // With the clock at 0, a buff created next starts at time 0, and the ticks in the tests
        // read directly as hundredths of a second of its age.
        server.SetTick(0);
    }

    // A time action of Test_BuffA with the delay, interval and count (Value::FirstActionDelayTime0,
    // ExecutionInterval0 and ExecutionCount0 of the source kind).
    BuffTimeAction& AddTimeAction(BuffTimeActionType type, float delay, float interval, float count,
                                  const char* name = "Test_BuffA")
    {
        // The three numbers go into value slots that every time action made here refers to, so a
        // later call also changes the numbers of the actions added before it. Tests with several
        // actions therefore choose numbers that suit them together, or actions whose type ignores
        // the ones that changed.
        SetValue(Value::FirstActionDelayTime0, delay);
        SetValue(Value::ExecutionInterval0, interval);
        SetValue(Value::ExecutionCount0, count);
        BuffTimeAction& timeAction = BuffDef(name).timeActions.PushBack();
        timeAction.firstActionDelayTimeValue = Value::FirstActionDelayTime0;
        timeAction.executionType = type;
        timeAction.executionCountValue = Value::ExecutionCount0;
        timeAction.executionIntervalValue = Value::ExecutionInterval0;
        // With the None condition the group runs whenever an execution is due, and it adds nothing
        // to the search for a duration. Tests that need a condition replace it afterwards.
        timeAction.actionGroup.constraint.SetType(WorldActionConstraintType::None);
        return timeAction;
    }

    // A TimeElapsed condition of the value type, on the group or on a new action of it.
    static void AddTimeElapsed(WorldActionConstraint& constraint, Value duration)
    {
        // The type has to be set first: that is what makes the atomic a TimeElapsed one, and the
        // cast on the next line relies on it.
        constraint.SetType(WorldActionConstraintType::TimeElapsed);
        static_cast<TimeElapsedConstraintAtomic&>(*constraint.atomic).durationValue = duration;
    }
    static WorldActionConstraint& AddActionConstraint(BuffTimeAction& timeAction)
    {
        // The action does nothing. It exists to carry a condition, and being the newest it is the
        // last in the group, which is where the next line finds it.
        AddAction(timeAction.actionGroup, [](const WorldActionParams&) {});
        return timeAction.actionGroup.actions[timeAction.actionGroup.actions.Count() - 1]->constraint;
    }

    // Moves the server clock as a side effect and leaves it there, so whatever is created or
    // updated afterwards sees this tick. The params take their time from the clock at this moment.
    WorldActionParams ParamsAt(Entity* buff, int32_t tick)
    {
        server.SetTick(tick);
        WorldActionParams params;
        buff->IBuff()->CreateWorldActionParams(params);
        return params;
    }

    // The window shows the buff's bar by the algorithm.
    static void ShowBar(const char* name, DurationBarAlgorithm algorithm)
    {
        // The bar settings belong to the definition, so buffs of that name which are already alive
        // show the new bar at once.
        BuffUiDef& ui = BuffDef(name).ui;
        ui.durationBarVisibility = DurationBarVisibility::Always;
        ui.durationBarAlgorithm = algorithm;
    }

    Entity* owner = nullptr;
};
} // namespace

TEST_F(BuffTimeActionTest, DueExecutionsFollowTheTypeDelayIntervalAndCount)
{
    struct Case
    {
        const char* name;
        BuffTimeActionType type;
        float delay;
        float interval;
        float count;
        // How many executions are taken as already done. It is passed straight to the call, so no
        // update has to run first, and the expected due number is the change that brings this
        // count up to where the clock says it should be.
        int32_t done;
        int32_t tick;
        int32_t due;
    };
    // Infinite and finite actions reach a total of one run at the delay plus one per full interval
    // since. At tick 350 with no delay and an interval of 1 that is 1 + 3 = 4, less 1 done gives
    // 3. A finite total stops at its count: at tick 1000 it is 3, not 10. Before the delay the
    // total is 0, so 3 done gives -3. Once per update gives 1 after the delay, however many are
    // done.
    const Case cases[] = {
        {"once per update before its delay", BuffTimeActionType::OncePerUpdate, 0.5f, 0.0f, 0.0f, 0, 40, 0},
        {"once per update at its delay", BuffTimeActionType::OncePerUpdate, 0.5f, 0.0f, 0.0f, 0, 50, 1},
        {"once per update, every update", BuffTimeActionType::OncePerUpdate, 0.5f, 0.0f, 0.0f, 7, 900, 1},
        {"a count goes back before the delay", BuffTimeActionType::OncePerUpdate, 0.5f, 0.0f, 0.0f, 3, 20, -3},
        {"infinite at the start", BuffTimeActionType::Infinite, 0.0f, 1.0f, 0.0f, 0, 0, 1},
        {"infinite within the first second", BuffTimeActionType::Infinite, 0.0f, 1.0f, 0.0f, 1, 99, 0},
        {"infinite catching up late", BuffTimeActionType::Infinite, 0.0f, 1.0f, 0.0f, 1, 350, 3},
        {"finite first run", BuffTimeActionType::Finite, 0.5f, 1.0f, 3.0f, 0, 50, 1},
        {"finite second run", BuffTimeActionType::Finite, 0.5f, 1.0f, 3.0f, 1, 160, 1},
        {"finite third run", BuffTimeActionType::Finite, 0.5f, 1.0f, 3.0f, 2, 260, 1},
        {"finite, never again", BuffTimeActionType::Finite, 0.5f, 1.0f, 3.0f, 3, 1000, 0},
        {"finite, all at once late", BuffTimeActionType::Finite, 0.5f, 1.0f, 3.0f, 0, 1000, 3},
        {"finite once whatever the interval", BuffTimeActionType::Finite, 0.25f, 0.0f, 1.0f, 0, 30, 1},
        {"finite count truncated", BuffTimeActionType::Finite, 0.0f, 1.0f, 2.9f, 0, 1000, 2},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Leaves the definition with just the action of this case.
        BuffDef("Test_BuffA").timeActions.Clear();
        // ParamsAt left the clock at the previous case's tick. It must go back before the buff is
        // created, or the buff would start late and its age would no longer equal the tick.
        server.SetTick(0);
        const BuffTimeAction& timeAction = AddTimeAction(each.type, each.delay, each.interval, each.count);
        Entity* buff = CreateBuff("Test_BuffA", owner);
        OutputCapture capture;
        EXPECT_EQ(timeAction.DueExecutionCount(each.done, ParamsAt(buff, each.tick)), each.due);
        // The message is evaluated only when the expectation fails, which means the list has an
        // entry, so index 0 exists. No case may report, including the finite one with an interval
        // of 0, whose count of 1 needs no interval.
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        ReleaseBuff(server, buff);
    }
}

TEST_F(BuffTimeActionTest, AMissingIntervalRunsOnceAfterAReport)
{
    // Both types need an interval above 0 to work out how many runs have passed. Without one the
    // call reports and falls back to a single run, even for the finite action with a count of 4 at
    // five seconds.
    for (BuffTimeActionType type : {BuffTimeActionType::Infinite, BuffTimeActionType::Finite})
    {
        BuffDef("Test_BuffA").timeActions.Clear();
        server.SetTick(0);
        const BuffTimeAction& timeAction = AddTimeAction(type, 0.0f, 0.0f, 4.0f);
        Entity* buff = CreateBuff("Test_BuffA", owner);
        OutputCapture capture;
        EXPECT_EQ(timeAction.DueExecutionCount(0, ParamsAt(buff, 500)), 1);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"executionInterval > 0.f"});
        ReleaseBuff(server, buff);
    }
}

TEST_F(BuffTimeActionTest, ARunStopsWhenTheBuffDiesButTheCountAdvances)
{
    BuffTimeAction& timeAction = AddTimeAction(BuffTimeActionType::Infinite, 0.0f, 1.0f, 0.0f);
    int32_t runs = 0;
    // Kills the buff from inside its own second run, while three more of the same update are still
    // due.
    AddAction(timeAction.actionGroup, [&runs](const WorldActionParams& params) {
        if (++runs == 2)
            params.buff->IBuff()->MakeDead(true);
    });
    Entity* buff = CreateBuff("Test_BuffA", owner);
    buff->IBuff()->Activate();
    // At 4.5 seconds the total is 1 + 4 = 5 runs. Two take place before the buff is dead, yet the
    // stored count goes to 5, so it stands for the executions the clock has used up and not for
    // the actions that ran.
    server.SetTick(450);
    buff->IBuff()->UpdateTimeActions();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(buff->IBuff()->TimeActionCount(0), 5);

    // A group whose own condition fails runs nothing, and its count follows the clock all the same.
    Entity* other = CreateBuff("Test_BuffA", owner);
    other->IBuff()->Activate();
    // The definition is edited after the second buff was activated, and its next update obeys the
    // new condition. The buff started at tick 450, so at 670 it is 2.2 seconds old: far from the
    // 100 seconds asked for, but with 1 + 2 = 3 executions counted.
    AddTimeElapsed(timeAction.actionGroup.constraint, Value::Duration0);
    SetValue(Value::Duration0, 100.0f);
    server.SetTick(670);
    runs = 0;
    other->IBuff()->UpdateTimeActions();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(other->IBuff()->TimeActionCount(0), 3);
}

TEST_F(BuffTimeActionTest, ResettingTheStartTimeRunsTimeActionsFromTheirFirstDelay)
{
    BuffTimeAction& timeAction = AddTimeAction(BuffTimeActionType::Infinite, 0.0f, 4.0f, 0.0f);
    int32_t runs = 0;
    AddAction(timeAction.actionGroup, [&runs](const WorldActionParams&) { ++runs; });
    Entity* buff = CreateBuff("Test_BuffA", owner);
    buff->IBuff()->Activate();
    buff->IBuff()->UpdateTimeActions();
    // The update at tick 0 made the first run. At 10 seconds with an interval of 4 the total is 1
    // + 2 = 3, so this update adds two more.
    server.SetTick(1000);
    buff->IBuff()->UpdateTimeActions();
    EXPECT_EQ(runs, 3);
    // Sets the start to the present time, 10 seconds, and the count to 0. The update that follows
    // at the same tick finds an age of 0 and makes the first run again, the fourth altogether.
    buff->IBuff()->ResetStartTime();
    EXPECT_EQ(buff->IBuff()->TimeActionCount(0), 0);
    buff->IBuff()->UpdateTimeActions();
    EXPECT_EQ(runs, 4);
    EXPECT_FLOAT_EQ(buff->IBuff()->StartTime(), 10.0f);
}

TEST_F(BuffTimeActionTest, TenacityShortensOnlyFiniteIntervalsOfTenacityBuffs)
{
    FakeUnitAttributeSources sources;
    sources.AddBuffModifier(owner, UnitFloatModifierType::ExtraTenacityAdditive, 0.5f);
    // The modifier reaches the scalar read on the next line through this recalculation, so it has
    // to come after the source is added.
    owner->IUnit()->attributes.RecalculateModifierState();
    const float tenacity = owner->IUnit()->attributes.TenacityDurationScalar();
    // The scalar is read from the unit and not written as a number. If it were 1, the scaled and
    // unscaled results below would be equal and the test would prove nothing.
    ASSERT_LT(tenacity, 1.0f);
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::DurationReducedByTenacity);
    const BuffTimeAction& finite = AddTimeAction(BuffTimeActionType::Finite, 0.5f, 2.0f, 3.0f);
    Entity* buff = CreateBuff("Test_BuffA", owner);
    const WorldActionParams params = ParamsAt(buff, 0);
    EXPECT_FLOAT_EQ(finite.ExecutionInterval(params), 2.0f * tenacity);
    // Delay plus two intervals, as three runs have two gaps between them: 0.5 + 2 * 2 * tenacity.
    // The delay itself is not shortened.
    EXPECT_FLOAT_EQ(finite.FiniteDuration(params), 0.5f + 4.0f * tenacity);
    // A copy that differs in its type alone, so the unscaled interval can only come from the
    // action being infinite.
    BuffTimeAction infinite = finite;
    infinite.executionType = BuffTimeActionType::Infinite;
    EXPECT_FLOAT_EQ(infinite.ExecutionInterval(params), 2.0f);
    BuffDef("Test_BuffA").buffTraits.Clear();
    EXPECT_FLOAT_EQ(finite.ExecutionInterval(params), 2.0f);
    ReleaseBuff(server, buff);
}

TEST_F(BuffTimeActionTest, AFiniteActionLastsFromItsDelayToItsLastRun)
{
    const BuffTimeAction& three = AddTimeAction(BuffTimeActionType::Finite, 0.5f, 1.0f, 3.0f);
    Entity* buff = CreateBuff("Test_BuffA", owner);
    // The last run comes two intervals after the first, so the action lasts 0.5 + 2 * 1 = 2.5
    // seconds. With a count of 1 there is no gap and the delay is all that remains.
    EXPECT_FLOAT_EQ(three.FiniteDuration(ParamsAt(buff, 0)), 2.5f);
    SetValue(Value::ExecutionCount0, 1.0f);
    EXPECT_FLOAT_EQ(three.FiniteDuration(ParamsAt(buff, 0)), 0.5f);
    BuffTimeAction infinite = three;
    infinite.executionType = BuffTimeActionType::Infinite;
    OutputCapture capture;
    EXPECT_EQ(infinite.FiniteDuration(ParamsAt(buff, 0)), 0.0f);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"executionType == BuffTimeActionExecutionType::Finite"});
    ReleaseBuff(server, buff);
}

TEST_F(BuffTimeActionTest, TheDurationComesFromTheFinishConditions)
{
    SetValue(Value::Duration0, 3.0f);
    SetValue(Value::Duration1, 5.0f);
    // Conditions on actions: the later time action's finding replaces the earlier one.
    BuffTimeAction& first = AddTimeAction(BuffTimeActionType::OncePerUpdate, 0.0f, 0.0f, 0.0f);
    AddTimeElapsed(AddActionConstraint(first), Value::Duration0);
    BuffTimeAction& second = AddTimeAction(BuffTimeActionType::OncePerUpdate, 0.0f, 0.0f, 0.0f);
    AddTimeElapsed(AddActionConstraint(second), Value::Duration1);
    Entity* buff = CreateBuff("Test_BuffA", owner);
    BuffDurationQuery query = buff->IBuff()->Duration();
    EXPECT_TRUE(query.found);
    EXPECT_EQ(query.buff, buff);
    EXPECT_FLOAT_EQ(query.duration, 5.0f);
    // A condition on the first group ends the search there.
    AddTimeElapsed(first.actionGroup.constraint, Value::Duration0);
    // The second action still carries its 5 second condition. The result of 3 shows that a
    // condition on a group wins over it and is not replaced by later findings.
    EXPECT_FLOAT_EQ(buff->IBuff()->Duration().duration, 3.0f);
    // Every finite action done: the longest finite action.
    first.actionGroup.constraint.SetType(WorldActionConstraintType::AllFiniteTimeActionsDone);
    // Lasts 0.5 + 2 * 1 = 2.5 seconds, and it is found although it comes after the group whose
    // condition asks for it.
    AddTimeAction(BuffTimeActionType::Finite, 0.5f, 1.0f, 3.0f);
    EXPECT_FLOAT_EQ(buff->IBuff()->Duration().duration, 2.5f);
    // No condition that gives a duration.
    for (BuffTimeAction& each : BuffDef("Test_BuffA").timeActions)
    {
        // Both places where a condition can sit are emptied, the group's own and those on its
        // actions, because either one would still give a duration.
        each.actionGroup.constraint.SetType(WorldActionConstraintType::None);
        each.actionGroup.Clear();
    }
    EXPECT_FALSE(buff->IBuff()->Duration().found);
    ReleaseBuff(server, buff);
}

TEST_F(BuffTimeActionTest, MonsterAndTenacityScalarsStretchAndShrinkTheDuration)
{
    FakeUnitAttributeSources sources;
    sources.AddBuffModifier(owner, UnitFloatModifierType::NeutralMonsterBuffDurationScalar, -0.5f);
    sources.AddBuffModifier(owner, UnitFloatModifierType::BaitMonsterBuffDurationScalar, 0.25f);
    owner->IUnit()->attributes.RecalculateModifierState();
    SetValue(Value::Duration0, 4.0f);
    AddTimeElapsed(AddTimeAction(BuffTimeActionType::OncePerUpdate, 0.0f, 0.0f, 0.0f).actionGroup.constraint,
                   Value::Duration0);
    struct Case
    {
        BuffTrait trait;
        float duration;
    };
    // A positive modifier multiplies by 1 plus its value: 4 * 1.25 = 5. A negative one divides by
    // 1 plus its size: 4 / 1.5, not 4 * 0.5. Each modifier touches only buffs with its own trait,
    // so the Dispellable buff keeps its 4 seconds though the owner has both.
    const Case cases[] = {
        {BuffTrait::Dispellable, 4.0f},
        {BuffTrait::NeutralMonsterBuff, 4.0f / 1.5f},
        {BuffTrait::BaitMonsterBuff, 5.0f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.trait));
        BuffDef("Test_BuffA").buffTraits.Clear();
        BuffDef("Test_BuffA").buffTraits.PushBack(each.trait);
        server.SetTick(0);
        Entity* buff = CreateBuff("Test_BuffA", owner);
        buff->IBuff()->Activate();
        EXPECT_FLOAT_EQ(buff->IBuff()->Duration().duration, each.duration);
        // The duration exists, but nothing is displayed until the definition shows a bar.
        EXPECT_FLOAT_EQ(buff->IBuff()->DisplayedDuration(), 0.0f);
        ShowBar("Test_BuffA", DurationBarAlgorithm::CalculateFromFinishConditions);
        EXPECT_FLOAT_EQ(buff->IBuff()->DisplayedDuration(), each.duration);
        // The condition holds at the exact moment the scaled duration has passed.
        WorldActionParams params = ParamsAt(buff, 0);
        const WorldActionConstraint& condition = BuffDef("Test_BuffA").timeActions[0].actionGroup.constraint;
        // The buff started at time 0, so the time can be set directly to the scaled duration. This
        // avoids rounding 4 / 1.5 to a whole tick. One hundredth of a second less must fail.
        params.time = buff->IBuff()->Duration().duration;
        EXPECT_TRUE(condition.Evaluate(params, nullptr, nullptr));
        params.time -= 0.01f;
        EXPECT_FALSE(condition.Evaluate(params, nullptr, nullptr));
        // Hides the bar again, as the next case expects a displayed duration of 0 before it calls
        // ShowBar.
        BuffDef("Test_BuffA").ui = BuffUiDef();
        buff->IBuff()->MakeDead(true);
        ReleaseBuff(server, buff);
    }
}

TEST_F(BuffTimeActionTest, TimeElapsedAsksTheOwnersTraitAndNeedsABuff)
{
    SetValue(Value::Duration0, 0.5f);
    BuffTimeAction& timeAction = AddTimeAction(BuffTimeActionType::OncePerUpdate, 0.0f, 0.0f, 0.0f);
    AddTimeElapsed(timeAction.actionGroup.constraint, Value::Duration0);
    auto& condition = static_cast<TimeElapsedConstraintAtomic&>(*timeAction.actionGroup.constraint.atomic);
    Entity* buff = CreateBuff("Test_BuffA", owner);
    EXPECT_FALSE(condition.Evaluate(ParamsAt(buff, 49), nullptr, nullptr));
    EXPECT_TRUE(condition.Evaluate(ParamsAt(buff, 50), nullptr, nullptr));
    // From here the time alone is not enough: the owner must have the trait as well. The same tick
    // 50 that passed above fails until the trait is added to the unit.
    condition.ownerConstrainingTrait = UnitTrait::Stunned;
    EXPECT_FALSE(condition.Evaluate(ParamsAt(buff, 50), nullptr, nullptr));
    owner->IUnit()->traits.AddDynamicTrait(UnitTrait::Stunned);
    EXPECT_TRUE(condition.Evaluate(ParamsAt(buff, 50), nullptr, nullptr));
    WorldActionParams noBuff = ParamsAt(buff, 50);
    // The rest of the params stays valid, so the report and the false result come from the missing
    // buff alone.
    noBuff.buff = nullptr;
    OutputCapture capture;
    EXPECT_FALSE(condition.Evaluate(noBuff, nullptr, nullptr));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"params.buff != NULL"});
    ReleaseBuff(server, buff);
}

TEST_F(BuffTimeActionTest, AllFiniteTimeActionsDoneComparesEachFiniteCount)
{
    AddTimeAction(BuffTimeActionType::Infinite, 0.0f, 1.0f, 0.0f);
    BuffTimeAction& finite = AddTimeAction(BuffTimeActionType::Finite, 0.0f, 1.0f, 2.0f);
    WorldActionConstraint done;
    done.SetType(WorldActionConstraintType::AllFiniteTimeActionsDone);
    int32_t runs = 0;
    AddAction(finite.actionGroup, [&runs](const WorldActionParams&) { ++runs; });
    Entity* buff = CreateBuff("Test_BuffA", owner);
    buff->IBuff()->Activate();
    buff->IBuff()->UpdateTimeActions();
    // The update at tick 0 made one of the two finite runs, so the condition does not hold yet. At
    // 1.5 seconds the total reaches 2 and it does. The infinite action has no last run and does
    // not hold the condition back.
    EXPECT_FALSE(done.Evaluate(ParamsAt(buff, 0), nullptr, nullptr));
    server.SetTick(150);
    buff->IBuff()->UpdateTimeActions();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(done.Evaluate(ParamsAt(buff, 150), nullptr, nullptr));
}

TEST_F(BuffTimeActionTest, TheBarFractionFollowsItsAlgorithm)
{
    SetValue(Value::Duration0, 4.0f);
    AddTimeElapsed(AddTimeAction(BuffTimeActionType::OncePerUpdate, 0.0f, 0.0f, 0.0f).actionGroup.constraint,
                   Value::Duration0);
    Entity* buff = CreateBuff("Test_BuffA", owner);
    buff->IBuff()->Activate();
    server.SetTick(100);
    // No bar is shown yet, so the fraction is 0 although the buff has a duration.
    EXPECT_EQ(buff->IBuff()->DurationBarFraction(), 0.0f);
    ShowBar("Test_BuffA", DurationBarAlgorithm::CalculateFromFinishConditions);
    // The fraction is the part that remains: 1 of 4 seconds has passed, which leaves 0.75. At 9
    // seconds the duration is long over and the result stays at 0 instead of going negative.
    EXPECT_FLOAT_EQ(buff->IBuff()->DurationBarFraction(), 0.75f);
    server.SetTick(900);
    EXPECT_EQ(buff->IBuff()->DurationBarFraction(), 0.0f);

    // The value comparison: the bar ends at the world time held in float value 1.
    ShowBar("Test_BuffA", DurationBarAlgorithm::WorldTimeBuffFloatValueComparison);
    BuffDef("Test_BuffA").ui.durationBarAlgorithmBuffFloatValueIndex = 1;
    BuffDef("Test_BuffA").ui.durationWorldTimeOffsetValue = Value::Duration0;
    // The bar ends at world time 10 and the clock stands at 9, so 1 second remains. Measured
    // against the full length of 4 from Duration0, that is 0.25.
    buff->IBuff()->SetBuffFloatValue(1, 10.0f);
    EXPECT_FLOAT_EQ(buff->IBuff()->DisplayedDuration(), 4.0f);
    EXPECT_FLOAT_EQ(buff->IBuff()->DurationBarFraction(), 0.25f);

    // A child follows its parent: empty without one, the parent's own bar when it shows one.
    AddAction(EventGroup("Test_BuffB", BuffActionTriggerEvent::OnParentBuffDead), [](const WorldActionParams&) {});
    ShowBar("Test_BuffB", DurationBarAlgorithm::CalculateFromParentFinishConditions);
    Entity* orphan = CreateBuff("Test_BuffB", owner);
    orphan->IBuff()->Activate();
    EXPECT_EQ(orphan->IBuff()->DurationBarFraction(), 0.0f);
    EXPECT_EQ(orphan->IBuff()->DisplayedDuration(), 0.0f);
    // Parent and child start at 8 seconds, so at tick 900 one of the parent's 4 seconds has
    // passed.
    server.SetTick(800);
    Entity* parent = CreateBuff("Test_BuffA", owner);
    Entity* child = CreateBuff("Test_BuffB", owner, nullptr, parent);
    parent->IBuff()->Activate();
    child->IBuff()->Activate();
    ShowBar("Test_BuffA", DurationBarAlgorithm::CalculateFromFinishConditions);
    server.SetTick(900);
    EXPECT_FLOAT_EQ(child->IBuff()->DurationBarFraction(), 0.75f);
    EXPECT_FLOAT_EQ(child->IBuff()->DisplayedDuration(), 4.0f);
    // Hiding the parent's own bar does not empty the child's, which still follows the parent's
    // duration.
    BuffDef("Test_BuffA").ui.durationBarVisibility = DurationBarVisibility::Never;
    EXPECT_FLOAT_EQ(child->IBuff()->DurationBarFraction(), 0.75f);

    // Without the source ability's item or cooldown, the last two bars are empty.
    for (DurationBarAlgorithm algorithm : {DurationBarAlgorithm::CalculateFromQuestRewardItemLifetime,
                                           DurationBarAlgorithm::CalculateFromSourceAbilityPassiveCooldown})
    {
        ShowBar("Test_BuffB", algorithm);
        EXPECT_EQ(child->IBuff()->DurationBarFraction(), 0.0f);
        EXPECT_EQ(child->IBuff()->DisplayedDuration(), 0.0f);
    }
}

TEST_F(BuffTimeActionTest, ThePassiveCooldownBarShowsItsSourceAbilitysCooldown)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    IAbility& strike = *unit->IUnit()->abilities.AbilityAt(1)->IAbility();
    IAbilityDef& def = AbilityDef("Test_Strike");
    def.activeAction.type = WorldActionType::AddBonusDamage;
    def.passiveAction.type = WorldActionType::AddBonusDamage;
    // The two cooldowns differ so that the results can be told apart: the displayed duration is
    // the active cooldown's 6, while the fraction moves at the pace of the passive cooldown's 4.
    def.valueTables[static_cast<int32_t>(Value::AbilityCooldown)].InitFixed(6.0f);
    def.valueTables[static_cast<int32_t>(Value::AbilityPassiveCooldown)].InitFixed(4.0f);
    def.activeCooldownTimeValue = Value::AbilityCooldown;
    def.passiveCooldownTimeValue = Value::AbilityPassiveCooldown;
    def.activeCooldownRateScalarType = AbilityCooldownRateScalarType::None;
    def.passiveCooldownRateScalarType = AbilityCooldownRateScalarType::None;
    strike.passiveCooldownProgress.progress = 0.25f;
    // Marks the progress of 0.25 as valid for this moment. Later reads add the time that has
    // passed since.
    strike.useState.lastTimeProgressUpdated = server.GetTimeSeconds();
    ShowBar("Test_BuffA", DurationBarAlgorithm::CalculateFromSourceAbilityPassiveCooldown);
    Entity* buff = server.Entities().CreateEntity(Def("Test_BuffA"), nullptr);
    // The setup is filled by hand so that it names the source ability, which this bar reads its
    // cooldown from. Init has to come before Activate.
    BuffSetup setup;
    setup.owner = unit;
    setup.sourceAbility = strike.ThisEntity();
    setup.proxySourceAbility = Proxy("Test_Strike");
    setup.level = 0;
    buff->IBuff()->Init(setup);
    buff->IBuff()->Activate();
    EXPECT_FLOAT_EQ(buff->IBuff()->DisplayedDuration(), 6.0f);
    EXPECT_FLOAT_EQ(buff->IBuff()->DurationBarFraction(), 0.75f);
    // One second of a 4 second cooldown adds 0.25 to the progress, so 0.5 remains. Nothing updated
    // the ability in between: the stored progress is still 0.25.
    server.SetTick(server.GetTick() + 100);
    EXPECT_FLOAT_EQ(buff->IBuff()->DurationBarFraction(), 0.5f) << "projected to now";
    def.activeAction.type = WorldActionType::Invalid;
    def.passiveAction.type = WorldActionType::Invalid;
}

TEST_F(BuffTimeActionTest, AFoundDurationOfZeroShowsAnEmptyBar)
{
    // There is no finite action to wait for, so the longest one is 0 seconds: a duration that is
    // found and yet zero. The fraction would divide by it, so the bar reports and returns 0.
    AddTimeAction(BuffTimeActionType::OncePerUpdate, 0.0f, 0.0f, 0.0f)
        .actionGroup.constraint.SetType(WorldActionConstraintType::AllFiniteTimeActionsDone);
    ShowBar("Test_BuffA", DurationBarAlgorithm::CalculateFromFinishConditions);
    Entity* buff = CreateBuff("Test_BuffA", owner);
    buff->IBuff()->Activate();
    const BuffDurationQuery query = buff->IBuff()->Duration();
    EXPECT_TRUE(query.found);
    EXPECT_EQ(query.duration, 0.0f);
    OutputCapture capture;
    EXPECT_EQ(buff->IBuff()->DurationBarFraction(), 0.0f);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"durationQuery.duration > 0.f"});
}
