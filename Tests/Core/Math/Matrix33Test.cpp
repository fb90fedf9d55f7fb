/*
 * Tests the 3x3 matrix under the row-vector convention: a vector is multiplied from the left, so
 * row 0 is where X ends up and the left factor of a product acts first. The helpers build matrices
 * row by row and compare them within a tolerance, naming the first element that differs. On top of
 * these, the tests cover rotations, bases made from directions, Euler angles and their text form
 * in degrees. OutputCapture shows which misuse is reported by an assert.
 */
#include "Core/Math/Matrix33.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/String/FixedString.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Leaves room for rounding in sines and cosines of angles such as kHalfPi, which is itself only a
// rounded pi/2.
constexpr float kMatrix33Tolerance = 1e-6f;

::testing::AssertionResult Matrix33IsNear(const Matrix33& expected, const Matrix33& actual,
                                          float tolerance = kMatrix33Tolerance)
{
    // The test is written as !(difference <= tolerance) because a NaN fails every comparison. With
    // difference > tolerance, a NaN element would pass as near.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(expected.m[r][c] - actual.m[r][c]) <= tolerance))
                return ::testing::AssertionFailure()
                       << "[" << r << "][" << c << "] expected " << expected.m[r][c] << " got " << actual.m[r][c];
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Matrix33IsNear(const Vector3& expected, const Vector3& actual,
                                          float tolerance = kMatrix33Tolerance)
{
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Returns the result through a fresh vector, because Transform asserts when output and input are
// the same object.
Vector3 Transformed(const Vector3& v, const Matrix33& m)
{
    Vector3 out;
    Matrix33::Transform(&out, v, m);
    return out;
}

Matrix33 Rows(const Vector3& r0, const Vector3& r1, const Vector3& r2)
{
    Matrix33 m;
    m.SetRow(0, r0);
    m.SetRow(1, r1);
    m.SetRow(2, r2);
    return m;
}
}

TEST(Matrix33Test, NewMatrixIsTheIdentityAndAccessIsChecked)
{
    OutputCapture capture;
    Matrix33 m;
    EXPECT_TRUE(m.IsEqual(Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1})));
    m(2, 1) = 7.0f;
    EXPECT_EQ(7.0f, m.m[2][1]);
    EXPECT_TRUE(capture.IsClean());

    // An index out of range is reported but harmless to the matrix: both writes of 5 leave the
    // elements as they were, and the read afterwards still gives 0.
    const Matrix33 before = m;
    m(3, 0) = 5.0f;
    m(0, -1) = 5.0f;
    EXPECT_EQ(0.0f, m(-1, 2));
    EXPECT_TRUE(m.IsEqual(before));
    // One entry per bad access, in the order of the three calls above. The row and column checks
    // have separate texts.
    EXPECT_EQ((std::vector<std::string>{"(0 <= row) && (row < 3)", "(0 <= column) && (column < 3)",
                                        "(0 <= row) && (row < 3)"}),
              capture.Asserts());
}

TEST(Matrix33Test, RotationsAreRightHanded)
{
    struct Case
    {
        const char* name;
        // A std::function rather than a plain function pointer, since some of the builders capture
        // the local axes.
        std::function<void(Matrix33&)> build;
        Vector3 input;
        Vector3 expected;
    };
    const Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // A positive angle runs X to Y, Y to Z and Z to X. Axes need not have unit length, and a zero
    // axis falls back to X. A third of a turn about (1, 1, 1) moves each axis onto the next, so X
    // lands on Y.
    const std::vector<Case> cases = {
        {"Z turns X towards Y", [](Matrix33& m) { m.SetRotationZ(kHalfPi); }, x, y},
        {"X turns Y towards Z", [](Matrix33& m) { m.SetRotationX(kHalfPi); }, y, z},
        {"Y turns Z towards X", [](Matrix33& m) { m.SetRotationY(kHalfPi); }, z, x},
        {"Y turns X away from Z", [](Matrix33& m) { m.SetRotationY(kHalfPi); }, x, -z},
        {"axis Z", [&](Matrix33& m) { m.SetAxisAngle(z, kHalfPi); }, x, y},
        {"axis X, unnormalised", [&](Matrix33& m) { m.SetAxisAngle(x * 5.0f, kHalfPi); }, y, z},
        {"zero axis is X", [&](Matrix33& m) { m.SetAxisAngle(Vector3(), kHalfPi); }, y, z},
        {"axis diagonal third turn", [&](Matrix33& m) { m.SetAxisAngle(Vector3(1, 1, 1), kTwoPi / 3.0f); }, x, y},
        {"Z by pi", [](Matrix33& m) { m.SetRotationZ(kPi); }, x, -x},
    };
    for (const Case& c : cases)
    {
        Matrix33 m;
        c.build(m);
        EXPECT_TRUE(Matrix33IsNear(c.expected, Transformed(c.input, m))) << c.name;
        EXPECT_TRUE(m.IsFiniteAndNormalized()) << c.name;
    }
}

