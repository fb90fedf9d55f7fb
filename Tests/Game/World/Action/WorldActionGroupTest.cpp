/*
 * Exercises a group of world actions through its execution, serialization, queries and validation.
 * The fixture builds a fresh group for each test, and a helper fills it with stub actions whose
 * results are preset and whose runs are counted. Tests then set the group's own constraint, call
 * into the group with shared params, and compare the merged result with the run counts.
 * Serialization and validation tests build their actions directly instead, since they need no stub
 * results. The group constraint must be set before executing, because a group left at its default
 * runs nothing.
 */
#include "Game/World/Action/WorldActionGroup.h"

#include "Game/World/Action/Constraint/WorldActionValueComparisonConstraintAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TestWorldActionAtomic.h"
#include "Support/WorldActionAbility.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using WorldActionGroupKind = WorldActionType;
using Constraint = WorldActionConstraintType;

class WorldActionGroupTest : public testing::Test
{
protected:
    // Returns a raw pointer into an action that the group owns once it is pushed. Moving the
    // unique_ptr does not relocate the WorldAction, so tests can go on reading executeCount or
    // changing answers while the action stays in the group.
    TestWorldActionAtomic* Add(WorldActionGroupKind kind, Constraint constraint, Entity* createdBuff = nullptr,
                               float bonus = 0.0f)
    {
        auto action = std::make_unique<WorldAction>();
        TestWorldActionAtomic* atomic = MakeTestAction(*action, kind, constraint);
        atomic->result.createdBuff = createdBuff;
        atomic->result.addedDamageBeforeCriticalStrike = bonus;
        // Twice the bonus, so the two float fields have different sums and a merge that mixed them
        // up would fail: bonuses 1, 2 and 4 give 7 here and 14 there.
        atomic->result.damagePrevented = bonus * 2.0f;
        group.actions.PushBack() = std::move(action);
        return atomic;
    }

    // Declared first so that it is constructed before the abilities, group and params below and
    // destroyed after them.
    ScopedEntitySystems entitySystems;
    WorldActionAbility buffA{"BuffA"};
    WorldActionAbility buffB{"BuffB"};
    WorldActionGroup group;
    WorldActionParams params;
};

TEST_F(WorldActionGroupTest, AGroupNeverReadOrWhoseConstraintFailsRunsNothing)
{
    TestWorldActionAtomic* atomic = Add(WorldActionGroupKind::AddBonusDamage, Constraint::None, nullptr, 3.0f);
    // The action itself is unconditional, so the zero comes from the group's constraint, whose
    // type has not been set yet.
    EXPECT_EQ(group.Execute(params).addedDamageBeforeCriticalStrike, 0.0f);
    group.constraint.SetType(Constraint::IsSourceCriticalAttack);
    EXPECT_EQ(group.Execute(params).addedDamageBeforeCriticalStrike, 0.0f);
    EXPECT_EQ(atomic->executeCount, 0);

    // The same group now passes. A count of 1 after three Execute calls shows that the two earlier
    // calls never reached the action.
    params.isSourceCriticalAttack = true;
    EXPECT_EQ(group.Execute(params).addedDamageBeforeCriticalStrike, 3.0f);
    EXPECT_EQ(atomic->executeCount, 1);
}

TEST_F(WorldActionGroupTest, EveryActionWhoseConstraintHoldsRunsAndTheResultsMerge)
{
    group.constraint.SetType(Constraint::None);
    TestWorldActionAtomic* first = Add(WorldActionGroupKind::AddBonusDamage, Constraint::None, nullptr, 1.0f);
    // Skipped because params.isSourceCriticalAttack is not set. Had it run, the bonus sum would be
    // 17 instead of 7 and buffA would be the first created buff.
    TestWorldActionAtomic* failing =
        Add(WorldActionGroupKind::AddBonusDamage, Constraint::IsSourceCriticalAttack, &buffA.proxy, 10.0f);
    TestWorldActionAtomic* third = Add(WorldActionGroupKind::AddBonusDamage, Constraint::None, &buffB.proxy, 2.0f);
    // Creates buffA after the third action created buffB, so the merge must keep the earlier buff
    // rather than overwrite it with the latest.
    TestWorldActionAtomic* fourth = Add(WorldActionGroupKind::AddBonusDamage, Constraint::None, &buffA.proxy, 4.0f);

    const WorldActionResult result = group.Execute(params);
    EXPECT_EQ(first->executeCount, 1);
    EXPECT_EQ(failing->executeCount, 0);
    EXPECT_EQ(third->executeCount, 1);
    EXPECT_EQ(fourth->executeCount, 1);
    // The first buff created in action order; the floats summed.
    EXPECT_EQ(result.createdBuff, &buffB.proxy);
    EXPECT_EQ(result.addedDamageBeforeCriticalStrike, 7.0f);
    EXPECT_EQ(result.damagePrevented, 14.0f);
    EXPECT_EQ(result.damageAbsorbed, 0.0f);
}

TEST_F(WorldActionGroupTest, AnEighthActionIsReportedAndDropped)
{
    // The declared count is one more than the group can hold, and eight matching action blocks
    // follow it.
    std::vector<std::string> lines = {"constraintType \"None\"", "actionCount 8"};
    for (int i = 0; i < 8; ++i)
    {
        lines.push_back("action");
        lines.push_back("\tconstraintType \"None\"");
        lines.push_back("\tactionType \"\"");
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, group);
    // One failed capacity check for eight actions means the first seven fitted. The overflow is an
    // assert rather than a read error, and the surplus action's text is still consumed, so
    // whatever follows it in a stream would stay aligned.
    EXPECT_EQ(result.asserts, std::vector<std::string>{"CanPushBack()"});
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(result.consumedAll);
    EXPECT_EQ(group.actions.Count(), MaxWorldActionGroupActionCount);

    // Reading again replaces the actions.
    const RoundTrip::ReadResult again =
        RoundTrip::Read(RoundTrip::Form::Text, "constraintType \"None\"\r\nactionCount 0\r\n", group);
    EXPECT_TRUE(again.IsClean());
    EXPECT_EQ(group.actions.Count(), 0);
}

