/*
 * Checks 3D vector arithmetic, with a few matching checks on the 2D vector: normalising, products,
 * distances, projections, angles and conversion to and from text. Much of it is table driven, and
 * the tables concentrate on thresholds and degenerate input. Operations given impossible input,
 * such as a zero divisor or a zero vector, report an assertion, which an OutputCapture records.
 * That capture accumulates, so the tests check that it is clean before they provoke the expected
 * assertion.
 */
#include "Core/Math/Vector3.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Core/String/FixedString.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr float kVector3Tolerance = 1e-6f;

::testing::AssertionResult Vector3IsNear(const Vector3& expected, const Vector3& actual,
                                         float tolerance = kVector3Tolerance)
{
    // A NaN component makes its comparison false, so such a vector is reported as different.
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
}

TEST(Vector3Test, NormalizeTable)
{
    struct Case
    {
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.000005f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 0.00002f}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, -0.000009f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
        {{0.0f, -5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {{2.0f, 3.0f, 6.0f}, {2.0f / 7.0f, 3.0f / 7.0f, 6.0f / 7.0f}},
    };
    // Vectors that are too short to normalise become the x axis instead of being divided by almost
    // nothing. The -0.000009 row shows the fallback, since its own direction would be -y, while
    // 0.00002 is already long enough to keep its direction. In the last row the length is 7, as 4
    // + 9 + 36 = 49.
    for (const Case& c : cases)
    {
        Vector3 v = c.input;
        EXPECT_TRUE(Vector3IsNear(c.expected, v.Normalize()));
    }
}

TEST(Vector3Test, Vector2NormalizeAndAngle)
{
    Vector2 tiny(0.000005f, 0.000005f);
    tiny.Normalize();
    // The 2D version has the same fallback: a true normalisation would give about 0.71 for both
    // components.
    EXPECT_EQ(1.0f, tiny.x);
    EXPECT_EQ(0.0f, tiny.y);
    Vector2 v(-3.0f, 4.0f);
    v.Normalize();
    EXPECT_NEAR(-0.6f, v.x, kVector3Tolerance);
    EXPECT_NEAR(0.8f, v.y, kVector3Tolerance);
    EXPECT_EQ(5.0f, Vector2(3.0f, 4.0f).Length());
    // The unsigned angle: a quarter turn clockwise still gives a positive result.
    EXPECT_NEAR(kHalfPi, Vector2::AngleBetween(Vector2(1.0f, 0.0f), Vector2(0.0f, -1.0f)), kVector3Tolerance);
}

TEST(Vector3Test, SumsAreEvaluatedInDouble)
{
    // Each small square is below half a float step of 1, but their sum is above it:
    // only an evaluation in double, rounded once, reaches the next float.
    const float small = 0.75f * 0x1p-12f;
    // With small = 0.75 * 2^-12 each square is 0.5625 * 2^-24. Two of them make 1.125 * 2^-24,
    // just over the half step of 2^-24, so the exact sum rounds up to 1 + 2^-23.
    const Vector3 v(1.0f, small, small);
    EXPECT_EQ(1.0f + 0x1p-23f, v.LengthSquared());
    EXPECT_EQ(1.0f + 0x1p-23f, Vector3::Dot(v, v));
    // The contrast: adding in float rounds after each step, and both times the result falls back
    // to 1.
    float floatSum = 1.0f;
    floatSum += small * small;
    floatSum += small * small;
    EXPECT_EQ(1.0f, floatSum);
}

TEST(Vector3Test, ProductsTable)
{
    const Vector3 x(1.0f, 0.0f, 0.0f), y(0.0f, 1.0f, 0.0f), z(0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(Vector3::Cross(x, y).IsEqual(z));
    EXPECT_TRUE(Vector3::Cross(y, z).IsEqual(x));
    EXPECT_TRUE(Vector3::Cross(z, x).IsEqual(y));
    const Vector3 a(1.0f, 2.0f, 3.0f), b(4.0f, 5.0f, 6.0f);
    // By component: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6, 1 * 5 - 2 * 4 = -3.
    EXPECT_TRUE(Vector3::Cross(a, b).IsEqual(Vector3(-3.0f, 6.0f, -3.0f)));
    EXPECT_EQ(32.0f, Vector3::Dot(a, b));
    // The plain dot products would be 2 and -2; results outside -1 to 1 are cut to the nearer
    // limit, and 0.5 passes unchanged.
    EXPECT_EQ(1.0f, Vector3::ClampedDot(Vector3(2.0f, 0.0f, 0.0f), x));
    EXPECT_EQ(-1.0f, Vector3::ClampedDot(Vector3(-2.0f, 0.0f, 0.0f), x));
    EXPECT_EQ(0.5f, Vector3::ClampedDot(Vector3(0.5f, 3.0f, 0.0f), x));
}

TEST(Vector3Test, DistancesTable)
{
    const Vector3 a(1.0f, 5.0f, 1.0f), b(4.0f, -7.0f, 5.0f);
    // The difference is (3, -12, 4). Leaving out y gives 5, and the full length is the root of 9 +
    // 144 + 16 = 169, which is 13.
    EXPECT_EQ(5.0f, Vector3::DistanceXZ(a, b));
    EXPECT_EQ(13.0f, Vector3::Distance(a, b));
    EXPECT_EQ(13.0f, (b - a).Length());
    EXPECT_EQ(169.0f, (b - a).LengthSquared());
    EXPECT_EQ(0.0f, Vector3::Distance(a, a));
}

TEST(Vector3Test, ClampLengthAndIsNormalized)
{
    Vector3 v(3.0f, 4.0f, 0.0f);
    EXPECT_TRUE(Vector3IsNear(Vector3(3.0f, 4.0f, 0.0f), v.ClampLength(10.0f)));
    // The limit only ever shortens: 10 left the length of 5 alone, while 1 scales the vector down
    // by 5.
    EXPECT_TRUE(Vector3IsNear(Vector3(0.6f, 0.8f, 0.0f), v.ClampLength(1.0f)));

    struct Case
    {
        Vector3 v;
        bool isNormalized;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, true},   {{1.014f, 0.0f, 0.0f}, true},  {{1.016f, 0.0f, 0.0f}, false},
        {{0.986f, 0.0f, 0.0f}, true}, {{0.984f, 0.0f, 0.0f}, false}, {{0.0f, 0.0f, 0.0f}, false},
        {{0.6f, 0.0f, 0.8f}, true},
    };
    // The check allows some drift from unit length: the upper cutoff lies between 1.014 and 1.016
    // and the lower one between 0.984 and 0.986.
    for (const Case& c : cases)
        EXPECT_EQ(c.isNormalized, c.v.IsNormalized()) << c.v.x;
}

TEST(Vector3Test, IsFinite)
{
    // 3e38 fits in a float but its square does not, so a check based on a float squared length
    // would wrongly reject this vector.
    EXPECT_TRUE(Vector3(1.0f, -2.0f, 3e38f).IsFinite());
    EXPECT_FALSE(Vector3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f).IsFinite());
    EXPECT_FALSE(Vector3(0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f).IsFinite());
    EXPECT_FALSE(Vector3(0.0f, 0.0f, -std::numeric_limits<float>::infinity()).IsFinite());
}

