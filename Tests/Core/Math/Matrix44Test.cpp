/*
 * Tests the 4x4 matrix for row vectors, with the rotation in the upper left and the translation in
 * row 3. RigidTransform supplies the rotation and position that the inverse tests share, and
 * IsNear compares all sixteen elements. The projection tests compare single elements with values
 * worked out by hand. Where an argument is unusable, OutputCapture shows whether the call asserts,
 * and the tests then look at what it left behind.
 */
#include "Core/Math/Matrix44.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
::testing::AssertionResult IsNear(const Matrix44& expected, const Matrix44& actual, float tolerance)
{
    // Negated so that a NaN element counts as a difference instead of slipping through.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(std::fabs(expected.m[r][c] - actual.m[r][c]) <= tolerance))
                return ::testing::AssertionFailure()
                       << "[" << r << "][" << c << "] expected " << expected.m[r][c] << " got " << actual.m[r][c];
    return ::testing::AssertionSuccess();
}

// Rotation and translation without scale, the form for which SetInverseRigid and the general
// inverse must agree.
Matrix44 RigidTransform()
{
    Matrix33 rotation;
    rotation.SetAxisAngle(Vector3(1.0f, 2.0f, -0.5f), 0.9f);
    Matrix44 m;
    m.FromRotationAndPosition(rotation, Vector3(3.0f, -4.0f, 12.0f));
    return m;
}
}

TEST(Matrix44Test, NewMatrixIsTheIdentity)
{
    Matrix44 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(r == c ? 1.0f : 0.0f, m.m[r][c]);
}