TEST(Matrix33Test, AxisAngleMatchesTheAxisRotations)
{
    // The angles include a negative one and one beyond a quarter turn, so a wrong sign in the sine
    // or cosine terms shows up.
    for (float angle : {0.3f, -1.2f, 2.5f})
    {
        Matrix33 axisAngle, single;
        axisAngle.SetAxisAngle(Vector3(0, 1, 0), angle);
        single.SetRotationY(angle);
        EXPECT_TRUE(Matrix33IsNear(single, axisAngle));
        axisAngle.SetAxisAngle(Vector3(1, 0, 0), angle);
        single.SetRotationX(angle);
        EXPECT_TRUE(Matrix33IsNear(single, axisAngle));
        axisAngle.SetAxisAngle(Vector3(0, 0, 1), angle);
        single.SetRotationZ(angle);
        EXPECT_TRUE(Matrix33IsNear(single, axisAngle));
    }
    Matrix33 zero;
    zero.SetAxisAngle(Vector3(0.3f, -2.0f, 1.0f), 0.0f);
    // An exact comparison: at angle 0 no rounding residue of the normalised axis may remain.
    EXPECT_TRUE(zero.IsEqual(Matrix33()));
}

TEST(Matrix33Test, MultiplyAppliesTheLeftOperandFirst)
{
    Matrix33 a, b;
    a.SetRotationZ(0.4f);
    b.SetRotationX(1.1f);
    const Vector3 v(0.3f, -0.7f, 2.0f);
    // v * (a * b) equals (v * a) * b. Swapping the factors would give another rotation, since
    // turns about Z and X do not commute. The tolerance is wider because three rounded products
    // add up.
    EXPECT_TRUE(Matrix33IsNear(Transformed(Transformed(v, a), b), Transformed(v, a * b), 1e-5f));

    // Multiplying by itself goes through a temporary.
    Matrix33 square = a;
    square.Multiply(square);
    EXPECT_TRUE(square.IsEqual(a * a));
    // Two turns of 0.4 about the same axis make one of 0.8.
    Matrix33 doubled;
    doubled.SetRotationZ(0.8f);
    EXPECT_TRUE(Matrix33IsNear(doubled, square));
}

TEST(Matrix33Test, TransformIntoItsOwnInputIsReported)
{
    OutputCapture capture;
    Matrix33 m;
    m.SetRotationZ(kHalfPi);
    Vector3 v(1, 0, 0);
    Matrix33::Transform(&v, v, m);
    EXPECT_EQ(std::vector<std::string>{"out != &in"}, capture.Asserts());
    // The result is right despite the report, so the input must have been read completely before
    // the output was written.
    EXPECT_TRUE(Matrix33IsNear(Vector3(0, 1, 0), v));
}

TEST(Matrix33Test, SetFromForwardAndUp)
{
    struct Case
    {
        Vector3 forward;
        Vector3 up;
        Matrix33 expected;
    };
    // The rows are right, up and forward, with right = up x forward. For forward X and up Y that
    // is (0, 0, -1). Neither input needs unit length.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}, Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1})},
        {{0, 0, 5}, {0, 3, 0}, Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1})},
        {{1, 0, 0}, {0, 1, 0}, Rows({0, 0, -1}, {0, 1, 0}, {1, 0, 0})},
        // up parallel to forward is replaced by (-y, z, x) = (-1, 0, 0)
        {{0, 1, 0}, {0, 1, 0}, Rows({0, 0, -1}, {-1, 0, 0}, {0, 1, 0})},
        // a zero forward becomes X
        {{0, 0, 0}, {0, 1, 0}, Rows({0, 0, -1}, {0, 1, 0}, {1, 0, 0})},
        // an up that is not perpendicular is straightened
        {{0, 0, 1}, {0, 1, 1}, Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1})},
    };
    for (const Case& c : cases)
    {
        Matrix33 m;
        m.SetFromForwardAndUp(c.forward, c.up);
        EXPECT_TRUE(Matrix33IsNear(c.expected, m));
        EXPECT_TRUE(m.IsFiniteAndNormalized());
    }
}

TEST(Matrix33Test, OrthonormalizeKeepsRowZerosDirection)
{
    // Row 0 is only scaled. Row 1 loses its part along row 0, so (1, 1, 0) becomes (0, 1, 0).
    Matrix33 m = Rows({2, 0, 0}, {1, 1, 0}, {0, 0, 5});
    m.Orthonormalize();
    EXPECT_TRUE(Matrix33IsNear(Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), m));

    Matrix33 skewed = Rows({1, 1, 0}, {0, 1, 0.5f}, {9, 9, 9});
    skewed.Orthonormalize();
    EXPECT_TRUE(skewed.IsFiniteAndNormalized());
    EXPECT_NEAR(0.0f, Vector3::Dot(skewed.GetRow(0), skewed.GetRow(1)), kMatrix33Tolerance);
    EXPECT_NEAR(0.0f, Vector3::Dot(skewed.GetRow(1), skewed.GetRow(2)), kMatrix33Tolerance);
    EXPECT_TRUE(Matrix33IsNear(Vector3(std::sqrt(0.5f), std::sqrt(0.5f), 0), skewed.GetRow(0)));
}

