/*
 * Pins down the arithmetic that world actions apply to a value, from the plain float functions up
 * to the stored record that picks among them. The operator decides the evaluate type, and the
 * evaluate type decides which function may run and which operand keys the record reads and
 * archives. The record tests put operands into an ability's value tables, point the params at that
 * ability and expect the same results as the direct calls. OutputCapture stands around the calls
 * that matter, so a test can demand silence or the exact assertion text. Random results are
 * predicted from a second stream in the same state, which also shows how many numbers were drawn.
 */
#include "Game/World/Action/WorldActionMathOperation.h"

#include "Core/Math/RandomStream.h"
#include "Game/World/Action/WorldActionInfoCardMathOperator.h"
#include "Game/World/Action/WorldActionInfoCardSection.h"
#include "Game/World/Action/WorldActionMathOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Op = WorldActionMathOperatorType;
using Value = WorldActionValueType;

// One row for the operators that need just x and an operand. The Negate row passes 4 as its
// operand and still expects -9, so a one-sided operator must not let the operand into its result.
struct NormalCase
{
    Op op;
    float x;
    float operand;
    float expected;
};

// The inputs are all exact in binary, so plain equality is enough and no tolerance hides a wrong
// rounding. Mod keeps the sign of x: -7.5 is -3 x 2 - 1.5, hence -1.5. Roof and Floor go towards
// positive and negative infinity rather than towards zero, so -1.25 becomes -1 and -2.
TEST(WorldActionMathOperationTest, NormalOperatorsAndTheirEdges)
{
    const NormalCase cases[] = {
        {Op::Add, 2.5f, 1.25f, 3.75f},
        {Op::Subtract, 2.5f, 1.25f, 1.25f},
        {Op::Multiply, 2.5f, -2.0f, -5.0f},
        {Op::Divide, 6.0f, 2.0f, 3.0f},
        {Op::Divide, 6.0f, 0.0f, 0.0f},
        // A negative divisor gives 0, not a negative quotient.
        {Op::Divide, 6.0f, -2.0f, 0.0f},
        {Op::Mod, 7.5f, 2.0f, 1.5f},
        {Op::Mod, -7.5f, 2.0f, -1.5f},
        {Op::Assign, 9.0f, 4.0f, 4.0f},
        {Op::Max, 9.0f, 4.0f, 9.0f},
        {Op::Min, 9.0f, 4.0f, 4.0f},
        {Op::Negate, 9.0f, 4.0f, -9.0f},
        {Op::Roof, 1.25f, 0.0f, 2.0f},
        {Op::Roof, -1.25f, 0.0f, -1.0f},
        {Op::Floor, 1.75f, 0.0f, 1.0f},
        {Op::Floor, -1.25f, 0.0f, -2.0f},
    };
    for (const NormalCase& each : cases)
    {
        SCOPED_TRACE(std::string(ToString(each.op)) + " " + std::to_string(each.x) + " " +
                     std::to_string(each.operand));
        // Built anew for every row, so a report is charged to the row that caused it. The check
        // below also makes division by 0 a silent case, unlike Mod by 0.
        OutputCapture capture;
        EXPECT_EQ(WorldActionMathOperator::Evaluate(each.op, each.x, each.operand), each.expected);
        EXPECT_TRUE(capture.IsClean());
    }
}

// A floating-point remainder by 0 is NaN, which would spread through every later step of a
// calculation. The result is 0 instead, and the assertion text shows that the caller is told about
// it.
TEST(WorldActionMathOperationTest, ModByZeroGivesZeroWithAReportInsteadOfNaN)
{
    OutputCapture capture;
    EXPECT_EQ(WorldActionMathOperator::Evaluate(Op::Mod, 7.0f, 0.0f), 0.0f);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"operand != 0.f"});
}