TEST(Matrix44Test, TransformPointAppliesRotationThenTranslation)
{
    OutputCapture capture;
    Matrix33 rotation;
    rotation.SetRotationZ(kHalfPi);
    Matrix44 m;
    m.FromRotationAndPosition(rotation, Vector3(10.0f, 20.0f, 30.0f));
    Vector3 out;
    // (1, 0, 2) first turns to (0, 1, 2), and then the position is added: (10, 21, 32).
    // Translating first would turn the position as well.
    Matrix44::TransformPoint(&out, m, Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_NEAR(10.0f, out.x, 1e-5f);
    EXPECT_NEAR(21.0f, out.y, 1e-5f);
    EXPECT_NEAR(32.0f, out.z, 1e-5f);

    // With w = 0 row 3 contributes nothing, so a direction turns but does not move.
    const Vector4 w0 = Matrix44::TransformVector4(Vector4(1.0f, 0.0f, 2.0f, 0.0f), m);
    EXPECT_NEAR(0.0f, w0.x, 1e-6f);
    EXPECT_NEAR(1.0f, w0.y, 1e-6f);
    EXPECT_EQ(2.0f, w0.z);
    EXPECT_EQ(0.0f, w0.w);
    EXPECT_TRUE(capture.IsClean());

    // Using the same vector for input and output is reported, though the result is still correct.
    Vector3 p(1.0f, 0.0f, 0.0f);
    Matrix44::TransformPoint(&p, m, p);
    EXPECT_EQ(std::vector<std::string>{"out != &in"}, capture.Asserts());
    EXPECT_NEAR(21.0f, p.y, 1e-5f);
}

TEST(Matrix44Test, InvertGivesTheInverse)
{
    OutputCapture capture;
    const Matrix44 m = RigidTransform();
    Matrix44 inverse = m;
    inverse.Invert();
    // The product is checked from both sides, since float errors differ between the two orders.
    EXPECT_TRUE(IsNear(Matrix44(), m * inverse, 1e-5f));
    EXPECT_TRUE(IsNear(Matrix44(), inverse * m, 1e-5f));

    // The scales are powers of two, so exact comparison works. The inverse translation is scaled
    // too: -6 * 0.5 = -3.
    Matrix44 scaled;
    scaled.m[0][0] = 2.0f;
    scaled.m[1][1] = 4.0f;
    scaled.m[2][2] = 0.5f;
    scaled.m[3][0] = 6.0f;
    scaled.Invert();
    EXPECT_EQ(0.5f, scaled.m[0][0]);
    EXPECT_EQ(0.25f, scaled.m[1][1]);
    EXPECT_EQ(2.0f, scaled.m[2][2]);
    EXPECT_EQ(-3.0f, scaled.m[3][0]);
    EXPECT_TRUE(capture.IsClean());

    Matrix44 singular;
    singular.m[2][2] = 0.0f;
    // Invert asserts on a zero determinant and still divides, which leaves elements that are not
    // finite. TryInvert is the variant that can refuse.
    singular.Invert();
    EXPECT_EQ(std::vector<std::string>{"det != 0.f"}, capture.Asserts());
    EXPECT_FALSE(std::isfinite(singular.m[0][0]));
}

// A matrix from a file may be singular or too small to invert in floats: neither may change it.
TEST(Matrix44Test, TryInvertRefusesWhatHasNoInverseInFloats)
{
    OutputCapture capture;
    Matrix44 inverse = RigidTransform();
    EXPECT_TRUE(inverse.TryInvert());
    EXPECT_TRUE(IsNear(Matrix44(), RigidTransform() * inverse, 1e-5f));

    Matrix44 singular;
    singular.m[1][1] = 0.0f;
    // Its determinant is a float, but the inverse's first entry, 1e39, is not.
    Matrix44 overflowing;
    overflowing.m[0][0] = 1e-39f;
    overflowing.m[1][1] = 1e10f;
    for (const Matrix44& refused : {singular, overflowing})
    {
        // A copy, because the loop variable is const and is needed afterwards as the reference.
        Matrix44 kept = refused;
        EXPECT_FALSE(kept.TryInvert());
        // Compares bytes, so even a zero that changed its sign would be noticed.
        EXPECT_EQ(0, std::memcmp(&kept, &refused, sizeof(kept)));
    }
    // Refusing is an ordinary result for TryInvert, reported by its return value and not by an
    // assert.
    EXPECT_TRUE(capture.IsClean());
}

TEST(Matrix44Test, InverseRigidMatchesTheGeneralInverse)
{
    // Must stay equal to the rotation and position in RigidTransform, or the comparison below
    // loses its meaning.
    Matrix33 rotation;
    rotation.SetAxisAngle(Vector3(1.0f, 2.0f, -0.5f), 0.9f);
    Matrix44 view;
    view.SetInverseRigid(rotation, Vector3(3.0f, -4.0f, 12.0f));
    Matrix44 inverse = RigidTransform();
    inverse.Invert();
    EXPECT_TRUE(IsNear(inverse, view, 1e-5f));
}

TEST(Matrix44Test, DivideTransposeMultiply)
{
    OutputCapture capture;
    Matrix44 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.m[r][c] = static_cast<float>(4 * r + c);
    Matrix44 t = m;
    t.Transpose();
    EXPECT_EQ(m.m[1][3], t.m[3][1]);
    EXPECT_EQ(m.m[2][0], t.m[0][2]);

    Matrix44 product = m;
    // The product goes into its own operand. Writing elements before all of them are read would
    // spoil later sums.
    product.Multiply(product);
    EXPECT_EQ(56.0f, product.m[0][0]); // 0*0 + 1*4 + 2*8 + 3*12
    EXPECT_TRUE(IsNear(m * m, product, 0.0f)) << "aliased multiply";

    m.Divide(2.0f);
    EXPECT_EQ(7.5f, m.m[3][3]);
    EXPECT_TRUE(capture.IsClean());
    // The assert does not prevent the division: 7.5 / 0 gives infinity.
    m.Divide(0.0f);
    EXPECT_EQ(std::vector<std::string>{"!IsEqualToZero(k)"}, capture.Asserts());
    EXPECT_TRUE(std::isinf(m.m[3][3]));
}

TEST(Matrix44Test, RotationsWidenTheirMatrix33)
{
    Matrix44 z;
    z.SetRotationZ(0.6f);
    Matrix33 z33;
    z33.SetRotationZ(0.6f);
    Matrix44 axisAngle;
    // The axis has length 2 here and 1 for the 3x3 matrix below. Equal results show that the
    // length does not matter.
    axisAngle.SetAxisAngle(Vector3(0.0f, 2.0f, 0.0f), -1.3f);
    Matrix33 axisAngle33;
    axisAngle33.SetAxisAngle(Vector3(0.0f, 1.0f, 0.0f), -1.3f);
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            EXPECT_EQ(z33.m[r][c], z.m[r][c]);
            EXPECT_EQ(axisAngle33.m[r][c], axisAngle.m[r][c]);
        }
        EXPECT_EQ(0.0f, z.m[r][3]);
        EXPECT_EQ(0.0f, z.m[3][r]);
    }
    EXPECT_EQ(1.0f, z.m[3][3]);
}