TEST(Vector3Test, DivideByZeroIsReportedAndDone)
{
    OutputCapture capture;
    EXPECT_TRUE(Vector3::Divide(Vector3(2.0f, 4.0f, -6.0f), 2.0f).IsEqual(Vector3(1.0f, 2.0f, -3.0f)));
    EXPECT_TRUE(capture.IsClean());
    // The assertion does not stop the division, so the IEEE results come through: 1 / 0 is
    // infinity, -1 / 0 is minus infinity and 0 / 0 is NaN.
    const Vector3 v = Vector3::Divide(Vector3(1.0f, -1.0f, 0.0f), 0.0f);
    EXPECT_EQ(std::vector<std::string>{"Abs(rhs) > 0.f"}, capture.Asserts());
    EXPECT_TRUE(std::isinf(v.x) && v.x > 0.0f);
    EXPECT_TRUE(std::isinf(v.y) && v.y < 0.0f);
    EXPECT_TRUE(std::isnan(v.z));
}

TEST(Vector3Test, IsParallel)
{
    const Vector3 x(1.0f, 0.0f, 0.0f);
    Vector3 slightlyOff(1.0f, 0.02f, 0.0f);
    slightlyOff.Normalize();
    Vector3 barelyOff(1.0f, 0.01f, 0.0f);
    barelyOff.Normalize();
    EXPECT_TRUE(Vector3::IsParallel(x, x));
    // Opposite directions count as parallel, so the sign of the dot product must not matter.
    EXPECT_TRUE(Vector3::IsParallel(x, -x));
    EXPECT_TRUE(Vector3::IsParallel(x, barelyOff)); // cos 0.01 is within 0.0001 of 1
    // Here the cosine is about 0.9998, which is 0.0002 away from 1 and outside the tolerance.
    EXPECT_FALSE(Vector3::IsParallel(x, slightlyOff));
    EXPECT_FALSE(Vector3::IsParallel(x, Vector3(0.0f, 1.0f, 0.0f)));
}

