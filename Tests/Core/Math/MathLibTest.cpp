/*
 * Fixes the edge behaviour of the scalar math helpers: signed zeros, exclusive tolerances, halves,
 * and arguments outside a function's domain. Most expected values are compared exactly, so a
 * change in the order of float operations can fail a test. OutputCapture collects the text of
 * failed asserts, which lets the tests check both that a bad argument is reported and what is
 * returned afterwards.
 */
#include "Core/Math/MathLib.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

TEST(MathLibTest, SignFollowsTheSignBit)
{
    EXPECT_EQ(1.0f, Sign(0.0f));
    // -0.0f == 0.0f holds, so a plain comparison with zero could not tell these two apart.
    EXPECT_EQ(-1.0f, Sign(-0.0f));
    EXPECT_EQ(-1.0f, Sign(-3.0f));
    EXPECT_EQ(1.0f, Sign(7.0f));
}

TEST(MathLibTest, IsEqualExcludesBothBounds)
{
    EXPECT_TRUE(IsEqual(1.0f, 1.00009f));
    EXPECT_TRUE(IsEqual(1.00009f, 1.0f));
    // A difference equal to the tolerance already counts as unequal.
    EXPECT_FALSE(IsEqual(0.0001f, 0.0f));
    EXPECT_FALSE(IsEqual(-0.0001f, 0.0f));
    EXPECT_TRUE(IsEqual(0.5f, 0.7f, 0.25f));
    // 0.25, 0.5 and 0.75 are exact in binary, so this hits the bound itself.
    EXPECT_FALSE(IsEqual(0.5f, 0.75f, 0.25f));
    EXPECT_FALSE(IsEqual(NAN, NAN));
    EXPECT_TRUE(IsEqualToZero(-0.00009f));
    EXPECT_FALSE(IsEqualToZero(0.0001f));
}

