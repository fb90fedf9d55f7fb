/*
 * Checks how auto-cast conditions, their lists and the stance table are stored, copied, compared
 * and validated, without evaluating them. Most tests build a record in memory, write it as text or
 * binary and read it back, then compare labels, fields or the whole text. Inner conditions are
 * owned through pointers and form a tree, so several checks are about records created on demand
 * and about copies that share nothing with their source.
 */
#include "Game/Entity/Ability/AutoCastCondition.h"

#include "Game/Entity/Ability/AutoCastStanceTable.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Type = AutoCastConditionType;

// Sets the kind and leaves the other fields as built, so a test spells out just the fields it is
// about.
AutoCastCondition Condition(Type type)
{
    AutoCastCondition condition;
    condition.conditionType = type;
    return condition;
}

TEST(AutoCastConditionTest, StanceTablesRoundTripUnderTheStanceNames)
{
    AutoCastStanceTable table;
    // The table is an array with one entry per stance, indexed by the number of the enum value.
    AutoCastConditions& farm = table.stances[static_cast<int32_t>(AutoCastStance::FarmLane)];
    farm.casterConditions.conditions.PushBack(Condition(Type::SatisfiesFarmLaneLastHit));
    AutoCastCondition lowHealth = Condition(Type::HasHitPointsLessThanPercent);
    lowHealth.hitPointPercent = 0.25f;
    farm.targetConditions.conditions.PushBack(lowHealth);
    AutoCastCondition both = Condition(Type::And);
    // The inner conditions belong to their outer record. Adding "both" to a list further down
    // copies the whole tree, so the local and the list entry stay separate.
    both.conditionA = std::make_unique<AutoCastCondition>(Condition(Type::MustBeInCombat));
    both.conditionB = std::make_unique<AutoCastCondition>(Condition(Type::SatisfiesWorldActionConstraint));
    both.conditionB->worldActionConstraint.SetType(WorldActionConstraintType::IsSourceCriticalAttack);
    AutoCastConditions& retreat = table.stances[static_cast<int32_t>(AutoCastStance::Retreat)];
    retreat.casterConditions.conditions.PushBack(both);
    AutoCastCondition filter = Condition(Type::SatisfiesTargetFilter);
    filter.targetFilter = TargetFilterType::EnemyHeroesMinions;
    retreat.targetConditions.conditions.PushBack(filter);
    ExpectRoundTrip(table);

    // All eight stances are written, in this order, although just two of them were filled. A
    // stance added or moved changes this list.
    const std::vector<std::string> expected = {"NoneStanceConditions",     "KillHeroStanceConditions",
                                               "FarmLaneStanceConditions", "FallBackLaneStanceConditions",
                                               "PushLaneStanceConditions", "JungleStanceConditions",
                                               "RetreatStanceConditions",  "KillQuestMinionsStanceConditions"};
    EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, table)), expected);
}

TEST(AutoCastConditionTest, AConditionReadsOnlyTheFieldsOfItsKind)
{
    struct Case
    {
        Type type;
        std::vector<std::string> lines;
    };
    // Each text holds the kind followed by the keys that belong to it. Not stores its inner record
    // under the key "condition", while Or uses "conditionA" and "conditionB".
    const Case cases[] = {
        {Type::None, {"conditionType \"None\""}},
        {Type::MustBeInCombat, {"conditionType \"MustBeInCombat\""}},
        {Type::SatisfiesTargetFilter, {"conditionType \"SatisfiesTargetFilter\"", "targetFilter \"NeutralMinions\""}},
        {Type::HasHitPointsLessThanPercent, {"conditionType \"HasHitPointsLessThanPercent\"", "hitPointPercent 0.5"}},
        {Type::SatisfiesWorldActionConstraint,
         {"conditionType \"SatisfiesWorldActionConstraint\"", "worldActionConstraint",
          "\tconstraintType \"InDayState\""}},
        {Type::SatisfiesTargetConstraint,
         {"conditionType \"SatisfiesTargetConstraint\"", "targetConstraint", "\tconstraintType \"HasTraits\"",
          "\t\tincludeSuppression true", "\t\ttraitCount 1", "\t\ttrait \"Hero\""}},
        {Type::Not, {"conditionType \"Not\"", "condition", "\tconditionType \"SatisfiesFarmLaneHarass\""}},
        {Type::Or,
         {"conditionType \"Or\"", "conditionA", "\tconditionType \"None\"", "conditionB",
          "\tconditionType \"HasNearbyFriendliesInCombat\""}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        std::string text;
        for (const std::string& line : each.lines)
            text += line + "\r\n";
        AutoCastCondition condition;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, condition);
        EXPECT_TRUE(result.IsClean());
        EXPECT_TRUE(result.consumedAll);
        EXPECT_EQ(condition.conditionType, each.type);
        // Writing back must give the very same text; a key of another kind that slipped in would
        // show up here, which the checks on the read alone could not tell.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, condition), text);
    }
}

