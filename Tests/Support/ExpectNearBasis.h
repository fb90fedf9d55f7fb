// Comparisons of vectors and rotations within a tolerance, for results of trigonometry that are
// exact only to a rounding.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"

#include <gtest/gtest.h>

inline void ExpectVectorNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

inline void ExpectRotationNear(const Matrix33& expected, const Matrix33& actual, float tolerance = 1e-5f)
{
    for (int row = 0; row < 3; ++row)
    {
        SCOPED_TRACE(row);
        ExpectVectorNear(expected.GetRow(row), actual.GetRow(row), tolerance);
    }
}
