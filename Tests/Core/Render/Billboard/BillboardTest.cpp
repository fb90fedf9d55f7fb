#include "Core/Render/Billboard/Billboard.h"

#include "Core/Math/Matrix33.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr float kBillboardTolerance = 1e-5f;

void ExpectBillboardVector(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kBillboardTolerance);
    EXPECT_NEAR(actual.y, expected.y, kBillboardTolerance);
    EXPECT_NEAR(actual.z, expected.z, kBillboardTolerance);
}

// Right along x and up along y, so a corner's (right, up) plane coordinates are its x and y.
const BillboardAxes kBillboardPlaneAxes{Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), false};

struct BillboardCornerXY
{
    float x;
    float y;
};

void ExpectBillboardCorners(const BillboardQuad& quad, const BillboardCornerXY (&expected)[4])
{
    for (int32_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        ExpectBillboardVector(quad.corners[i], Vector3(expected[i].x, expected[i].y, 0.0f));
    }
}

TEST(BillboardTest, AnchorsPlaceTheQuadAroundItsPosition)
{
    struct Case
    {
        BillboardAnchor anchor;
        float width;
        float height;
        BillboardCornerXY corners[4];
    };
    const Case cases[] = {
        {BillboardAnchor::Center, 2.0f, 1.0f, {{-1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, -0.5f}, {-1.0f, -0.5f}}},
        {BillboardAnchor::BottomLeft, 1.0f, 1.0f, {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}},
        {BillboardAnchor::TopRight, 1.0f, 1.0f, {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, -1.0f}}},
        {BillboardAnchor::CenterLeft, 2.0f, 2.0f, {{0.0f, 1.0f}, {2.0f, 1.0f}, {2.0f, -1.0f}, {0.0f, -1.0f}}},
    };
    OutputCapture output;
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(ToString(testCase.anchor));
        const BillboardQuad quad = Billboard::BuildQuad(Billboard::AnchorExtents(testCase.anchor), kBillboardPlaneAxes,
                                                        1.0f, testCase.width, testCase.height);
        ExpectBillboardCorners(quad, testCase.corners);
        EXPECT_FALSE(quad.flipped);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST(BillboardTest, EveryAnchorSpansOneWidthAndOneHeight)
{
    OutputCapture output;
    for (int32_t i = 0; i < kBillboardAnchorCount; ++i)
    {
        const BillboardAnchorExtents extents = Billboard::AnchorExtents(static_cast<BillboardAnchor>(i));
        EXPECT_FLOAT_EQ(extents.right - extents.left, 1.0f) << i;
        EXPECT_FLOAT_EQ(extents.top - extents.bottom, 1.0f) << i;
    }
    EXPECT_TRUE(output.IsClean());
    const BillboardAnchorExtents unnamed =
        Billboard::AnchorExtents(static_cast<BillboardAnchor>(kBillboardAnchorCount));
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"false"});
    EXPECT_FLOAT_EQ(unnamed.left, -0.5f);
}

TEST(BillboardTest, ScaleStretchesBothSides)
{
    const BillboardQuad quad =
        Billboard::BuildQuad(Billboard::AnchorExtents(BillboardAnchor::Bottom), kBillboardPlaneAxes, 3.0f, 2.0f, 1.0f);
    ExpectBillboardCorners(quad, {{-3.0f, 3.0f}, {3.0f, 3.0f}, {3.0f, 0.0f}, {-3.0f, 0.0f}});
}

// A Double quad whose normal points along the view is seen from behind: left and right change
// places, top and bottom stay.
TEST(BillboardTest, AFlippedDoubleQuadMirrorsLeftAndRight)
{
    Matrix33 basis;
    // Rows: right x, normal -z, up y.
    basis.Set(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f);
    const Vector3 viewDirection(0.0f, 0.0f, -1.0f);
    const BillboardAxes axes = Billboard::DoubleAxisAxes(basis, viewDirection, 0.0f);
    EXPECT_TRUE(axes.flipped);
    ExpectBillboardVector(axes.right, Vector3(1.0f, 0.0f, 0.0f));
    ExpectBillboardVector(axes.up, Vector3(0.0f, 1.0f, 0.0f));
    const BillboardAnchorExtents extents = Billboard::AnchorExtents(BillboardAnchor::BottomLeft);
    const BillboardQuad quad = Billboard::BuildQuad(extents, axes, 1.0f, 2.0f, 1.0f);
    EXPECT_TRUE(quad.flipped);
    ExpectBillboardCorners(quad, {{2.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}});

    // Seen from the front the same basis is not flipped.
    EXPECT_FALSE(Billboard::DoubleAxisAxes(basis, -viewDirection, 0.0f).flipped);
}

TEST(BillboardTest, AnglesTurnTheAxesAboutTheirConstraint)
{
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    const Vector3 right(1.0f, 0.0f, 0.0f);
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const Vector3 view(0.0f, 0.0f, 1.0f);
    struct Case
    {
        const char* what;
        BillboardAxes axes;
        Vector3 right;
        Vector3 up;
    };
    Matrix33 basis;
    basis.Set(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    const BillboardAxes turnedFacing = Billboard::FacingAxes(right, up, view, quarter, true);
    const Case cases[] = {
        {"facing, 0", Billboard::FacingAxes(right, up, view, 0.0f, false), right, up},
        // About the view direction z: x goes to y, y to -x.
        {"facing, 90", turnedFacing, Vector3(0.0f, 1.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f)},
        // Up along the axis y, right = y x z = x.
        {"single, 0", Billboard::SingleAxisAxes(view, up, 0.0f, false), right, up},
        {"single, 90", Billboard::SingleAxisAxes(view, up, quarter, false), Vector3(0.0f, 0.0f, -1.0f), up},
        {"double, 0", Billboard::DoubleAxisAxes(basis, view, 0.0f), right, up},
        // About row 1 (z).
        {"double, 90", Billboard::DoubleAxisAxes(basis, view, quarter), Vector3(0.0f, 1.0f, 0.0f),
         Vector3(-1.0f, 0.0f, 0.0f)},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        ExpectBillboardVector(testCase.axes.right, testCase.right);
        ExpectBillboardVector(testCase.axes.up, testCase.up);
    }
    // FacingAxes and SingleAxisAxes keep the caller's flag.
    EXPECT_TRUE(turnedFacing.flipped);
}

// An angle of exactly 0 computes no rotation: the axes come back bit for bit, also where a
// rotation would normalise or round them.
TEST(BillboardTest, AnAngleOfZeroLeavesTheAxesUntouched)
{
    const Vector3 right(2.0f, 0.1f, 0.0f);
    const Vector3 up(0.0f, 3.0f, 0.3f);
    const BillboardAxes axes = Billboard::FacingAxes(right, up, Vector3(0.0f, 0.0f, 1.0f), 0.0f, false);
    EXPECT_TRUE(axes.right.IsEqual(right));
    EXPECT_TRUE(axes.up.IsEqual(up));
}
}