TEST(Vector3Test, PerpendicularTable)
{
    struct Case
    {
        Vector3 v;
        Vector3 expected;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},   // second candidate
        {{-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -2.0f}}, // second candidate, not normalised
        {{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},  {{0.0f, 0.0f, 3.0f}, {0.0f, 3.0f, 0.0f}},
        {{1.0f, 2.0f, 3.0f}, {0.0f, 3.0f, -2.0f}},
    };
    OutputCapture capture;
    // The first candidate is (0, z, -y), as in (1, 2, 3) giving (0, 3, -2). It vanishes for
    // vectors along x, and only then is the second one needed, which carries x in its z component.
    // The result keeps the input's scale and is not normalised.
    for (const Case& c : cases)
    {
        const Vector3 p = Vector3::Perpendicular(c.v);
        EXPECT_TRUE(p.IsEqual(c.expected)) << c.v.x << " " << c.v.y << " " << c.v.z;
        EXPECT_EQ(0.0f, Vector3::Dot(p, c.v));
    }
    EXPECT_TRUE(capture.IsClean());
    // Both candidates are zero for a zero vector, so there is nothing to return and the call
    // asserts.
    Vector3::Perpendicular(Vector3());
    EXPECT_EQ(std::vector<std::string>{"!IsEqualToZero(perpendicular.LengthSquared())"}, capture.Asserts());
}

TEST(Vector3Test, ProjectionsAndReflection)
{
    OutputCapture capture;
    const Vector3 v(2.0f, 3.0f, 4.0f), up(0.0f, 1.0f, 0.0f);
    // The length of the target does not affect the result: projecting onto (0, 2, 0) still gives
    // (0, 3, 0).
    EXPECT_TRUE(Vector3::ProjectOnto(v, up * 2.0f).IsEqual(Vector3(0.0f, 3.0f, 0.0f)));
    EXPECT_TRUE(Vector3::ProjectOntoPlane(v, up).IsEqual(Vector3(2.0f, 0.0f, 4.0f)));
    const Vector3 x2(2.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Vector3IsNear(Vector3(1.0f, 1.0f, 0.0f), Vector3::ProjectOnto(x2, Vector3(1.0f, 1.0f, 0.0f))));
    Vector3 diagonal(1.0f, 1.0f, 0.0f);
    diagonal.Normalize();
    // The normal has unit length here. The part of the vector along it is (0.5, 0.5, 0), and
    // removing that leaves (0.5, -0.5, 7).
    EXPECT_TRUE(
        Vector3IsNear(Vector3(0.5f, -0.5f, 7.0f), Vector3::ProjectOntoPlane(Vector3(1.0f, 0.0f, 7.0f), diagonal)));
    // The plane normal is the first argument; the component along it changes sign and the rest is
    // kept.
    EXPECT_TRUE(Vector3::Reflect(up, Vector3(1.0f, -1.0f, 0.0f)).IsEqual(Vector3(1.0f, 1.0f, 0.0f)));
    const Vector3 x(1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Vector3::Reflect(x, Vector3(-3.0f, 2.0f, 5.0f)).IsEqual(Vector3(3.0f, 2.0f, 5.0f)));
    EXPECT_TRUE(capture.IsClean());

    Vector3::ProjectOnto(x, Vector3());
    EXPECT_EQ(std::vector<std::string>{"!IsEqualToZero(v.Length())"}, capture.Asserts());
}