// Every function checks that the operator belongs to its own form before computing. The fallback
// differs by form: 0 for the normal and random ones, the value at min (5 here) for the lerp, and
// 1, a finished window, for the time percentage.
TEST(WorldActionMathOperationTest, EachFormRefusesTheOtherEvaluateTypesWithItsNeutralResult)
{
    RandomStream stream;
    // Copied before the calls, since the refused RandomInRange below must leave the stream exactly
    // where it was. A stray draw would shift the random numbers that follow it.
    const RandomStream untouched = stream;
    OutputCapture capture;
    EXPECT_EQ(WorldActionMathOperator::Evaluate(Op::ConstrainedLerp, 3.0f, 4.0f), 0.0f);
    EXPECT_EQ(WorldActionMathOperator::ConstrainedLerp(Op::Add, 5.0f, 9.0f, 0.0f, 1.0f, 0.5f), 5.0f);
    EXPECT_EQ(WorldActionMathOperator::WorldTimeOffsetPercentage(Op::Add, 5.0f, 2.0f, 6.0f), 1.0f);
    EXPECT_EQ(WorldActionMathOperator::RandomInRange(Op::Add, stream, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(stream.GetIy(), untouched.GetIy()) << "a refused RandomInRange draws nothing";
    // One entry per refused call, in call order. The time percentage has a joint condition; its
    // offset of 2 is positive, so here it is the operator type that fails it.
    EXPECT_EQ(capture.Asserts(),
              (std::vector<std::string>{
                  "GetEvaluateType(e) == EvaluateType::Normal",
                  "GetEvaluateType(e) == EvaluateType::ConstrainedLerp",
                  "GetEvaluateType(e) == EvaluateType::WorldTimeOffsetPercentage && timeOffset > 0.f",
                  "GetEvaluateType(e) == EvaluateType::RandomInRange",
              }));
}

TEST(WorldActionMathOperationTest, EvaluateTypes)
{
    // Walks the whole enum by number and relies on the normal operators filling the range from 0
    // to Floor. An operator added after Floor is expected to be RandomInRange unless it gets its
    // own branch here.
    for (int32_t value = 0; value < kWorldActionMathOperatorTypeCount; ++value)
    {
        const Op op = static_cast<Op>(value);
        const EvaluateType expected = value <= static_cast<int32_t>(Op::Floor) ? EvaluateType::Normal
                                      : op == Op::ConstrainedLerp              ? EvaluateType::ConstrainedLerp
                                      : op == Op::WorldTimeOffsetPercentage    ? EvaluateType::WorldTimeOffsetPercentage
                                                                               : EvaluateType::RandomInRange;
        EXPECT_EQ(WorldActionMathOperator::GetEvaluateType(op), expected) << ToString(op);
    }
    // Invalid is tried apart from the loop because it must also raise an assertion, which the
    // capture has to see alone.
    OutputCapture capture;
    EXPECT_EQ(WorldActionMathOperator::GetEvaluateType(Op::Invalid), EvaluateType::Invalid);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

// The values at the two ends stay at 10 and 30 in the test; a row varies just the constraints and
// x.
struct LerpCase
{
    float minConstraint;
    float maxConstraint;
    float x;
    float expected;
};

// Between the constraints the result is linear, outside them it is held at the nearer end. With
// both constraints at 4, an x of 4 sits on both bounds and the lower one wins, giving 10, while 5
// is already above and gives 30.
TEST(WorldActionMathOperationTest, ConstrainedLerpBounds)
{
    const LerpCase cases[] = {
        {2.0f, 6.0f, 1.0f, 10.0f},                            // below: the value at min
        {2.0f, 6.0f, 2.0f, 10.0f}, {2.0f, 6.0f, 3.0f, 15.0f}, // 10 + 20 x 1 / 4
        {2.0f, 6.0f, 6.0f, 30.0f}, {2.0f, 6.0f, 9.0f, 30.0f}, // above: the value at max
        {4.0f, 4.0f, 4.0f, 10.0f},                            // equal constraints never divide by 0
        {4.0f, 4.0f, 5.0f, 30.0f},
    };
    for (const LerpCase& each : cases)
    {
        SCOPED_TRACE(std::to_string(each.minConstraint) + " " + std::to_string(each.maxConstraint) + " " +
                     std::to_string(each.x));
        OutputCapture capture;
        EXPECT_EQ(WorldActionMathOperator::ConstrainedLerp(Op::ConstrainedLerp, 10.0f, 30.0f, each.minConstraint,
                                                           each.maxConstraint, each.x),
                  each.expected);
        EXPECT_TRUE(capture.IsClean());
    }
    // Constraints in the wrong order, 6 and 2, describe no range. The call reports that and falls
    // back to the value at min, although x = 4 lies between the two numbers.
    OutputCapture capture;
    EXPECT_EQ(WorldActionMathOperator::ConstrainedLerp(Op::ConstrainedLerp, 10.0f, 30.0f, 6.0f, 2.0f, 4.0f), 10.0f);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"maxConstraint >= minConstraint"});
}

TEST(WorldActionMathOperationTest, WorldTimeOffsetPercentageWindow)
{
    // A window of 4 seconds closing at 10.
    const auto at = [](float worldTime) {
        // The result is the share of the window that has passed: it opens at 10 - 4 = 6, so time 7
        // gives (7 - 6) / 4 = 0.25 and time 4 gives (4 - 6) / 4 = -0.5. Just the upper end is
        // capped; a caller has to expect negative results before the opening.
        return WorldActionMathOperator::WorldTimeOffsetPercentage(Op::WorldTimeOffsetPercentage, worldTime, 4.0f,
                                                                  10.0f);
    };
    EXPECT_EQ(at(4.0f), -0.5f) << "before the window opens the result is negative";
    EXPECT_EQ(at(6.0f), 0.0f);
    EXPECT_EQ(at(7.0f), 0.25f);
    EXPECT_EQ(at(10.0f), 1.0f);
    EXPECT_EQ(at(25.0f), 1.0f) << "capped at 1";
    // An offset of 0 would make the window's length a zero divisor. The operator is right this
    // time, so the other half of the joint condition fails, and the answer is again 1.
    OutputCapture capture;
    EXPECT_EQ(WorldActionMathOperator::WorldTimeOffsetPercentage(Op::WorldTimeOffsetPercentage, 7.0f, 0.0f, 10.0f),
              1.0f);
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

// Both streams are default constructed and so start in the same state. The number the twin draws
// is therefore the one the function used, and the value must be 2 + u x (6 - 2).
TEST(WorldActionMathOperationTest, RandomInRangeDrawsOncePerEvaluation)
{
    RandomStream stream;
    RandomStream twin;
    const float value = WorldActionMathOperator::RandomInRange(Op::RandomInRange, stream, 2.0f, 6.0f);
    const float u = twin.NextFloat();
    EXPECT_EQ(value, 2.0f + u * 4.0f);
    // Equal state after one draw each shows that the function drew once; the next number from both
    // confirms that they are still in step.
    EXPECT_EQ(stream.GetIy(), twin.GetIy());
    EXPECT_EQ(stream.NextFloat(), twin.NextFloat());
    OutputCapture capture;
    // A floor above the roof is reported. What comes back is left unchecked, so nothing should be
    // built on it from this test.
    WorldActionMathOperator::RandomInRange(Op::RandomInRange, stream, 6.0f, 2.0f);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"maxV >= minV"});
}

