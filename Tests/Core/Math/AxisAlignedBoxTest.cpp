/*
 * Grows a box point by point and derives a circle around it; the first point must set both
 * corners, or the default corners would count as content.
 */
#include "Core/Math/AxisAlignedBox.h"

#include "Core/Math/Circle.h"

#include <gtest/gtest.h>

namespace
{
TEST(AxisAlignedBoxTest, FirstPointSetsLaterPointsWiden)
{
    AxisAlignedBox box;
    EXPECT_FALSE(box.isSet);
    box.Add(Vector3(5, -1, 2));
    EXPECT_TRUE(box.isSet);
    EXPECT_TRUE(box.min.IsEqual(Vector3(5, -1, 2)));
    EXPECT_TRUE(box.max.IsEqual(Vector3(5, -1, 2)));
    box.Add(Vector3(3, 4, 2));
    box.Add(Vector3(6, 0, -8));
    EXPECT_TRUE(box.min.IsEqual(Vector3(3, -1, -8)));
    EXPECT_TRUE(box.max.IsEqual(Vector3(6, 4, 2)));
}

TEST(AxisAlignedBoxTest, BoundingCircle)
{
    AxisAlignedBox box;
    box.Add(Vector3(-1, 0, 2));
    box.Add(Vector3(3, 6, 14));
    // The centre is the middle of the corners, (1, 3, 8). The half extents are (2, 3, 6), so the
    // radius is sqrt(4 + 9 + 36) = 7.
    const Circle bound = box.BoundingCircle();
    EXPECT_TRUE(bound.position.IsEqual(Vector3(1, 3, 8)));
    EXPECT_FLOAT_EQ(7.0f, bound.radius);
}
}