TEST(Matrix33Test, IsFiniteAndNormalizedDoesNotTestOrthogonality)
{
    // Two equal rows of length 1 pass, so a true result does not prove that the matrix is a
    // rotation.
    EXPECT_TRUE(Rows({1, 0, 0}, {1, 0, 0}, {0, 0, 1}).IsFiniteAndNormalized());
    EXPECT_FALSE(Rows({1, 0, 0}, {0, 1.1f, 0}, {0, 0, 1}).IsFiniteAndNormalized());
    EXPECT_FALSE(Rows({1, 0, 0}, {0, 1, 0}, {0, 0, NAN}).IsFiniteAndNormalized());
    EXPECT_FALSE(Rows({1, 0, 0}, {0, 1, 0}, {0, 0, INFINITY}).IsFinite());
}

TEST(Matrix33Test, EulerAnglesOfSingleAxes)
{
    struct Case
    {
        float a, b, c;
        std::function<void(Matrix33&)> build;
        // GetEulerAngles does not return the order SetEulerAngles takes: a comes back in x, b in z
        // and c in y.
        Vector3 angles; // (p, q, r)
    };
    // Each angle turns opposite to the matching SetRotation call, hence the flipped signs: a = 0.5
    // is SetRotationY(-0.5).
    const std::vector<Case> cases = {
        {0.5f, 0, 0, [](Matrix33& m) { m.SetRotationY(-0.5f); }, {0.5f, 0, 0}},
        {0, 0.7f, 0, [](Matrix33& m) { m.SetRotationX(-0.7f); }, {0, 0, 0.7f}},
        {0, 0, -0.4f, [](Matrix33& m) { m.SetRotationZ(0.4f); }, {0, -0.4f, 0}},
        {0, 0, 0, [](Matrix33& m) { m.SetIdentity(); }, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        Matrix33 euler, single;
        euler.SetEulerAngles(c.a, c.b, c.c);
        c.build(single);
        EXPECT_TRUE(Matrix33IsNear(single, euler));
        EXPECT_TRUE(Matrix33IsNear(c.angles, euler.GetEulerAngles()));
    }

    // At the poles q is exactly the float pi/2 and r is 0.
    Matrix33 pole;
    // With c at a quarter turn, a and b act about the same axis and cannot be told apart. Fixing r
    // at 0 makes the answer unique.
    pole.SetEulerAngles(0.3f, 0.0f, kHalfPi);
    const Vector3 angles = pole.GetEulerAngles();
    EXPECT_EQ(1.5707964f, angles.y);
    EXPECT_EQ(0.0f, angles.z);
    pole.SetEulerAngles(0.0f, 0.0f, -kHalfPi);
    EXPECT_EQ(-1.5707964f, pole.GetEulerAngles().y);
}

TEST(Matrix33Test, TransposeAndFromMatrix44)
{
    Matrix33 m = Rows({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    m.Transpose();
    EXPECT_TRUE(m.IsEqual(Rows({1, 4, 7}, {2, 5, 8}, {3, 6, 9})));

    Matrix44 wide;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            wide.m[r][c] = static_cast<float>(10 * r + c);
    Matrix33 upperLeft;
    upperLeft.FromMatrix44(wide);
    EXPECT_TRUE(upperLeft.IsEqual(Rows({0, 1, 2}, {10, 11, 12}, {20, 21, 22})));
}

TEST(Matrix33Test, TextFormsInDegrees)
{
    OutputCapture capture;
    EXPECT_STREQ("0.0, 0.0, 0.0", Matrix33().ToString());

    // c alone: the pole, written third.
    Matrix33 m;
    m.FromString("0, 0, 90");
    // The text keeps the argument order a, b, c, unlike the vector from GetEulerAngles, which has
    // c in the middle.
    EXPECT_STREQ("0.0, 0.0, 90.0", m.ToString());
    Matrix33 expected;
    expected.SetEulerAngles(0.0f, 0.0f, kHalfPi);
    EXPECT_TRUE(m.IsEqual(expected));

    // Single-axis rotations read back what they wrote.
    for (const char* text : {"30, 0, 0", "0, -45, 0", "0, 0, 12.5", "", "-170"})
    {
        Matrix33 first;
        first.FromString(text);
        Matrix33 second;
        // The text has one decimal, so this round trip holds only because the angles used need no
        // more than that.
        second.FromString(first.ToString());
        EXPECT_TRUE(Matrix33IsNear(first, second, 1e-6f)) << text;
    }
    // A single number sets the first angle and leaves the others at 0. It turns about Y with the
    // sign reversed.
    Matrix33 yaw;
    yaw.FromString("30");
    Matrix33 aboutY;
    aboutY.SetRotationY(-30.0f * kPi / 180.0f);
    EXPECT_TRUE(Matrix33IsNear(aboutY, yaw));
    EXPECT_TRUE(capture.IsClean());
}
