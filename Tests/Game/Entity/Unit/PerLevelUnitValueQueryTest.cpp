/*
 * Checks how PerLevelUnitValueQuery turns a base value, a gain per level and a set of additive,
 * scalar and reduction terms into one number, and how caps then bend it. A table of cases fills a
 * fresh query, computes the uncapped value, passes that to ApplyCaps and compares the bonus as
 * well. The tests after it cover the sign of a zero result, the interface terms, both cap kinds at
 * once, the setters that read indexed values, the archive form and the checksum. Results are
 * compared exactly, so a change of rounding or of the order of operations can fail a case.
 */
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"

#include "Core/Type/Checksum.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// One row of the table: fill changes a query that starts from its defaults, and the three numbers
// are what it must then give. The bonus is the capped value less the levelled base, so it goes
// negative when reductions or caps eat into the base.
struct ValueCase
{
    const char* name;
    std::function<void(PerLevelUnitValueQuery&)> fill;
    float uncapped;
    float capped;
    float bonus;
};

// Levels count from 0 and level 0 already carries one gain, so the levelled value is base +
// perLevel x (level + 1): 100, 10 and level 4 give 100 + 10 x 5 = 150.
void Levelled(PerLevelUnitValueQuery& query, float base, float perLevel, int32_t level)
{
    query.baseValue = base;
    query.perLevelValue = perLevel;
    query.level = level;
}

// With these numbers a value above 400 keeps half of its excess over 400, a value above 300 and up
// to 400 keeps 0.8 of its excess over 300, and a value below 100 is pulled halfway back up to 100.
void ExampleSoftCaps(PerLevelUnitValueQuery& query)
{
    query.SetSoftCaps(400.0f, 0.5f, 400.0f, 300.0f, 0.8f, 100.0f, 0.5f);
}
}

