/*
 * The tests check conversion between rotation matrices and quaternions, the order of the product,
 * normalising, division and the two interpolations. Since q and -q describe the same rotation, the
 * round trip is compared as matrices, while tests that compare components also fix the sign. Most
 * input quaternions are made by way of a matrix, so a fault in FromMatrix33 would show up in many
 * tests at once.
 */
#include "Core/Math/Quaternion.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// About 17 float steps at 1.0, which leaves room for rounding in a few operations.
constexpr float kQuaternionTolerance = 2e-6f;

::testing::AssertionResult QuaternionIsNear(const Matrix33& expected, const Matrix33& actual,
                                            float tolerance = kQuaternionTolerance)
{
    // The comparison is negated as a whole so that a NaN difference, for which <= is false, counts
    // as a mismatch. Writing it as > would let NaN pass.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(expected.m[r][c] - actual.m[r][c]) <= tolerance))
                return ::testing::AssertionFailure()
                       << "[" << r << "][" << c << "] expected " << expected.m[r][c] << " got " << actual.m[r][c];
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult QuaternionIsNear(const Quaternion& expected, const Quaternion& actual,
                                            float tolerance = kQuaternionTolerance)
{
    // NaN falls through to the failure here too. With a tolerance of 0 the components must be
    // equal.
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance && std::fabs(expected.w - actual.w) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ", " << expected.w << ") got (" << actual.x << ", " << actual.y << ", "
                                         << actual.z << ", " << actual.w << ")";
}

// Goes through a rotation matrix, so the sign of the result is the one FromMatrix33 picks. The
// axis need not have length 1; callers pass (0, 1, 1) and (1, 2, 3).
Quaternion FromAxisAngle(const Vector3& axis, float angle)
{
    Matrix33 m;
    m.SetAxisAngle(axis, angle);
    Quaternion q;
    q.FromMatrix33(m);
    return q;
}

Matrix33 ToMatrix(const Quaternion& q)
{
    Matrix33 m;
    q.ToMatrix33(m);
    return m;
}
}

