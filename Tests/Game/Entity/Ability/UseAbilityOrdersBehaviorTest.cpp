/*
 * Exercises the records that say whether move and attack orders are preserved, from three sides:
 * shipped data read through a whole section, hand-written text read into one behavior, and flags
 * set directly for validation. The flags form a tree: hasConditions comes first, then the kind of
 * condition, then the filters that belong to it. RoundTrip does the reading and writing, while
 * OutputCapture collects the asserts that validation raises.
 */
#include "Game/Entity/Ability/UseAbilityOrdersBehavior.h"

#include "Game/World/Const/UseAbilityOrdersBehaviorConstData.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The shipped section's body: what follows its byte-order mark and header.
std::string ShippedSectionBody()
{
    // Binary mode matters because the header compared below spells out its carriage returns; a
    // read that translated line ends would not match it.
    std::ifstream stream(std::string(TestPaths::DataDir()) + "/WorldConst/useAbilityOrdersBehavior.worldConst",
                         std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The escape \xBF ends at the T only because T is no hex digit; a letter from A to F there
    // would be swallowed into it.
    const std::string header = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An unreadable file and a wrong header both end as an empty string, which leaves the caller
    // one failure to check.
    return text.rfind(header, 0) == 0 ? text.substr(header.size()) : std::string();
}

const UseAbilityOrdersBehavior& Of(const UseAbilityOrdersBehaviorConstData& section, UseAbilityOrdersBehaviorType type)
{
    // FindBehavior gives null for Invalid, so the type must be one the section holds. The result
    // points into the section and must not outlive it.
    return *section.FindBehavior(type);
}
} // namespace

TEST(UseAbilityOrdersBehaviorTest, TheShippedSectionHoldsOneValidBehaviorPerType)
{
    UseAbilityOrdersBehaviorConstData section;
    const std::string body = ShippedSectionBody();
    ASSERT_FALSE(body.empty());
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, body, section);
    EXPECT_TRUE(read.IsClean());
    EXPECT_TRUE(read.consumedAll);
    // Writing back what was read must reproduce the same bytes, so a dropped key, a changed order
    // or another number format would show up here.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, section), body);

    OutputCapture capture;
    for (int32_t i = 0; i < kUseAbilityOrdersBehaviorTypeCount; ++i)
    {
        SCOPED_TRACE(ToString(static_cast<UseAbilityOrdersBehaviorType>(i)));
        // A behavior's index in the array is the numeric value of its type, so the trace name
        // above fits the entry tested.
        const UseAbilityOrdersBehavior& behavior = section.behaviors[i];
        EXPECT_TRUE(behavior.Validate());
        ExpectRoundTrip(behavior);
    }
    EXPECT_TRUE(capture.Asserts().empty());

    // One of each shape: plain, by side, by attack target, by point and by dash.
    EXPECT_FALSE(Of(section, UseAbilityOrdersBehaviorType::Default).hasConditions);
    EXPECT_TRUE(Of(section, UseAbilityOrdersBehaviorType::EntityTargetted).hasEnemyFriendlyTargetConditions);
    EXPECT_TRUE(Of(section, UseAbilityOrdersBehaviorType::DashEntityTargetted).hasAttackTargetConditions);
    EXPECT_TRUE(Of(section, UseAbilityOrdersBehaviorType::PointTargetted).hasPointTargetConditions);
    EXPECT_TRUE(Of(section, UseAbilityOrdersBehaviorType::DashLine).hasDashConditions);
    // The filter's arguments are preserveMoveOrder and then preserveAttackOrder, so this one keeps
    // the move order and gives up the attack order.
    EXPECT_EQ(Of(section, UseAbilityOrdersBehaviorType::DashLine).dashInMoveDirection, OrderStopFilter(true, false));
    EXPECT_EQ(section.FindBehavior(UseAbilityOrdersBehaviorType::Invalid), nullptr);
}

