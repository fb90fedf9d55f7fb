/*
 * Checks a cubic curve given by two end points and the tangents at them: position, derivative and
 * arc length. Tangents are compared with differences of nearby positions, and lengths with a
 * straight segment of known length and with a fine polyline. An output capture around the length
 * tests confirms that valid parameters raise no report, and that a NaN raises exactly one
 * assertion.
 */
#include "Core/Math/Hermite3.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// The arguments go point, tangent, point, tangent, so each start or end point is followed by its
// own tangent.
const Vector3 kHermite3P0(1.0f, 2.0f, 3.0f);
const Vector3 kM0(4.0f, 0.0f, -2.0f);
const Vector3 kHermite3P1(-3.0f, 5.0f, 0.5f);
const Vector3 kM1(0.0f, 6.0f, 1.0f);
}

TEST(Hermite3Test, EndsAreThePointsAndTangents)
{
    EXPECT_TRUE(Hermite3::Evaluate(kHermite3P0, kM0, kHermite3P1, kM1, 0.0f).IsEqual(kHermite3P0));
    EXPECT_TRUE(Hermite3::Evaluate(kHermite3P0, kM0, kHermite3P1, kM1, 1.0f).IsEqual(kHermite3P1));
    EXPECT_TRUE(Hermite3::Tangent(kHermite3P0, kM0, kHermite3P1, kM1, 0.0f).IsEqual(kM0));
    EXPECT_TRUE(Hermite3::Tangent(kHermite3P0, kM0, kHermite3P1, kM1, 1.0f).IsEqual(kM1));
}

TEST(Hermite3Test, TangentIsTheDerivative)
{
    const float t = 0.375f;
    // A power of two keeps t + h and t - h exact in float: 385/1024 and 383/1024. The central
    // difference of a cubic is off by a term in h squared, about 1e-5 here, which leaves the
    // tolerance to cover rounding.
    const float h = 1.0f / 1024.0f;
    const Vector3 ahead = Hermite3::Evaluate(kHermite3P0, kM0, kHermite3P1, kM1, t + h);
    const Vector3 behind = Hermite3::Evaluate(kHermite3P0, kM0, kHermite3P1, kM1, t - h);
    const Vector3 tangent = Hermite3::Tangent(kHermite3P0, kM0, kHermite3P1, kM1, t);
    EXPECT_NEAR(tangent.x, (ahead.x - behind.x) / (2.0f * h), 1e-2f);
    EXPECT_NEAR(tangent.y, (ahead.y - behind.y) / (2.0f * h), 1e-2f);
    EXPECT_NEAR(tangent.z, (ahead.z - behind.z) / (2.0f * h), 1e-2f);
}

TEST(Hermite3Test, ArcLengthOfAStraightSegmentIsItsDistance)
{
    OutputCapture capture;
    const Vector3 start(1.0f, 1.0f, 1.0f);
    const Vector3 delta(3.0f, 4.0f, 0.0f);
    // With both tangents equal to the difference of the ends, the curve moves at constant speed
    // along a line of length 5 (sides 3 and 4), so half the parameter gives 2.5.
    const Hermite3 line(start, delta, start + delta, delta);
    EXPECT_NEAR(5.0f, line.ArcLength(0.0f, 1.0f), 1e-5f);
    // Swapped limits give the same positive length, not a negative one.
    EXPECT_NEAR(5.0f, line.ArcLength(1.0f, 0.0f), 1e-5f);
    EXPECT_NEAR(2.5f, Hermite3::ArcLengthTo(start, delta, start + delta, delta, 0.5f), 1e-5f);
    EXPECT_EQ(0.0f, line.ArcLength(0.3f, 0.3f));
    EXPECT_TRUE(capture.IsClean());
}

TEST(Hermite3Test, ArcLengthOfACurve)
{
    OutputCapture capture;
    const Hermite3 curve(kHermite3P0, kM0, kHermite3P1, kM1);
    const float whole = curve.ArcLength(0.0f, 1.0f);
    EXPECT_NEAR(whole, curve.ArcLength(1.0f, 0.0f), 1e-5f);
    // Longer than the chord, and the halves add up to the whole within the rule's error.
    EXPECT_GT(whole, Vector3::Distance(kHermite3P0, kHermite3P1));
    EXPECT_NEAR(whole, curve.ArcLength(0.0f, 0.5f) + curve.ArcLength(0.5f, 1.0f), 1e-2f);
    // A fine polyline converges to the same length.
    double polyline = 0.0;
    // The sum is kept in double because adding 4096 tiny chords in float would pile up rounding
    // error.
    for (int i = 0; i < 4096; ++i)
        polyline += Vector3::Distance(Hermite3::Evaluate(kHermite3P0, kM0, kHermite3P1, kM1, i / 4096.0f),
                                      Hermite3::Evaluate(kHermite3P0, kM0, kHermite3P1, kM1, (i + 1) / 4096.0f));
    EXPECT_NEAR(polyline, whole, 1e-2);
    EXPECT_TRUE(capture.IsClean());

    // NaN fails every ordered comparison, so it trips the check on the length. This comes after
    // the clean check because the assertion stays in the same capture.
    Hermite3::ArcLengthTo(kHermite3P0, kM0, kHermite3P1, kM1, NAN);
    EXPECT_EQ(std::vector<std::string>{"arcLength >= 0.f"}, capture.Asserts());
}