TEST(Vector3Test, AnglesTable)
{
    const Vector3 x(1.0f, 0.0f, 0.0f), y(0.0f, 1.0f, 0.0f), z(0.0f, 0.0f, 1.0f);
    struct Case
    {
        Vector3 a;
        Vector3 b;
        Vector3 axis;
        float signedAngle;
    };
    const Case cases[] = {
        {x, z, y, -kHalfPi},                     // about Y, Z turns towards X
        {z, x, y, kHalfPi},  {x, y, z, kHalfPi}, // about Z, X turns towards Y
        {y, z, x, kHalfPi},                      // about X, Y turns towards Z
        {x, x, y, 0.0f},
    };
    // The sign follows a x b measured against the axis: x x z = -y, so about y the angle is
    // negative. The unsigned angle must match its magnitude.
    for (const Case& c : cases)
    {
        EXPECT_NEAR(c.signedAngle, Vector3::SignedAngleBetween(c.a, c.b, c.axis), kVector3Tolerance);
        EXPECT_NEAR(std::fabs(c.signedAngle), Vector3::AngleBetween(c.a, c.b), kVector3Tolerance);
    }
    EXPECT_NEAR(kPi, Vector3::AngleBetween(x, -x), kVector3Tolerance);
    // A dot product rounded just beyond 1 is clamped before the arc cosine.
    OutputCapture capture;
    // Without the clamp the arc cosine of a value above 1 would be NaN, and the comparison with 0
    // would fail.
    EXPECT_EQ(0.0f, Vector3::AngleBetween(Vector3(1.0f + 0x1p-23f, 0.0f, 0.0f), x));
    EXPECT_TRUE(capture.IsClean());
}

TEST(Vector3Test, TextForms)
{
    OutputCapture capture;
    EXPECT_STREQ("1.5, 2.0, -0.25", Vector3(1.5f, 2.0f, -0.25f).ToString());
    // Negative zero prints without its sign, and whole numbers keep one decimal.
    EXPECT_STREQ("0.0, 0.1, 1000.0", Vector3(-0.0f, 0.1f, 1e3f).ToString());

    struct Case
    {
        const char* text;
        Vector3 expected;
    };
    const Case cases[] = {
        {"1.5, -2, 3e2", {1.5f, -2.0f, 300.0f}},
        {"4", {4.0f, 0.0f, 0.0f}},
        {"", {0.0f, 0.0f, 0.0f}},
        {"a, 2", {0.0f, 2.0f, 0.0f}},
        {"1,2,3,4", {1.0f, 2.0f, 3.0f}},
        {" 7 ,8 , 9 ", {7.0f, 8.0f, 9.0f}},
    };
    // Missing or unreadable components become 0, and values after the third are ignored. The
    // vector starts as (5, 5, 5) so that a component left untouched would show.
    for (const Case& c : cases)
    {
        Vector3 v(5.0f, 5.0f, 5.0f);
        v.FromString(c.text);
        EXPECT_TRUE(v.IsEqual(c.expected)) << c.text;
    }
    // These values are exact in binary and short in decimal, so the round trip can be compared for
    // equality.
    Vector3 roundTrip;
    roundTrip.FromString(Vector3(0.125f, -3.5f, 42.0f).ToString());
    EXPECT_TRUE(roundTrip.IsEqual(Vector3(0.125f, -3.5f, 42.0f)));

    Vector2 v2(9.0f, 9.0f);
    v2.FromString("3, 4, 5");
    EXPECT_EQ(3.0f, v2.x);
    EXPECT_EQ(4.0f, v2.y);
    v2.FromString("-1");
    EXPECT_EQ(-1.0f, v2.x);
    // The missing component was reset: it held 4 from the text before.
    EXPECT_EQ(0.0f, v2.y);
    EXPECT_TRUE(capture.IsClean());
}