TEST(Matrix44Test, Projections)
{
    OutputCapture capture;
    Matrix44 perspective;
    perspective.SetPerspective(kHalfPi, 2.0f, 1.0f, 11.0f);
    // The angle is the vertical one: 1 / tan(45 degrees) = 1 for y, divided by the aspect 2 for x.
    // Depth uses 11 / (11 - 1) = 1.1, and the 1 in [2][3] copies z into w for the later division.
    Matrix44 expected;
    expected.m[0][0] = 0.5f;
    expected.m[1][1] = 1.0f;
    expected.m[2][2] = 1.1f;
    expected.m[2][3] = 1.0f;
    expected.m[3][2] = -1.1f;
    expected.m[3][3] = 0.0f;
    EXPECT_TRUE(IsNear(expected, perspective, 1e-6f));
    // A point on the near plane maps to depth 0, on the far plane to depth 1.
    const Vector4 nearPoint = Matrix44::TransformVector4(Vector4(0.0f, 0.0f, 1.0f, 1.0f), perspective);
    const Vector4 farPoint = Matrix44::TransformVector4(Vector4(0.0f, 0.0f, 11.0f, 1.0f), perspective);
    EXPECT_NEAR(0.0f, nearPoint.z / nearPoint.w, 1e-6f);
    EXPECT_NEAR(1.0f, farPoint.z / farPoint.w, 1e-6f);

    Matrix44 orthographic;
    orthographic.SetOrthographic(800.0f, 500.0f, 1.0f, 101.0f);
    // Width and height map to a range of 2, as 2 / 800 = 0.0025 and 2 / 500 = 0.004. Depth maps to
    // a range of 1: 1 / (101 - 1) = 0.01.
    Matrix44 expectedOrthographic;
    expectedOrthographic.m[0][0] = 0.0025f;
    expectedOrthographic.m[1][1] = 0.004f;
    expectedOrthographic.m[2][2] = 0.01f;
    expectedOrthographic.m[3][2] = -0.01f;
    EXPECT_TRUE(IsNear(expectedOrthographic, orthographic, 1e-9f));
    EXPECT_TRUE(capture.IsClean());

    // Equal planes are refused too, as the depth range would be zero.
    orthographic.SetOrthographic(800.0f, 500.0f, 5.0f, 5.0f);
    EXPECT_EQ(std::vector<std::string>{"farZ > nearZ"}, capture.Asserts());
}

TEST(Matrix44Test, TiledPerspectiveCoversItsTile)
{
    OutputCapture capture;
    Matrix44 whole;
    whole.SetPerspective(kHalfPi, 2.0f, 1.0f, 11.0f);
    Matrix44 single;
    single.SetPerspectiveTiled(kHalfPi, 2.0f, 1.0f, 11.0f, Size(1, 1), Point(0, 0));
    EXPECT_TRUE(IsNear(whole, single, 0.0f));

    // The top-left tile of a 2 by 2 grid shows the top-left quarter of the whole image.
    Matrix44 tile;
    tile.SetPerspectiveTiled(kHalfPi, 2.0f, 1.0f, 11.0f, Size(2, 2), Point(0, 0));
    // Two tiles per side double the scales 0.5 and 1. The entries in row 2 shift by one after the
    // division by w = z: x from -1 to 0 becomes 2x + 1, and y from 0 to 1 becomes 2y - 1, so both
    // fill -1 to 1.
    EXPECT_EQ(1.0f, tile.m[0][0]);
    EXPECT_EQ(2.0f, tile.m[1][1]);
    EXPECT_EQ(1.0f, tile.m[2][0]);
    EXPECT_EQ(-1.0f, tile.m[2][1]);
    EXPECT_TRUE(capture.IsClean());

    // Tile coordinates start at 0, so 2 lies just past a grid two tiles wide.
    tile.SetPerspectiveTiled(kHalfPi, 2.0f, 1.0f, 11.0f, Size(2, 2), Point(2, 0));
    const std::vector<std::string> expected = {"tileCoord.x >= 0 && tileCoord.x < tileCounts.width"};
    EXPECT_EQ(expected, capture.Asserts());
}
