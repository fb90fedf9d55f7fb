// An oriented box: a frame (the centre and the axes) and the half extents
// along the frame's rows. Buildings and blockers collide as these, and they
// enter world checksums.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"

class Circle;
struct LineSegment3;
struct Matrix44;

class Box : public Checksummable
{
public:
    // The identity frame at the origin with zero extents.
    Box() = default;
    Box(const Basis& basis_, const Vector3& halfExtents_)
        : basis(basis_)
        , halfExtents(halfExtents_)
    {
    }
    Box(const Box& rhs) = default;
    Box& operator=(const Box& rhs);
    virtual ~Box() = default;

    // The basis checksum plus Fletcher-32 of the three half extents; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    // Centre and half extents of the box spanned by two corners along the box's
    // own axes; the rotation is kept.
    void FromMinMax(const Vector3& max, const Vector3& min);
    // The ray parameters where the ray enters and leaves the box: both from
    // outside, the exit alone from inside, none when it misses.
    FixedVector<float, 2> IntersectRay(const LineSegment3& ray) const;
    // Distance from p to the surface, negative inside. normal is the outward
    // axis of the nearest face inside, or of an axis along which p lies outside.
    float DistanceToPoint(const Vector3& p, Vector3& normal) const;
    // Distance from the box to the sphere's surface, negative when they overlap.
    float DistanceToCircle(const Circle& circle) const;
    // Separating-axis test: the first axis along which the boxes lie apart by
    // s >= 0, else the axis of least overlap with its negative s. Returns s.
    float Separation(const Box& other, Vector3& axis) const;
    // The box carried through m; its extents scaled by the lengths of m's rows.
    void Transform(const Matrix44& m);

    Basis basis;
    Vector3 halfExtents;
};
