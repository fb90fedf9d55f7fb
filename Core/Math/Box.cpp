/*
 * Answers distance, ray and overlap queries for an oriented box and carries it through transforms.
 * The queries take dot products with the rotation rows to bring points and directions into the
 * box's frame, where each axis is a plain interval from -extent to +extent. This needs rows that
 * are orthogonal and of unit length, which is why Transform restores them and moves scale into the
 * half extents.
 */
#include "Core/Math/Box.h"

#include "Core/Math/Circle.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"

#include <cfloat>

namespace
{
// Cross products of two box axes much shorter than unit length come from
// nearly parallel axes and separate nothing.
constexpr float kCrossAxisTolerance = 0.1f;

float Component(const Vector3& v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Clips the parameter interval [t0, t1] against one slab side; false when the
// ray lies wholly outside it.
bool Clip(float denominator, float numerator, float& t0, float& t1)
{
    // Keeps the t for which denominator * t >= numerator: a positive denominator raises t0, a
    // negative one lowers t1. The tests multiply in double because t1 starts at FLT_MAX, where a
    // float product could overflow, and the division runs only when its result tightens the
    // interval.
    if (denominator > 0.0f)
    {
        if (numerator > static_cast<double>(denominator) * t1)
            return false;
        if (numerator > static_cast<double>(denominator) * t0)
            t0 = numerator / denominator;
        return true;
    }
    if (denominator < 0.0f)
    {
        if (numerator > static_cast<double>(denominator) * t0)
            return false;
        if (numerator > static_cast<double>(denominator) * t1)
            t1 = numerator / denominator;
        return true;
    }
    // The ray runs parallel to this side, so no t changes the outcome; a positive numerator means
    // that the origin is already outside.
    return !(numerator > 0.0f);
}

// The half length of the box's shadow on axis n.
float ProjectedRadius(const Box& box, const Vector3& n)
{
    // Each axis adds its half extent times the cosine of its angle to n. A unit n midway between
    // rows 0 and 1 of a box with half extents (1, 1, 1) gives 0.707 + 0.707 = 1.414.
    double sum = 0.0;
    for (int k = 0; k < 3; ++k)
        sum += static_cast<double>(Abs(Vector3::Dot(n, box.basis.rotation.GetRow(k)))) * Component(box.halfExtents, k);
    return static_cast<float>(sum);
}

}

Box& Box::operator=(const Box& rhs)
{
    // Basis asserts against assigning itself.
    if (this != &rhs)
    {
        basis = rhs.basis;
        halfExtents = rhs.halfExtents;
    }
    return *this;
}

void Box::GetChecksum(int32_t& checksum) const
{
    int32_t basisChecksum = 0;
    basis.GetChecksum(basisChecksum);
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Added as unsigned, since the sum may wrap and signed overflow is undefined.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(basisChecksum) + ComputeFletcher32(extents, 3));
}

void Box::FromMinMax(const Vector3& max, const Vector3& min)
{
    // The larger corner is the first argument; swapped corners would give negative half extents.
    // Corners (4, 2, 2) and (0, 0, 0) give the centre (2, 1, 1) and the same half extents.
    basis.position = (max + min) * 0.5f;
    halfExtents = (max - min) * 0.5f;
}

FixedVector<float, 2> Box::IntersectRay(const LineSegment3& ray) const
{
    FixedVector<float, 2> tValues;
    const Vector3 d = ray.origin - basis.position;
    float t0 = 0.0f;
    float t1 = FLT_MAX;
    for (int i = 0; i < 3; ++i)
    {
        const Vector3 row = basis.rotation.GetRow(i);
        const float localOrigin = Vector3::Dot(d, row);
        const float localDirection = Vector3::Dot(ray.delta, row);
        const float extent = Component(halfExtents, i);
        // The two calls are the sides at -extent and +extent. With local origin -5, local
        // direction 2 and extent 1, the first raises t0 to 4 / 2 = 2 and the second lowers t1 to
        // -6 / -2 = 3.
        if (!Clip(localDirection, -localOrigin - extent, t0, t1) ||
            !Clip(-localDirection, localOrigin - extent, t0, t1))
            return tValues;
    }
    // No side narrowed the interval, as with a zero delta inside the box, so there is no crossing
    // to return.
    if (t0 == 0.0f && t1 == FLT_MAX)
        return tValues;
    // t0 is still 0 when the ray starts inside, which leaves the exit alone. Neither value is
    // limited to 1, so a caller that means the segment must check that itself.
    if (t0 > 0.0f)
        tValues.PushBack(t0);
    tValues.PushBack(t1);
    return tValues;
}