TEST(UseAbilityOrdersBehaviorTest, ReadingTakesOnlyTheKeysItsFlagsOpen)
{
    UseAbilityOrdersBehavior plain;
    // With hasConditions false the reader takes the noConditions block and stops. The last line is
    // there to be left over: consumedAll turns false and hasEntityTargetConditions keeps its
    // default, yet the read still counts as clean.
    const std::string plainText = RoundTrip::Lines({"hasConditions false", "noConditions", "\tpreserveMoveOrder true",
                                                    "\tpreserveAttackOrder false", "hasEntityTargetConditions true"});
    const RoundTrip::ReadResult plainRead = RoundTrip::Read(RoundTrip::Form::Text, plainText, plain);
    EXPECT_TRUE(plainRead.IsClean());
    EXPECT_FALSE(plainRead.consumedAll) << "nothing follows noConditions";
    EXPECT_FALSE(plain.hasEntityTargetConditions);
    EXPECT_EQ(plain.noConditions, OrderStopFilter(true, false));

    UseAbilityOrdersBehavior point;
    // A false flag is followed at once by the next flag, a true one by its own filter blocks. Here
    // the entity flag opens nothing and the point flag opens two blocks.
    const std::string pointText = RoundTrip::Lines(
        {"hasConditions true", "hasEntityTargetConditions false", "hasPointTargetConditions true", "pointTargetInRange",
         "\tpreserveMoveOrder false", "\tpreserveAttackOrder true", "pointTargetNotInRange", "\tpreserveMoveOrder true",
         "\tpreserveAttackOrder true", "hasDashConditions false"});
    const RoundTrip::ReadResult pointRead = RoundTrip::Read(RoundTrip::Form::Text, pointText, point);
    EXPECT_TRUE(pointRead.IsClean());
    EXPECT_TRUE(pointRead.consumedAll);
    EXPECT_EQ(point.pointTargetInRange, OrderStopFilter(false, true));
    EXPECT_EQ(point.pointTargetNotInRange, OrderStopFilter(true, true));
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, point), pointText);
}

TEST(UseAbilityOrdersBehaviorTest, ValidationWantsExactlyOneKindOfCondition)
{
    struct Case
    {
        const char* name;
        std::function<void(UseAbilityOrdersBehavior&)> set;
        // Text of the single assert that Validate should raise, or null for a valid behavior.
        const char* assertText;
    };
    const std::vector<Case> cases = {
        {"no conditions", [](UseAbilityOrdersBehavior&) {}, nullptr},
        {"flags without conditions", [](UseAbilityOrdersBehavior& b) { b.hasDashConditions = true; },
         "!hasEntityTargetConditions && !hasPointTargetConditions && !hasDashConditions"},
        {"entity by side",
         [](UseAbilityOrdersBehavior& b) {
             b.hasConditions = b.hasEntityTargetConditions = b.hasEnemyFriendlyTargetConditions = true;
         },
         nullptr},
        {"entity and point",
         [](UseAbilityOrdersBehavior& b) {
             // The entity kind is complete with one sub-kind set, so the point flag added next is
             // all that makes this case invalid.
             b.hasConditions = b.hasEntityTargetConditions = b.hasAttackTargetConditions = true;
             b.hasPointTargetConditions = true;
         },
         "!hasPointTargetConditions && !hasDashConditions"},
        {"entity by side and by attack target",
         [](UseAbilityOrdersBehavior& b) {
             b.hasConditions = b.hasEntityTargetConditions = true;
             b.hasEnemyFriendlyTargetConditions = b.hasAttackTargetConditions = true;
         },
         "!hasAttackTargetConditions"},
        {"point", [](UseAbilityOrdersBehavior& b) { b.hasConditions = b.hasPointTargetConditions = true; }, nullptr},
        {"point and dash",
         [](UseAbilityOrdersBehavior& b) { b.hasConditions = b.hasPointTargetConditions = b.hasDashConditions = true; },
         "!hasEntityTargetConditions && !hasDashConditions"},
        {"dash", [](UseAbilityOrdersBehavior& b) { b.hasConditions = b.hasDashConditions = true; }, nullptr},
        {"conditions of no kind", [](UseAbilityOrdersBehavior& b) { b.hasConditions = true; }, "false"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Each case starts from a default behavior, so only the flags set by its own lambda count.
        UseAbilityOrdersBehavior behavior;
        each.set(behavior);
        OutputCapture capture;
        EXPECT_EQ(behavior.Validate(), each.assertText == nullptr);
        // Comparing whole vectors also proves that a failing behavior raises exactly one assert,
        // and a valid one none.
        EXPECT_EQ(capture.Asserts(),
                  each.assertText == nullptr ? std::vector<std::string>() : std::vector<std::string>{each.assertText});
    }
}