TEST(PerLevelUnitValueQueryTest, ValuesFollowTheFormulaToTheBit)
{
    const std::vector<ValueCase> cases = {
        {"all zero", [](PerLevelUnitValueQuery&) {}, 0.0f, 0.0f, 0.0f},
        {"level 0 already gains one level", [](PerLevelUnitValueQuery& q) { Levelled(q, 100.0f, 10.0f, 0); }, 110.0f,
         110.0f, 0.0f},
        {"level 4", [](PerLevelUnitValueQuery& q) { Levelled(q, 100.0f, 10.0f, 4); }, 150.0f, 150.0f, 0.0f},
        {"additive terms are summed in double precision",
         [](PerLevelUnitValueQuery& q) {
             // 16777216 is 2^24, where a float can no longer hold the next odd number. Adding 1
             // twice in float would round back to 16777216 each time; a double sum reaches
             // 16777218, which a float can hold.
             Levelled(q, 16777216.0f, 0.0f, 0);
             q.additiveFromUnitAttributes = 1.0f;
             q.additiveFromDynamicBuffs = 1.0f;
         },
         16777218.0f, 16777218.0f, 2.0f},
        {"positive scalar multiplies",
         [](PerLevelUnitValueQuery& q) {
             // The scalars add up before they multiply, and the player's additive joins the base
             // first: (100 + 20) x (1 + 0.25 + 0.25) = 180.
             Levelled(q, 100.0f, 0.0f, 0);
             q.scalarFromUnitAttributes = 0.25f;
             q.scalarFromDynamicBuffs = 0.25f;
             q.additiveFromPlayerAttributes = 20.0f;
         },
         180.0f, 180.0f, 80.0f},
        {"a scalar summing to -1 halves",
         [](PerLevelUnitValueQuery& q) {
             // A negative scalar sum s divides by 1 - s instead of multiplying by 1 + s, which
             // would give 0 here: 0.5 - 1.5 = -1, so 100 / 2 = 50.
             Levelled(q, 100.0f, 0.0f, 0);
             q.scalarFromUnitAttributes = 0.5f;
             q.scalarFromDynamicBuffs = -1.5f;
         },
         50.0f, 50.0f, -50.0f},
        {"a scalar of -3 quarters",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 100.0f, 0.0f, 0);
             q.scalarFromDynamicBuffs = -3.0f;
         },
         25.0f, 25.0f, -75.0f},
        {"reductions",
         [](PerLevelUnitValueQuery& q) {
             // The flat reduction comes off before the scalar one: (100 - 20) x (1 - 0.25) = 60,
             // where the other order would give 55.
             Levelled(q, 100.0f, 0.0f, 0);
             q.additiveReductionFromUnitAttributes = 20.0f;
             q.scalarReductionFromUnitAttributes = 0.25f;
         },
         60.0f, 60.0f, -40.0f},
        {"half the reductions cancelled",
         [](PerLevelUnitValueQuery& q) {
             // The anti-reduction scales both kinds of reduction by 1 - 0.5, so 20 becomes 10 and
             // 0.2 becomes 0.1: 90 x 0.9 = 81.
             Levelled(q, 100.0f, 0.0f, 0);
             q.additiveReductionFromUnitAttributes = 20.0f;
             q.scalarReductionFromUnitAttributes = 0.2f;
             q.antiReductionScalarFromUnitAttributes = 0.5f;
         },
         81.0f, 81.0f, -19.0f},
        {"an anti-reduction above 1 cancels no more than all",
         [](PerLevelUnitValueQuery& q) {
             // The factor 1 - 2 would be -1 and turn the reductions into gains; it stops at 0, so
             // the value stays at 100.
             Levelled(q, 100.0f, 0.0f, 0);
             q.additiveReductionFromUnitAttributes = 30.0f;
             q.scalarReductionFromUnitAttributes = 0.5f;
             q.antiReductionScalarFromUnitAttributes = 2.0f;
         },
         100.0f, 100.0f, 0.0f},
        {"a negative anti-reduction strengthens the reductions",
         [](PerLevelUnitValueQuery& q) {
             // The factor is 1 - (-1) = 2, so the reduction of 10 takes 20.
             Levelled(q, 100.0f, 0.0f, 0);
             q.additiveReductionFromUnitAttributes = 10.0f;
             q.antiReductionScalarFromUnitAttributes = -1.0f;
         },
         80.0f, 80.0f, -20.0f},
        {"a multiplier below 0 becomes 0",
         [](PerLevelUnitValueQuery& q) {
             // 1 - 1.5 is clamped to 0, otherwise 110 would become -55. The bonus then loses the
             // whole levelled value, gain included.
             Levelled(q, 100.0f, 10.0f, 0);
             q.scalarReductionFromUnitAttributes = 1.5f;
         },
         0.0f, 0.0f, -110.0f},
        {"the UI terms do not touch the plain value",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 100.0f, 0.0f, 0);
             q.additiveValueFromUnitAttributesForUI = 10.0f;
             q.scalarReductionValueFromUnitAttributesForUI = 0.5f;
         },
         100.0f, 100.0f, 0.0f},
        {"soft cap high",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 500.0f, 0.0f, 0);
             ExampleSoftCaps(q);
         },
         500.0f, 450.0f, -50.0f},
        {"soft cap low",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 350.0f, 0.0f, 0);
             ExampleSoftCaps(q);
         },
         350.0f, 340.0f, -10.0f},
        {"soft cap at the high threshold takes the low branch",
         [](PerLevelUnitValueQuery& q) {
             // The high branch needs a value above its threshold. At exactly 400 the result is 300
             // + 100 x 0.8 = 380, while the high branch starts from 400, so the curve jumps here.
             Levelled(q, 400.0f, 0.0f, 0);
             ExampleSoftCaps(q);
         },
         400.0f, 380.0f, -20.0f},
        {"soft cap minimum",
         [](PerLevelUnitValueQuery& q) {
             // 100 - (100 - 60) x 0.5 = 80. This cap raises the value, hence the positive bonus.
             Levelled(q, 60.0f, 0.0f, 0);
             ExampleSoftCaps(q);
         },
         60.0f, 80.0f, 20.0f},
        {"soft cap at the minimum threshold stays",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 100.0f, 0.0f, 0);
             ExampleSoftCaps(q);
         },
         100.0f, 100.0f, 0.0f},
        {"hard cap above",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 5.0f, 0.0f, 0);
             q.SetMaxValueHardCap(3.0f);
         },
         5.0f, 3.0f, -2.0f},
        {"hard cap equal",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 3.0f, 0.0f, 0);
             q.SetMaxValueHardCap(3.0f);
         },
         3.0f, 3.0f, 0.0f},
        {"hard cap below",
         [](PerLevelUnitValueQuery& q) {
             Levelled(q, 2.0f, 0.0f, 0);
             q.SetMaxValueHardCap(3.0f);
         },
         2.0f, 2.0f, 0.0f},
        {"bonus over the levelled value is capped",
         [](PerLevelUnitValueQuery& q) {
             // The bonus is measured after capping and from the levelled value: 160 is cut to 130,
             // and 130 - 110 leaves 20 of the 50 added.
             Levelled(q, 100.0f, 10.0f, 0);
             q.additiveFromUnitAttributes = 50.0f;
             q.SetMaxValueHardCap(130.0f);
         },
         160.0f, 130.0f, 20.0f},
    };
    for (const ValueCase& valueCase : cases)
    {
        SCOPED_TRACE(valueCase.name);
        PerLevelUnitValueQuery query;
        OutputCapture capture;
        // The capture is already in place when fill runs, so a setter that asserts while only one
        // kind of cap is set would show up in the next check.
        valueCase.fill(query);
        EXPECT_TRUE(capture.Asserts().empty());
        const float uncapped = query.CalculateUncappedValue();
        EXPECT_EQ(valueCase.uncapped, uncapped);
        EXPECT_EQ(valueCase.capped, query.ApplyCaps(uncapped));
        EXPECT_EQ(valueCase.bonus, query.CalculateBonusValue());
    }
}