TEST(AutoCastConditionTest, AFourthConditionIsRefusedAndNoneIsKept)
{
    std::string text = "conditionCount 4\r\n";
    for (int i = 0; i < 4; ++i)
        text += "condition\r\n\tconditionType \"None\"\r\n";
    AutoCastConditionList list;
    list.conditions.PushBack(Condition(Type::MustBeInCombat));
    // The list is read back into itself while it already holds an entry. The count of 1 checked
    // further down shows that reading replaces the contents and does not append to them.
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, list), list);
    EXPECT_TRUE(result.IsClean());
    // Four are asked for and three fit. The refusal leaves the list as it was: the single
    // MustBeInCombat entry remains, and not even the first three of the four are taken.
    const RoundTrip::ReadResult refused = RoundTrip::Read(RoundTrip::Form::Text, text, list);
    EXPECT_EQ(refused.errors,
              std::vector<std::string>{"conditionCount exceeds the maximum allowed. 4 requested but only 3 allowed."});
    ASSERT_EQ(list.conditions.Count(), 1);
    EXPECT_EQ(list.conditions[0].conditionType, Type::MustBeInCombat);

    AutoCastConditionList empty;
    // An empty list still writes its count, with no entries after it.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, empty), "conditionCount 0\r\n");
}

TEST(AutoCastConditionTest, InnerRecordsAreCreatedWhenMissingAndCopiedWithTheirOwner)
{
    AutoCastCondition outer = Condition(Type::Not);
    // Written with a default inner record when it has none.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, outer),
              RoundTrip::Lines({"conditionType \"Not\"", "condition", "\tconditionType \"\""}));
    // Relies on the write above: the record started without an inner condition, and writing it has
    // created the one that is dereferenced here. Not keeps its inner record in conditionA.
    outer.conditionA->conditionType = Type::And;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, outer), outer);
    EXPECT_TRUE(result.IsClean());
    // Both halves of the inner And were never set by the test, so they exist because the record
    // was written and read. The test stops here if either is missing, since one is dereferenced
    // below.
    ASSERT_NE(outer.conditionA->conditionA, nullptr);
    ASSERT_NE(outer.conditionA->conditionB, nullptr);

    AutoCastCondition copy = outer;
    EXPECT_TRUE(copy == outer);
    EXPECT_NE(copy.conditionA.get(), outer.conditionA.get());
    // The change is two levels down in the copy. Were any record on the way shared, both trees
    // would change together and still compare equal.
    copy.conditionA->conditionB->conditionType = Type::MustBeInCombat;
    EXPECT_FALSE(copy == outer);
}

TEST(AutoCastConditionTest, TheConstraintKindsValidateTheirAtomics)
{
    // Must come before the ability: locals are destroyed in reverse order, so the ability goes
    // first and the systems outlive it.
    ScopedEntitySystems entitySystems;
    WorldActionAbility owner("Owner");
    AutoCastCondition condition = Condition(Type::Or);
    // No type is given to its world action constraint, which is what the first report below is
    // about.
    condition.conditionA = std::make_unique<AutoCastCondition>(Condition(Type::SatisfiesWorldActionConstraint));
    condition.conditionB = std::make_unique<AutoCastCondition>(Condition(Type::SatisfiesTargetConstraint));
    TargetConstraint& abilityContext = condition.conditionB->targetConstraint;
    abilityContext.constraintType = TargetConstraintType::HasUnitAbilityWithContext;
    abilityContext.hasUnitAbilityWithContext.context = AbilityContext::Emote;
    OutputCapture capture;
    // Validation is started on the outer Or and reaches both halves, A before B. The missing
    // atomic is reported first, then the Emote context, as just Attack and Special are accepted
    // there.
    condition.Validate(owner.def);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"atomic != NULL", "context == AbilityContext::Attack || "
                                                                             "context == AbilityContext::Special"}));

    // Copies and comparisons see the target constraint's fields.
    AutoCastCondition copy = *condition.conditionB;
    EXPECT_TRUE(copy == *condition.conditionB);
    // Changes one field deep inside the target constraint, with the kinds left equal, so the
    // comparison has to look past the condition's own type.
    copy.targetConstraint.hasUnitAbilityWithContext.context = AbilityContext::Attack;
    EXPECT_FALSE(copy == *condition.conditionB);
}

TEST(AutoCastConditionTest, StanceNames)
{
    EXPECT_STREQ(ToString(AutoCastStance::KillQuestMinions), "KillQuestMinions");
    EXPECT_EQ(FromString<AutoCastStance>("FallBackLane"), AutoCastStance::FallBackLane);
    // Starts after the valid lookups, so the three reports below belong to the three bad ones.
    OutputCapture capture;
    EXPECT_EQ(ToString(AutoCastStance::Invalid), nullptr);
    // Eight is the first number past the last stance, as the stances run from 0 to 7.
    EXPECT_EQ(ToString(static_cast<AutoCastStance>(8)), nullptr);
    AutoCastStanceTable table;
    EXPECT_EQ(table.GetConditions(AutoCastStance::Invalid), nullptr);
    // The first two come from the name lookups, the last from the index check of the table. All
    // three calls return null after reporting.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false", "IsIndexValid(i)"}));
}
} // namespace
