/*
 * Archives, checksums, intersects and transforms a sphere in three dimensions. Intermediate sums
 * are mostly kept in double and narrowed to float at the end.
 */
#include "Core/Math/Circle.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"

namespace
{
// Closer centres give no usable direction.
constexpr float kGapDirectionMinLength = 0.01f;

}

DEFINE_READ_WRITE_THROUGH_VISIT(Circle)

template <typename Io>
void Circle::Visit(Io& io)
{
    io.Vector3("position", position);
    io.Float("radius", radius);
}

void Circle::GetChecksum(int32_t& checksum) const
{
    const float positionFloats[3] = {position.x, position.y, position.z};
    checksum = static_cast<int32_t>(ComputeFletcher32(positionFloats, 3) + ComputeFletcher32(radius));
}

float Circle::DistanceToEdge(const Vector3& p) const
{
    return Sqrt((p - position).LengthSquared()) - radius;
}

bool Circle::Intersects(const Circle& other) const
{
    // Comparing squares spares the root.
    const double radii = static_cast<double>(radius) + other.radius;
    return radii * radii >= (position - other.position).LengthSquared();
}

FixedVector<float, 2> Circle::IntersectLine(const LineSegment3& line) const
{
    FixedVector<float, 2> tValues;
    const Vector3 m = line.origin - position;
    const double g = Vector3::Dot(line.delta, line.delta);
    const double o = Vector3::Dot(line.delta, m);
    const double r = radius;
    // Solves g t² + 2 o t + (m·m - r²) = 0 with the factor 2 cancelled. From (-5, 0, 0) along (2,
    // 0, 0) at a unit sphere about the origin, g = 4, o = -10 and the discriminant is 4, giving t
    // = 2 and 3. The line's delta must not be zero, as g is the divisor.
    const float discriminant = static_cast<float>(o * o - (Vector3::Dot(m, m) - r * r) * g);
    if (discriminant < 0.0f)
        return tValues;
    if (discriminant == 0.0f)
    {
        tValues.PushBack(static_cast<float>(-o / g));
        return tValues;
    }
    const double s = Sqrt(discriminant);
    tValues.PushBack(static_cast<float>((-o - s) / g));
    tValues.PushBack(static_cast<float>((s - o) / g));
    return tValues;
}

float Circle::Gap(const Circle& other, Vector3& dir) const
{
    dir = other.position - position;
    const float length = dir.Length();
    // Below the minimum dir stays the raw, possibly zero, offset, so callers can't rely on unit
    // length.
    if (length >= kGapDirectionMinLength)
        dir.Normalize();
    return static_cast<float>(static_cast<double>(length) - other.radius - radius);
}

void Circle::Transform(const Matrix44& m)
{
    Vector3 newPosition;
    Matrix44::TransformPoint(&newPosition, m, position);
    position = newPosition;
    // The largest row length keeps the sphere covering its shape under uneven scale: lengths 1, 2
    // and 3 triple the radius.
    const float scale = Max(Max(m.RowLength(2), m.RowLength(1)), m.RowLength(0));
    radius = radius * scale;
}