// Converting a float that does not fit into an integer is undefined in C++, so such input has to
// be caught first. NaN becomes 0 and values beyond the range go to the nearer limit.
TEST(WorldActionMathOperationTest, ToIntegerTruncatesAndCatchesWhatTheConversionCannotTake)
{
    OutputCapture capture;
    EXPECT_EQ(WorldActionMathOperator::ToInteger(2.9f), 2);
    EXPECT_EQ(WorldActionMathOperator::ToInteger(-2.9f), -2);
    // -2147483648 is exactly the lowest int32 and must pass without a report. Its positive
    // counterpart below is one more than the highest int32, which makes it the smallest float that
    // is too large.
    EXPECT_EQ(WorldActionMathOperator::ToInteger(-2147483648.0f), std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(WorldActionMathOperator::ToInteger(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(WorldActionMathOperator::ToInteger(2147483648.0f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(WorldActionMathOperator::ToInteger(-std::numeric_limits<float>::infinity()),
              std::numeric_limits<int32_t>::min());
    // One report for each of the three values that do not fit; the clean check above has already
    // cleared the first three conversions.
    EXPECT_EQ(capture.Asserts().size(), 3u);
}

// Info cards have an operator enum of their own, but division follows the same rule as above: a
// divisor of 0 or below gives 0 without dividing.
TEST(WorldActionMathOperationTest, InfoCardOperators)
{
    using Card = WorldActionInfoCardMathOperatorType;
    EXPECT_EQ(WorldActionInfoCardMathOperator::Evaluate(Card::Add, 3.0f, 2.0f), 5.0f);
    EXPECT_EQ(WorldActionInfoCardMathOperator::Evaluate(Card::Subtract, 3.0f, 2.0f), 1.0f);
    EXPECT_EQ(WorldActionInfoCardMathOperator::Evaluate(Card::Multiply, 3.0f, 2.0f), 6.0f);
    EXPECT_EQ(WorldActionInfoCardMathOperator::Evaluate(Card::Divide, 3.0f, 2.0f), 1.5f);
    EXPECT_EQ(WorldActionInfoCardMathOperator::Evaluate(Card::Divide, 3.0f, 0.0f), 0.0f);
    EXPECT_EQ(WorldActionInfoCardMathOperator::Evaluate(Card::Divide, 3.0f, -1.0f), 0.0f);
    OutputCapture capture;
    EXPECT_EQ(WorldActionInfoCardMathOperator::Evaluate(Card::Invalid, 3.0f, 2.0f), 0.0f);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

// The record reads its operands from the ability's tables, in key order.
class WorldActionMathOperationRecordTest : public testing::Test
{
protected:
    WorldActionMathOperationRecordTest()
    {
        // Four different numbers, so that reading the wrong key changes the result of the tests
        // below.
        ability.def.SetFixed(Value::Damage0, 10.0f);
        ability.def.SetFixed(Value::Damage1, 30.0f);
        ability.def.SetFixed(Value::Radius0, 2.0f);
        ability.def.SetFixed(Value::Radius1, 6.0f);
        // Just the proxy is set and the source ability stays null, which is enough for the value
        // lookup to fall back on the proxy.
        params.proxySourceAbility = &ability.proxy;
        params.time = 7.0f;
    }

    // Declared before the params, which keep a pointer into it, so it is destroyed after them.
    WorldActionAbility ability{"Ability_Lerp"};
    WorldActionParams params;
};

TEST_F(WorldActionMathOperationRecordTest, EvaluatesWithOperandsFromTheTables)
{
    // The same record serves all the operators in turn. Keys set for an earlier operator stay in
    // place, so the later results also show that an operator ignores keys that are not its own.
    WorldActionMathOperation operation;
    operation.operatorType = Op::Divide;
    operation.operandValue = Value::Radius0;
    EXPECT_EQ(operation.Evaluate(params, 9.0f, nullptr, nullptr), 4.5f);

    // The constraints come out of the tables as 2 and 6 and the values as 10 and 30, so x = 3
    // gives 10 + 20 x 1 / 4 = 15.
    operation.operatorType = Op::ConstrainedLerp;
    operation.valueAtMin = Value::Damage0;
    operation.valueAtMax = Value::Damage1;
    operation.minConstraintValue = Value::Radius0;
    operation.maxConstraintValue = Value::Radius1;
    EXPECT_EQ(operation.Evaluate(params, 3.0f, nullptr, nullptr), 15.0f);

    // The params' time, not x: a window of 2 seconds closing at 6 has passed at 7.
    operation.operatorType = Op::WorldTimeOffsetPercentage;
    operation.timeOffsetValue = Value::Radius0;
    operation.endTimeValue = Value::Radius1;
    EXPECT_EQ(operation.Evaluate(params, 100.0f, nullptr, nullptr), 1.0f);
    // Moving the end to 10 with the offset still 2 makes the window open at 8. At time 7 that is
    // (7 - 8) / 2 = -0.5, and the x of 100 again plays no part.
    operation.endTimeValue = Value::Damage0;
    EXPECT_EQ(operation.Evaluate(params, 100.0f, nullptr, nullptr), -0.5f);
}

// With neither a source ability nor a proxy, the operand lookup reports once and yields 0, so Add
// hands x back unchanged.
TEST_F(WorldActionMathOperationRecordTest, WithoutAnAbilityTheOperandsAreZero)
{
    WorldActionMathOperation operation;
    operation.operatorType = Op::Add;
    operation.operandValue = Value::Damage0;
    const WorldActionParams empty;
    OutputCapture capture;
    EXPECT_EQ(operation.Evaluate(empty, 5.0f, nullptr, nullptr), 5.0f);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"sourceAbility != NULL || proxySourceAbility != NULL"});
}

// Needed because the record draws its random number from the world in the params, not from a
// stream passed in.
class WorldActionMathOperationWorldTest : public FenUnitWorld
{
};

TEST_F(WorldActionMathOperationWorldTest, RandomInRangeDrawsOnceFromTheWorldsStream)
{
    WorldActionAbility ability{"Ability_Random"};
    ability.def.SetFixed(Value::Damage0, 10.0f);
    ability.def.SetFixed(Value::Damage1, 30.0f);
    WorldActionParams params;
    params.world = &world;
    params.proxySourceAbility = &ability.proxy;
    WorldActionMathOperation operation;
    operation.operatorType = Op::RandomInRange;
    operation.rangeFloorValue = Value::Damage0;
    operation.rangeRoofValue = Value::Damage1;
    // A copy taken before the evaluation, advanced by hand to foretell both the number drawn and
    // the state the world must end in. Taken afterwards, it would predict the following draw
    // instead.
    RandomStream expected = world.GetRandomStreamState();
    const float u = expected.NextFloat();
    float value = 0.0f;
    RunAsSimulation(world, [&] { value = operation.Evaluate(params, 99.0f, nullptr, nullptr); });
    // The tables give 10 and 30, hence a width of 20. The x of 99 must not show up in the result.
    EXPECT_EQ(value, 10.0f + u * 20.0f);
    EXPECT_EQ(world.GetRandomStreamState().GetIy(), expected.GetIy());
    EXPECT_EQ(world.GetRandomStreamState().GetSeed(), expected.GetSeed());
}

// Comparison handed to ExpectRoundTrip; it rests on the record's own equality operator.
bool SameOperation(const WorldActionMathOperation& a, const WorldActionMathOperation& b)
{
    return a == b;
}

TEST(WorldActionMathOperationTest, ReadsTheOperandKeysOfItsEvaluateType)
{
    // Writes a record that has nothing but its operator set and returns the labels found in the
    // text. The expected vectors fix the order of the keys as well as their presence.
    const auto keysOf = [](Op op) {
        WorldActionMathOperation operation;
        operation.operatorType = op;
        return TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, operation));
    };
    EXPECT_EQ(keysOf(Op::Negate), (std::vector<std::string>{"operatorType", "operandValue"}));
    EXPECT_EQ(keysOf(Op::ConstrainedLerp), (std::vector<std::string>{"operatorType", "valueAtMin", "valueAtMax",
                                                                     "minConstraintValue", "maxConstraintValue"}));
    EXPECT_EQ(keysOf(Op::WorldTimeOffsetPercentage),
              (std::vector<std::string>{"operatorType", "timeOffsetValue", "endTimeValue"}));
    EXPECT_EQ(keysOf(Op::RandomInRange),
              (std::vector<std::string>{"operatorType", "rangeFloorValue", "rangeRoofValue"}));

    // The lerp has the most operand keys. Each gets a different value, so two keys swapped between
    // writing and reading would break the comparison.
    WorldActionMathOperation lerp;
    lerp.operatorType = Op::ConstrainedLerp;
    lerp.valueAtMin = Value::Damage0;
    lerp.valueAtMax = Value::Damage1;
    lerp.minConstraintValue = Value::Radius0;
    lerp.maxConstraintValue = Value::Radius1;
    ExpectRoundTrip(lerp, SameOperation);
}

// The operator has to be read first, because it decides which keys follow. An unknown name leaves
// it Invalid, and the operand line then stays unread although its own value is a valid name.
TEST(WorldActionMathOperationTest, AnOperatorThatIsNoNameReadsNoOperand)
{
    WorldActionMathOperation operation;
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"operatorType \"Sum\"", "operandValue \"Damage0\""}), operation);
    EXPECT_EQ(operation.operatorType, Op::Invalid);
    EXPECT_EQ(operation.operandValue, Value::Invalid);
    EXPECT_EQ(result.errors, std::vector<std::string>{"Invalid Enum String found: Sum"});
    EXPECT_TRUE(result.asserts.empty()) << "bad data is the archive's report, not a failed assertion";
}