TEST(QuaternionTest, MatrixRoundTripThroughEveryBranch)
{
    struct Case
    {
        Vector3 axis;
        float angle;
    };
    // The trace of a rotation is 1 + 2 * cos(angle). An angle of 0.5 gives about 2.76, a half turn
    // gives -1 and 2.8 gives about -0.88, which is how the angles steer the conversion into its
    // different branches.
    const Case cases[] = {
        {{0, 1, 0}, 0.5f},     // positive trace
        {{1, 0, 0}, kPi},      // trace -1, largest diagonal m00
        {{0, 1, 0}, kPi},      // largest m11
        {{0, 0, 1}, kPi},      // largest m22
        {{1, 1, 0}, 2.8f},     // m00 and m11 tie above m22
        {{1, -2, 3}, 2.5f},    // negative trace, general axis
        {{-3, 1, 0.5f}, 1.0f}, // positive trace, general axis
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        Matrix33 m;
        m.SetAxisAngle(c.axis, c.angle);
        Quaternion q;
        q.FromMatrix33(m);
        EXPECT_NEAR(1.0f, Quaternion::Dot(q, q), 1e-5f);
        EXPECT_TRUE(QuaternionIsNear(m, ToMatrix(q)))
            << c.axis.x << " " << c.axis.y << " " << c.axis.z << " " << c.angle;
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(QuaternionTest, IdentityAndHalfAngle)
{
    Quaternion q;
    // A default matrix is the identity, and converting it must be exact, hence the zero tolerance.
    q.FromMatrix33(Matrix33());
    EXPECT_TRUE(QuaternionIsNear(Quaternion(0, 0, 0, 1), q, 0.0f));
    EXPECT_TRUE(ToMatrix(Quaternion()).IsEqual(Matrix33()));
    // A right-handed turn by a about Z is (0, 0, sin(a/2), cos(a/2)).
    EXPECT_TRUE(
        QuaternionIsNear(Quaternion(0, 0, std::sin(0.3f), std::cos(0.3f)), FromAxisAngle(Vector3(0, 0, 1), 0.6f)));
}

TEST(QuaternionTest, NonRotationWithoutARootGivesTheIdentity)
{
    OutputCapture capture;
    Matrix33 m;
    // Comparisons with NaN are false, so no diagonal term can be chosen to take a root from. The
    // starting value (1, 2, 3, 4) shows that the identity is really written and not just left in
    // place.
    m.Set(NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN);
    Quaternion q(1, 2, 3, 4);
    q.FromMatrix33(m);
    EXPECT_TRUE(QuaternionIsNear(Quaternion(), q, 0.0f));
}

TEST(QuaternionTest, MultiplyComposesRotations)
{
    const Quaternion a = FromAxisAngle(Vector3(1, 0, 0), 0.7f);
    const Quaternion b = FromAxisAngle(Vector3(0, 1, 1), -1.1f);
    // With row vectors the Hamilton product a b turns by b first, then by a.
    EXPECT_TRUE(QuaternionIsNear(ToMatrix(b) * ToMatrix(a), ToMatrix(Quaternion::Multiply(a, b)), 1e-5f));
    // Multiplying by the identity only adds zeros and multiplies by 1, so it must not round at
    // all.
    EXPECT_TRUE(QuaternionIsNear(a, Quaternion::Multiply(a, Quaternion()), 0.0f));
}

TEST(QuaternionTest, NormalizeAndDivide)
{
    OutputCapture capture;
    // The length is 5, as 3 * 3 + 4 * 4 = 25, which gives 0.6 and 0.8.
    Quaternion q(0.0f, 3.0f, 0.0f, 4.0f);
    q.Normalize();
    EXPECT_TRUE(QuaternionIsNear(Quaternion(0.0f, 0.6f, 0.0f, 0.8f), q));
    // Such a short quaternion is replaced by the identity instead of being scaled up, and without
    // a report.
    Quaternion small(0.02f, 0.02f, 0.0f, 0.0f); // squared norm 0.0008
    small.Normalize();
    EXPECT_TRUE(QuaternionIsNear(Quaternion(), small, 0.0f));

    Quaternion halved(2, 4, 6, 8);
    halved.Divide(2.0f);
    EXPECT_TRUE(QuaternionIsNear(Quaternion(1, 2, 3, 4), halved, 0.0f));
    EXPECT_TRUE(capture.IsClean());
    // Division by zero is reported but still carried out, so 1 / 0 leaves infinity in x.
    halved.Divide(0.0f);
    EXPECT_EQ(std::vector<std::string>{"!IsEqualToZero(rhs)"}, capture.Asserts());
    EXPECT_TRUE(std::isinf(halved.x));
}

TEST(QuaternionTest, LerpAssertsItsParameter)
{
    OutputCapture capture;
    const Quaternion a = FromAxisAngle(Vector3(0, 0, 1), 0.2f);
    const Quaternion b = FromAxisAngle(Vector3(0, 0, 1), 0.4f);
    EXPECT_TRUE(QuaternionIsNear(a, Quaternion::Lerp(a, b, 0.0f)));
    EXPECT_TRUE(QuaternionIsNear(b, Quaternion::Lerp(a, b, 1.0f)));
    EXPECT_TRUE(capture.IsClean());
    // Both ends of 0 to 1 are valid and stay silent above; 1.5 lies outside and is reported.
    Quaternion::Lerp(a, b, 1.5f);
    EXPECT_EQ(std::vector<std::string>{"IsWithinInclusive(0.f, 1.f, t)"}, capture.Asserts());
}

TEST(QuaternionTest, SlerpTable)
{
    OutputCapture capture;
    const Vector3 z(0, 0, 1);
    const Quaternion a = FromAxisAngle(z, 0.0f);
    const Quaternion b = FromAxisAngle(z, 2.0f);
    struct Case
    {
        float t;
        float angle;
    };
    // The arc from 0 to 2 radians is covered at constant speed, so the expected angle is t * 2,
    // for example 0.9 * 2 = 1.8.
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.9f, 1.8f}, {1.0f, 2.0f}};
    for (const Case& c : cases)
        EXPECT_TRUE(QuaternionIsNear(FromAxisAngle(z, c.angle), Quaternion::Slerp(a, b, c.t), 1e-5f)) << c.t;

    // The shorter arc: b and -b are the same rotation.
    const Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
    // The dot product of a and -b is negative, about -0.54, so one side has to change sign first.
    // Without that the midpoint would be a turn of about -2.14 instead of 1.
    EXPECT_TRUE(QuaternionIsNear(FromAxisAngle(z, 1.0f), Quaternion::Slerp(a, negatedB, 0.5f), 1e-5f));
    EXPECT_TRUE(capture.IsClean());
}

TEST(QuaternionTest, SlerpOfAQuaternionAndItsNegationIsTheQuaternion)
{
    OutputCapture capture;
    const Quaternion q = FromAxisAngle(Vector3(1, 2, 3), 1.3f);
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // The dot product is -1, and after the sign change both ends coincide. The angle between them
    // is then 0, and dividing by its sine would give NaN, so this case needs its own path for each
    // t.
    for (float t : {0.0f, 0.1f, 0.3f, 0.5f, 0.77f, 1.0f})
        EXPECT_TRUE(QuaternionIsNear(q, Quaternion::Slerp(q, negated, t), 1e-6f)) << t;
    EXPECT_TRUE(capture.IsClean());
}
