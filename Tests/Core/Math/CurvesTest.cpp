/*
 * Checks points on a Catmull-Rom and a quadratic Bezier curve at both ends and halfway, using four
 * shared constant points. The halfway results are compared with closed weighted sums. The length
 * test rebuilds its expected value from QuadraticBezier, so it relies on the evaluation that the
 * test before it covers.
 */
#include "Core/Math/Curves.h"

#include <gtest/gtest.h>

namespace
{
const Vector3 kP0(0.0f, 0.0f, 0.0f);
const Vector3 kP1(1.0f, 2.0f, -1.0f);
const Vector3 kP2(3.0f, 2.5f, 4.0f);
const Vector3 kP3(5.0f, -1.0f, 2.0f);
}

TEST(CurvesTest, CatmullRomRunsFromTheSecondToTheThirdPoint)
{
    EXPECT_TRUE(CatmullRom(kP0, kP1, kP2, kP3, 0.0f).IsEqual(kP1));
    EXPECT_TRUE(CatmullRom(kP0, kP1, kP2, kP3, 1.0f).IsEqual(kP2));
    // Halfway: (-P0 + 9 P1 + 9 P2 - P3) / 16.
    const Vector3 middle = CatmullRom(kP0, kP1, kP2, kP3, 0.5f);
    // In x this is (0 + 9 + 27 - 5) / 16 = 1.9375.
    EXPECT_FLOAT_EQ((-kP0.x + 9.0f * kP1.x + 9.0f * kP2.x - kP3.x) / 16.0f, middle.x);
    EXPECT_FLOAT_EQ((-kP0.y + 9.0f * kP1.y + 9.0f * kP2.y - kP3.y) / 16.0f, middle.y);
    EXPECT_FLOAT_EQ((-kP0.z + 9.0f * kP1.z + 9.0f * kP2.z - kP3.z) / 16.0f, middle.z);
}

TEST(CurvesTest, QuadraticBezier)
{
    EXPECT_TRUE(QuadraticBezier(kP1, kP2, kP3, 0.0f).IsEqual(kP1));
    EXPECT_TRUE(QuadraticBezier(kP1, kP2, kP3, 1.0f).IsEqual(kP3));
    const Vector3 middle = QuadraticBezier(kP1, kP2, kP3, 0.5f);
    // The weights at 0.5 are 1/4, 1/2 and 1/4, which gives (3, 1.5, 2.25): the curve is drawn
    // towards kP2 without reaching it.
    EXPECT_TRUE(middle.IsEqual(Vector3((kP1.x + 2.0f * kP2.x + kP3.x) / 4.0f, (kP1.y + 2.0f * kP2.y + kP3.y) / 4.0f,
                                       (kP1.z + 2.0f * kP2.z + kP3.z) / 4.0f)));
}

TEST(CurvesTest, QuadraticBezierLengthSumsTenChords)
{
    // A straight Bezier is measured exactly; a bent one by chords that cut its corners.
    EXPECT_FLOAT_EQ(10.0f, QuadraticBezierLength(kP0, Vector3(5.0f, 0.0f, 0.0f), Vector3(10.0f, 0.0f, 0.0f)));
    EXPECT_NEAR(0.0f, QuadraticBezierLength(kP1, kP1, kP1), 1e-6f);
    float chords = 0.0f;
    // Counts from 1 because each chord needs the tenth before it: the first spans 0 to 0.1, the
    // last 0.9 to 1.
    for (int i = 1; i <= 10; ++i)
        chords += Vector3::Distance(QuadraticBezier(kP1, kP2, kP3, (i - 1) / 10.0f),
                                    QuadraticBezier(kP1, kP2, kP3, i / 10.0f));
    EXPECT_NEAR(chords, QuadraticBezierLength(kP1, kP2, kP3), 1e-5f);
    EXPECT_GT(QuadraticBezierLength(kP1, kP2, kP3), Vector3::Distance(kP1, kP3));
}