TEST(MathLibTest, ClampTakesItsBoundsInEitherOrder)
{
    EXPECT_EQ(3.0f, Clamp(5.0f, 3.0f, 1.0f));
    EXPECT_EQ(1.0f, Clamp(0.0f, 3.0f, 1.0f));
    EXPECT_EQ(2.0f, Clamp(2.0f, 1.0f, 3.0f));
    EXPECT_EQ(1.0f, Min(1.0f, 2.0f));
    EXPECT_EQ(2.0f, Max(1.0f, 2.0f));
    EXPECT_TRUE(IsWithinInclusive(-1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(IsWithinInclusive(-1.0f, 1.0f, 1.0001f));
}

TEST(MathLibTest, RoundingTable)
{
    struct Case
    {
        float value;
        float round;
        float floor;
        float ceil;
    };
    // Halves go towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    const Case cases[] = {
        {2.5f, 3.0f, 2.0f, 3.0f}, {-2.5f, -2.0f, -3.0f, -2.0f}, {-2.6f, -3.0f, -3.0f, -2.0f}, {2.49f, 2.0f, 2.0f, 3.0f},
        {0.5f, 1.0f, 0.0f, 1.0f}, {-0.5f, 0.0f, -1.0f, -0.0f},  {7.0f, 7.0f, 7.0f, 7.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.round, Round(c.value)) << c.value;
        EXPECT_EQ(c.floor, Floor(c.value)) << c.value;
        EXPECT_EQ(c.ceil, Ceil(c.value)) << c.value;
    }
}

TEST(MathLibTest, RoundToDecimalPlacesWorksOnTheFloatProduct)
{
    // 100 * 1.005f is 100.4999995..., which rounds to the float 100.5 and then half upward.
    EXPECT_EQ(1.01f, RoundToDecimalPlaces(1.005f, 2));
    // -1.25 * 10 = -12.5, and the half goes up to -12.
    EXPECT_EQ(-1.2f, RoundToDecimalPlaces(-1.25f, 1));
    EXPECT_EQ(3.142f, RoundToDecimalPlaces(3.14159f, 3));
    EXPECT_EQ(4.0f, RoundToDecimalPlaces(3.5f, 0));
}

TEST(MathLibTest, LibraryErrorsAreReported)
{
    struct Case
    {
        const char* name;
        float (*function)();
        bool isReported;
    };
    const Case cases[] = {
        {"Sqrt(4)", [] { return Sqrt(4.0f); }, false},
        {"Sqrt(-1)", [] { return Sqrt(-1.0f); }, true},
        {"Pow(10, 2)", [] { return Pow(10.0f, 2.0f); }, false},
        {"Pow(10, 400)", [] { return Pow(10.0f, 400.0f); }, true},
        {"Log(1)", [] { return Log(1.0f); }, false},
        {"Log(0)", [] { return Log(0.0f); }, true},
        {"Log(-1)", [] { return Log(-1.0f); }, true},
        {"FMod(7, 3)", [] { return FMod(7.0f, 3.0f); }, false},
        {"FMod(7, 0)", [] { return FMod(7.0f, 0.0f); }, true},
    };
    for (const Case& c : cases)
    {
        // One capture per case keeps reports apart. Valid calls follow failing ones in the table,
        // so an errno left behind by one call must not be reported by the next.
        OutputCapture capture;
        c.function();
        if (c.isReported)
            EXPECT_EQ(std::vector<std::string>{"errno == 0"}, capture.Asserts()) << c.name;
        else
            EXPECT_TRUE(capture.IsClean()) << c.name;
    }
    OutputCapture capture;
    EXPECT_EQ(2.0f, Sqrt(4.0f));
    EXPECT_TRUE(std::isnan(Sqrt(-1.0f)));
    EXPECT_EQ(100.0f, Pow(10.0f, 2.0f));
    EXPECT_EQ(1.0f, FMod(7.0f, 3.0f));
}

TEST(MathLibTest, ACosAssertsItsDomainWithoutClamping)
{
    OutputCapture capture;
    EXPECT_EQ(0.0f, ACos(1.0f));
    EXPECT_EQ(kPi, ACos(-1.0f));
    EXPECT_TRUE(capture.IsClean());
    // The assert does not stop the call, and the NaN reaches the caller.
    EXPECT_TRUE(std::isnan(ACos(1.5f)));
    EXPECT_EQ(std::vector<std::string>{"IsWithinInclusive(-1.0f, 1.0f, x)"}, capture.Asserts());
}

TEST(MathLibTest, BonusToMultiplier)
{
    // From zero up the result is 1 + bonus. Below zero it is 1 / (1 - bonus), so -3 gives 1/4 and
    // the multiplier stays positive.
    EXPECT_EQ(1.0f, BonusToMultiplier(0.0f));
    EXPECT_EQ(1.5f, BonusToMultiplier(0.5f));
    EXPECT_EQ(0.5f, BonusToMultiplier(-1.0f));
    EXPECT_EQ(0.25f, BonusToMultiplier(-3.0f));
}

TEST(MathLibTest, FeatherTable)
{
    struct Case
    {
        float feather;
        float distance;
        float weight;
    };
    // The weight is 1 until the distance enters the last feather part of the range, then falls
    // linearly to 0: (1 - 0.75) / 0.5 = 0.5. A feather of 0 keeps the full weight.
    const Case cases[] = {
        {0.0f, 0.3f, 1.0f}, {1.0f, 0.3f, 0.7f},  {0.5f, 0.2f, 1.0f},
        {0.5f, 0.5f, 1.0f}, {0.5f, 0.75f, 0.5f}, {0.5f, 1.0f, 0.0f},
    };
    OutputCapture capture;
    for (const Case& c : cases)
        EXPECT_EQ(c.weight, Feather(c.feather, c.distance)) << c.feather << " " << c.distance;
    EXPECT_TRUE(capture.IsClean());

    // Out-of-range arguments are reported but not clamped: (1 - 2) / 1 = -1.
    EXPECT_EQ(1.0f, Feather(-0.5f, 0.5f));
    EXPECT_EQ(-1.0f, Feather(1.0f, 2.0f));
    EXPECT_EQ((std::vector<std::string>{"feather >= 0.f && feather <= 1.f", "distance >= 0.f && distance <= 1.f"}),
              capture.Asserts());
}