TEST_F(WorldActionGroupTest, RoundTripsWithItsConstraintAndActions)
{
    group.constraint.SetType(Constraint::IsSourceCriticalAttack);
    for (Constraint constraint : {Constraint::None, Constraint::InDayState})
    {
        // No action type is set, which is why both actions are expected to write an empty
        // actionType.
        auto action = std::make_unique<WorldAction>();
        action->constraint.SetType(constraint);
        group.actions.PushBack() = std::move(action);
    }
    ExpectRoundTrip(group);
    // The form data has always been written in.
    ExpectWrittenForms(group,
                       {"constraintType \"IsSourceCriticalAttack\"", "actionCount 2", "action",
                        "\tconstraintType \"None\"", "\tactionType \"\"", "action", "\tconstraintType \"InDayState\"",
                        "\tactionType \"\""},
                       "160000004973536f75726365437269746963616c41747461636b02000000040000004e6f6e650000"
                       "00000a000000496e446179537461746500000000");
}

TEST_F(WorldActionGroupTest, KindsAndChildCountDependencies)
{
    group.constraint.SetType(Constraint::None);
    Add(WorldActionGroupKind::MakeChildBuffDead, Constraint::None);
    EXPECT_TRUE(group.HasActionOfType(WorldActionGroupKind::MakeChildBuffDead));
    EXPECT_FALSE(group.HasActionOfType(WorldActionGroupKind::ChangeBuffFloatValueOfParentBuff));

    WorldActionAbility ability("Ability");
    ability.def.Table(WorldActionValueType::Damage0).isValid = true;
    ability.def.Table(WorldActionValueType::Damage0).transformType =
        WorldActionValueTransformType::BuffPendingChildBuffCount;
    params.proxySourceAbility = &ability.proxy;
    // The ability's Damage0 already depends on the pending child buff count, but no action in the
    // group refers to Damage0 yet, so the group has no dependency.
    EXPECT_FALSE(group.DependsOnChildBuffCount(params));

    WorldAction& action = *group.actions[0];
    action.constraint.SetType(Constraint::WorldActionValueComparison);
    // The cast is valid only because SetType has just selected the value comparison constraint;
    // changing that type means changing this cast too.
    auto& comparison = static_cast<WorldActionValueComparisonConstraintAtomic&>(*action.constraint.atomic);
    comparison.secondValue = WorldActionValueType::Damage0;
    EXPECT_TRUE(group.DependsOnChildBuffCount(params));
}

TEST_F(WorldActionGroupTest, PropertyQueriesStopAtTheFirstAnswerAndCollectAppliedBuffs)
{
    group.constraint.SetType(Constraint::None);
    // Placed ahead of the action that answers Range, so the query passes over it first and must
    // record its applied buff before stopping.
    TestWorldActionAtomic* applier = Add(WorldActionGroupKind::ApplyEntityTargetedBuffToSelf, Constraint::None);
    applier->answeredProperty = WorldActionProperty::AppliedBuff;
    applier->answerEntity = &buffA.proxy;
    TestWorldActionAtomic* ranged = Add(WorldActionGroupKind::AddBonusDamage, Constraint::None);
    ranged->answeredProperty = WorldActionProperty::Range;
    ranged->answerValue = WorldActionValueType::Range1;

    WorldActionGroup::PendingBuffs pending;
    WorldActionPropertyQuery query;
    EXPECT_TRUE(group.QueryProperty(pending, query, WorldActionProperty::Range, nullptr));
    EXPECT_EQ(query.value, WorldActionValueType::Range1);
    ASSERT_EQ(pending.Count(), 1);
    EXPECT_EQ(pending[0], &buffA.proxy);

    WorldActionGroup::PendingBuffs none;
    WorldActionPropertyQuery radius;
    // Neither action answers Radius, so the search runs through the whole group and reports
    // failure.
    EXPECT_FALSE(group.QueryProperty(none, radius, WorldActionProperty::Radius, nullptr));
}

TEST_F(WorldActionGroupTest, TwoUnconditionalBuffEffectsAreReportedOnce)
{
    WorldActionAbility owner("Owner");
    // Sets the type field directly and attaches no stub, so validation has to recognise these
    // actions by type and constraint alone.
    const auto addEffect = [this](Constraint constraint) {
        auto action = std::make_unique<WorldAction>();
        action->constraint.SetType(constraint);
        action->type = WorldActionGroupKind::PlayBuffEffect;
        group.actions.PushBack() = std::move(action);
    };
    addEffect(Constraint::None);
    addEffect(Constraint::InDayState);
    {
        // One unconditional effect plus one limited by InDayState is accepted: conditional effects
        // do not count toward the limit. The inner scope ends this capture before the next one
        // starts.
        OutputCapture capture;
        group.Validate(owner.def);
        EXPECT_TRUE(capture.Prints().empty());
    }
    addEffect(Constraint::None);
    addEffect(Constraint::None);
    OutputCapture capture;
    group.Validate(owner.def);
    // Three unconditional effects are present by now, yet a single line is expected, so the
    // message is printed once per group and not for each surplus action.
    EXPECT_EQ(capture.Prints(),
              std::vector<std::string>{"Owner has too many PlayBuffEffect actions with constrainType::None\n"});
}
} // namespace