TEST(PerLevelUnitValueQueryTest, AMultiplierBelowZeroKeepsTheSignOfANegativeValue)
{
    PerLevelUnitValueQuery query;
    query.baseValue = -10.0f;
    query.perLevelValue = 0.0f;
    query.scalarReductionFromUnitAttributes = 1.5f;
    const float value = query.CalculateUncappedValue();
    // The multiplier 1 - 1.5 is clamped to 0, and -10 x 0 is -0. EXPECT_EQ treats -0 and 0 as
    // equal, so only signbit can tell whether the sign was kept.
    EXPECT_EQ(0.0f, value);
    EXPECT_TRUE(std::signbit(value));
}

TEST(PerLevelUnitValueQueryTest, TheValueWithExtrasAddsTheInterfaceTerms)
{
    PerLevelUnitValueQuery query;
    query.baseValue = 90.0f;
    query.additiveValueFromUnitAttributesForUI = 10.0f;
    query.scalarReductionFromUnitAttributes = 0.25f;
    query.scalarReductionValueFromUnitAttributesForUI = 0.25f;
    query.antiReductionScalarFromUnitAttributes = 0.5f;
    // 100 x (1 - 0.5 x (0.25 + 0.25)) against 90 x (1 - 0.5 x 0.25).
    EXPECT_EQ(75.0f, query.CalculateUncappedValueWithExtras());
    EXPECT_EQ(78.75f, query.CalculateUncappedValue());
}