float Box::DistanceToPoint(const Vector3& p, Vector3& normal) const
{
    const Vector3 d = p - basis.position;
    float local[3];
    bool isInside = true;
    for (int i = 0; i < 3; ++i)
    {
        local[i] = Vector3::Dot(d, basis.rotation.GetRow(i));
        const float extent = Component(halfExtents, i);
        if (local[i] < -extent || local[i] > extent)
            isInside = false;
    }

    if (isInside)
    {
        float nearest = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            const float extent = Component(halfExtents, i);
            const float toNegative = Abs(-extent - local[i]);
            const float toPositive = Abs(extent - local[i]);
            const bool isPositive = toPositive <= toNegative;
            const float distance = isPositive ? toPositive : toNegative;
            // A tie between axes keeps the earlier one, and a tie between opposite faces takes the
            // positive one. Half extents (4, 2, 3) and the local point (3, 0, 0) give 1, 2 and 3,
            // so the result is -1 with row 0 as normal.
            if (i == 0 || distance < nearest)
            {
                nearest = distance;
                const Vector3 row = basis.rotation.GetRow(i);
                normal = isPositive ? row : -row;
            }
        }
        return -nearest;
    }

    // The normal comes from the axis along which p lies farthest out.
    double sum = 0.0;
    float largest = -1.0f;
    for (int i = 0; i < 3; ++i)
    {
        const float extent = Component(halfExtents, i);
        float excess = 0.0f;
        if (local[i] < -extent)
            excess = local[i] + extent;
        else if (local[i] > extent)
            excess = local[i] - extent;
        else
            continue;
        const double squared = static_cast<double>(excess) * excess;
        sum += squared;
        // Half extents (2, 2, 2) and the local point (5, 6, 0) give excesses 3 and 4: the distance
        // is 5 and the normal is row 1.
        if (squared > largest)
        {
            largest = static_cast<float>(squared);
            const Vector3 row = basis.rotation.GetRow(i);
            normal = excess > 0.0f ? row : -row;
        }
    }
    return Sqrt(static_cast<float>(sum));
}

float Box::DistanceToCircle(const Circle& circle) const
{
    Vector3 normal;
    return DistanceToPoint(circle.position, normal) - circle.radius;
}

float Box::Separation(const Box& other, Vector3& axis) const
{
    // Room for three rows of each box and the nine cross products of their pairs.
    Vector3 candidates[15];
    int32_t count = 0;
    for (int i = 0; i < 3; ++i)
        candidates[count++] = basis.rotation.GetRow(i);
    for (int j = 0; j < 3; ++j)
        candidates[count++] = other.basis.rotation.GetRow(j);
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            const Vector3 cross = Vector3::Cross(basis.rotation.GetRow(i), other.basis.rotation.GetRow(j));
            // For unit rows the squared length is the squared sine of the angle between them: 1
            // when perpendicular, 0 when parallel, where the cross product has no direction left
            // to test.
            if (IsEqual(cross.LengthSquared(), 1.0f, kCrossAxisTolerance))
                candidates[count++] = cross;
        }
    }

    const Vector3 between = other.basis.position - basis.position;
    float leastOverlap = 0.0f;
    for (int32_t c = 0; c < count; ++c)
    {
        const Vector3& n = candidates[c];
        const double radiusA = ProjectedRadius(*this, n);
        const float radii = static_cast<float>(radiusA + ProjectedRadius(other, n));
        const float s = static_cast<float>(static_cast<double>(Abs(Vector3::Dot(n, between))) - radii);
        // Returns at the first separating axis, so s need not be the widest gap; boxes that just
        // touch count as apart with s = 0. Abs has dropped the side on which the other box lies,
        // so axis may point towards either box.
        if (s >= 0.0f)
        {
            axis = n;
            return s;
        }
        // Every s that gets here is negative, so the smallest magnitude is the shallowest overlap.
        if (c == 0 || Abs(s) < Abs(leastOverlap))
        {
            leastOverlap = s;
            axis = n;
        }
    }
    return leastOverlap;
}

void Box::Transform(const Matrix44& m)
{
    const Matrix44 transformed = basis.ToMatrix44() * m;
    basis.position = Vector3(transformed.m[3][0], transformed.m[3][1], transformed.m[3][2]);
    // SetRotation makes the rows unit length again, which drops any scale in m; the half extents
    // take it up below. A uniform scale of 2 turns (1, 2, 3) into (2, 4, 6).
    basis.SetRotation(transformed.m[0][0], transformed.m[0][1], transformed.m[0][2], transformed.m[1][0],
                      transformed.m[1][1], transformed.m[1][2], transformed.m[2][0], transformed.m[2][1],
                      transformed.m[2][2]);
    halfExtents =
        Vector3(halfExtents.x * m.RowLength(0), halfExtents.y * m.RowLength(1), halfExtents.z * m.RowLength(2));
}