TEST(WorldActionMathOperationTest, InfoCardSectionsRoundTrip)
{
    WorldActionInfoCardSection section;
    section.description.SetId("Ability_Lerp_Description");
    section.sectionVisibleMinimumLevel = 2;
    // The three values get 0, 1 and 2 operator steps, so an empty nested list is covered along
    // with filled ones. The index also goes into the visible level, which makes entries that
    // changed places noticeable.
    for (int32_t i = 0; i < 3; ++i)
    {
        WorldActionInfoCardValue& value = section.infoCardValues.PushBack();
        value.valueType = Value::Damage0;
        value.valueFormat = FloatFormat::RoundOneDecimal;
        value.rawRatioFormat = FloatFormat::PercentageZeroDecimal;
        value.label.SetId("Damage");
        value.formatVisibleMinimumLevel = i;
        for (int32_t j = 0; j < i; ++j)
        {
            WorldActionInfoCardMathOperation& step = value.compoundOperators.PushBack();
            step.operatorType = WorldActionInfoCardMathOperatorType::Divide;
            step.operandValue = Value::Radius1;
        }
    }
    // Compares field by field through both nested lists. The ids are turned into strings so that
    // their text is compared. The counts are checked before the loops, which index both sides with
    // the count of the first.
    const auto same = [](const WorldActionInfoCardSection& a, const WorldActionInfoCardSection& b) {
        if (std::string(a.description.GetId()) != b.description.GetId() ||
            a.sectionVisibleMinimumLevel != b.sectionVisibleMinimumLevel ||
            a.infoCardValues.Count() != b.infoCardValues.Count())
            return false;
        for (int32_t i = 0; i < a.infoCardValues.Count(); ++i)
        {
            const WorldActionInfoCardValue& x = a.infoCardValues[i];
            const WorldActionInfoCardValue& y = b.infoCardValues[i];
            if (x.valueType != y.valueType || x.valueFormat != y.valueFormat || x.rawRatioFormat != y.rawRatioFormat ||
                x.calculatedRatioFormat != y.calculatedRatioFormat || std::string(x.label.GetId()) != y.label.GetId() ||
                x.formatVisibleMinimumLevel != y.formatVisibleMinimumLevel ||
                x.compoundOperators.Count() != y.compoundOperators.Count())
                return false;
            for (int32_t j = 0; j < x.compoundOperators.Count(); ++j)
            {
                if (!(x.compoundOperators[j] == y.compoundOperators[j]))
                    return false;
            }
        }
        return true;
    };
    ExpectRoundTrip(section, same);
}
}