TEST(PerLevelUnitValueQueryTest, BothCapsSetAreReportedAndBothApply)
{
    PerLevelUnitValueQuery query;
    OutputCapture capture;
    ExampleSoftCaps(query);
    query.SetMaxValueHardCap(420.0f);
    // The soft caps alone raise nothing; the hard cap on top of them raises the one assert but is
    // still stored.
    ASSERT_EQ(1u, capture.Asserts().size());
    EXPECT_NE(std::string::npos, capture.Asserts()[0].find("!hasSoftCaps"));
    EXPECT_TRUE(query.hasSoftCaps);
    EXPECT_TRUE(query.hasMaxValueHardCap);
    // The soft caps apply first and the hard cap cuts their result: 500 becomes 450, then 420. The
    // next value, 350, becomes 340 and stays under the hard cap.
    EXPECT_EQ(420.0f, query.ApplyCaps(500.0f));
    EXPECT_EQ(340.0f, query.ApplyCaps(350.0f));

    // Setting soft caps while both kinds are already set adds two asserts, which brings the total
    // to three.
    query.SetSoftCaps(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(3u, capture.Asserts().size());
}

TEST(PerLevelUnitValueQueryTest, UnitAndPlayerPartsComeFromTheirIndexedValues)
{
    UnitFloatModifiers modifiers;
    modifiers[3] = 7.0f;
    modifiers[4] = 0.5f;
    PerLevelUnitValueQuery query;
    query.SetFromUnitValues(10.0f, 2.0f, 1, modifiers, 3, 4);
    EXPECT_EQ(7.0f, query.additiveFromUnitAttributes);
    EXPECT_EQ(0.5f, query.scalarFromUnitAttributes);
    // (10 + 2 x 2 + 7) x 1.5 = 31.5, with level 1 counting as two gains.
    EXPECT_EQ(31.5f, query.CalculateUncappedValue());

    PerLevelUnitValueQuery unscaled;
    unscaled.scalarFromUnitAttributes = 9.0f;
    // An index of -1 means there is no such modifier: the field keeps the 9 it had and no value is
    // read.
    unscaled.SetFromUnitValues(10.0f, 2.0f, 1, modifiers, 3, -1);
    EXPECT_EQ(9.0f, unscaled.scalarFromUnitAttributes);

    UnitAttributeValues attributes;
    attributes[static_cast<int32_t>(UnitAttributeType::AttackPower)] = 12.0f;
    // Null attributes are accepted and leave the player's part at 0.
    query.SetFromPlayerAttribute(nullptr, UnitAttributeType::AttackPower);
    EXPECT_EQ(0.0f, query.additiveFromPlayerAttributes);
    query.SetFromPlayerAttribute(&attributes, UnitAttributeType::AttackPower);
    EXPECT_EQ(12.0f, query.additiveFromPlayerAttributes);
    query.AddDynamicBuffValue(1.5f);
    query.AddDynamicBuffValue(1.5f);
    EXPECT_EQ(3.0f, query.additiveFromDynamicBuffs);

    OutputCapture capture;
    // The count is one past the last valid index, so this lookup asserts; the -1 beside it does
    // not.
    query.SetFromUnitValues(10.0f, 2.0f, 1, modifiers, kUnitFloatModifierTypeCount, -1);
    ASSERT_EQ(1u, capture.Asserts().size());
    EXPECT_NE(std::string::npos, capture.Asserts()[0].find("IsIndexValid(i)"));
}

TEST(PerLevelUnitValueQueryTest, RoundTripsWithTheSoftCapsOnlyWhenTheyApply)
{
    PerLevelUnitValueQuery query;
    query.baseValue = 1.5f;
    query.perLevelValue = 0.25f;
    query.level = 7;
    query.additiveReductionFromUnitAttributes = 3.0f;
    query.scalarReductionValueFromUnitAttributesForUI = 0.125f;
    query.SetMaxValueHardCap(9.0f);
    ExpectRoundTrip(query);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, query);
    // The soft-cap fields are written only when hasSoftCaps is set, so a query with just a hard
    // cap has none of them in its text.
    EXPECT_EQ(std::string::npos, text.find("maxValueSoftCapHighThreshold"));
    EXPECT_EQ(std::string::npos, text.find("antiReduction"));

    PerLevelUnitValueQuery softCapped;
    ExampleSoftCaps(softCapped);
    ExpectRoundTrip(softCapped);
    EXPECT_NE(std::string::npos,
              RoundTrip::Write(RoundTrip::Form::Text, softCapped).find("minValueSoftCapMultiplier 0.5"));

    // A read without soft caps leaves a query's own soft-cap values alone.
    PerLevelUnitValueQuery target;
    ExampleSoftCaps(target);
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, query), target).IsClean());
    // The flag itself is always read, so it is cleared while the thresholds behind it keep their
    // old numbers.
    EXPECT_FALSE(target.hasSoftCaps);
    EXPECT_EQ(400.0f, target.maxValueSoftCapHighThreshold);
    EXPECT_EQ(0.5f, target.minValueSoftCapMultiplier);
}

TEST(PerLevelUnitValueQueryTest, ChecksumSumsEveryFieldButTheAntiReduction)
{
    PerLevelUnitValueQuery query;
    query.baseValue = 2.0f;
    query.level = 3;
    query.minValueSoftCapThreshold = 5.0f;
    query.hasMaxValueHardCap = true;
    int32_t checksum = 0;
    query.GetChecksum(checksum);
    // The seventeen other floats of 0 add nothing but their own Fletcher-32 terms.
    const uint32_t zeros = 17u * ComputeFletcher32(0.0f);
    // Floats enter the sum as their Fletcher-32 value, the level and the flags as plain integers.
    // The sum is unsigned so that it may wrap before the cast.
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(2.0f) + 3u + ComputeFletcher32(5.0f) + 1u + zeros), checksum);

    int32_t withAnti = 0;
    query.antiReductionScalarFromUnitAttributes = 0.75f;
    query.GetChecksum(withAnti);
    // The anti-reduction changes results but not the checksum, so two queries that differ only
    // there compare as equal.
    EXPECT_EQ(checksum, withAnti);

    int32_t withSoftCaps = 0;
    query.hasSoftCaps = true;
    query.GetChecksum(withSoftCaps);
    EXPECT_EQ(checksum + 1, withSoftCaps);
}
