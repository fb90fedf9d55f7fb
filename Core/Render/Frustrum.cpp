/*
 * Keeps a camera's view volume as four side planes in the camera's frame plus a near and a far
 * distance, and tests spheres and boxes against it. SetPerspective or SetOrthographic must run
 * before any test, and again whenever the camera moves or its lens changes, since both store the
 * basis and rebuild the planes. The tests first carry the shape into the camera's frame with that
 * basis, then measure it against the planes, where a positive distance means outside.
 */
#include "Core/Render/Frustrum.h"

#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"

namespace
{
// The plane through three points, turned so that a point known to lie inside
// the volume is on its negative side.
Plane OutwardSidePlane(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& inside)
{
    Plane plane = Plane::FromPoints(p0, p1, p2);
    // The sign FromPoints gives depends on the order of the points, so the known inside point
    // decides it. Negating all four coefficients turns the normal round and leaves the plane where
    // it was.
    if (plane.SignedDistance(inside) > 0.0f)
        plane = Plane(-plane.a, -plane.b, -plane.c, -plane.d);
    return plane;
}

float SidePlaneDistance(const Plane& plane, const Vector3& p)
{
    return plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d;
}
}

void Frustrum::SetPerspective(const Basis& basis_, float fieldOfView_, float aspectRatio_, float nearZ_, float farZ_)
{
    isOrthographic = false;
    aspectRatio = aspectRatio_;
    fieldOfView = fieldOfView_;
    basis = basis_;
    nearZ = nearZ_;
    farZ = farZ_;

    // HalfWidthAt and HalfHeightAt read the members, so those must be set by now. With a field of
    // view of pi/2, an aspect ratio of 2 and farZ 10, y is 10 and x is 20.
    const float x = HalfWidthAt(farZ);
    const float y = HalfHeightAt(farZ);
    const Vector3 eye(0.0f, 0.0f, 0.0f);
    const Vector3 upperLeft(-x, y, farZ);
    const Vector3 upperRight(x, y, farZ);
    const Vector3 lowerRight(x, -y, farZ);
    const Vector3 lowerLeft(-x, -y, farZ);
    const Vector3 inside(0.0f, 0.0f, farZ);
    sidePlanes[kTopPlane] = OutwardSidePlane(eye, upperLeft, upperRight, inside);
    sidePlanes[kBottomPlane] = OutwardSidePlane(eye, lowerRight, lowerLeft, inside);
    sidePlanes[kLeftPlane] = OutwardSidePlane(eye, lowerLeft, upperLeft, inside);
    sidePlanes[kRightPlane] = OutwardSidePlane(eye, upperRight, lowerRight, inside);
}

void Frustrum::SetOrthographic(const Basis& basis_, float width, float height, float nearZ_, float farZ_)
{
    isOrthographic = true;
    // A block has no opening angle; HalfWidthAt and HalfHeightAt assert that they are not asked
    // for one.
    aspectRatio = 0.0f;
    fieldOfView = 0.0f;
    basis = basis_;
    nearZ = nearZ_;
    farZ = farZ_;

    // The sides run parallel to z, so these halves hold at every depth. Each plane takes its third
    // point at nearZ, which must differ from farZ or the three points would lie on one line.
    const float h = width * 0.5f;
    const float v = height * 0.5f;
    const Vector3 inside(0.0f, 0.0f, (nearZ + farZ) * 0.5f);
    sidePlanes[kTopPlane] = OutwardSidePlane(Vector3(-h, v, farZ), Vector3(h, v, farZ), Vector3(h, v, nearZ), inside);
    sidePlanes[kBottomPlane] =
        OutwardSidePlane(Vector3(h, -v, farZ), Vector3(-h, -v, farZ), Vector3(-h, -v, nearZ), inside);
    sidePlanes[kLeftPlane] =
        OutwardSidePlane(Vector3(-h, -v, farZ), Vector3(-h, v, farZ), Vector3(-h, v, nearZ), inside);
    sidePlanes[kRightPlane] =
        OutwardSidePlane(Vector3(h, v, farZ), Vector3(h, -v, farZ), Vector3(h, -v, nearZ), inside);
}

float Frustrum::HalfWidthAt(float distance) const
{
    ASSERT(!isOrthographic);
    return aspectRatio * Tan(fieldOfView * 0.5f) * distance;
}

float Frustrum::HalfHeightAt(float distance) const
{
    ASSERT(!isOrthographic);
    return Tan(fieldOfView * 0.5f) * distance;
}

Plane Frustrum::GetSidePlane(int index) const
{
    if (index < 0 || index >= kSidePlaneCount)
    {
        ASSERT(false);
        return Plane();
    }
    return sidePlanes[index];
}

int Frustrum::ClassifySphere(const Vector3& centre, float radius) const
{
    const Vector3 local = basis.InverseTransformPoint(centre);
    if (nearZ > local.z + radius || farZ < local.z - radius)
        return kOutside;

    bool allWithin = true;
    for (const Plane& plane : sidePlanes)
    {
        // With radius 2, a distance of 3 is outside, -1 is crossing and -5 is within this plane.
        const float distance = SidePlaneDistance(plane, local);
        if (distance > radius)
            return kOutside;
        if (!(distance < -radius))
            allWithin = false;
    }
    if (allWithin && local.z + radius < farZ && local.z - radius > nearZ)
        return kInside;
    // This also covers a sphere that lies beyond a corner without being wholly outside one single
    // plane, so kCrossing does not prove that anything is visible.
    return kCrossing;
}

bool Frustrum::IsSphereVisible(const Circle& sphere) const
{
    return ClassifySphere(sphere.position, sphere.radius) != kOutside;
}

int Frustrum::ClassifyBox(const Box& box) const
{
    // The box's centre and axes in the camera's frame, once for all the planes.
    LocalBox local;
    local.centre = basis.InverseTransformPoint(box.basis.position);
    // The axes are directions, but the transform takes points: adding the camera's position first
    // cancels the translation and leaves only the rotation.
    for (int axis = 0; axis < 3; ++axis)
        local.axes[axis] = basis.InverseTransformPoint(basis.position + box.basis.rotation.GetRow(axis));
    local.extents[0] = box.halfExtents.x;
    local.extents[1] = box.halfExtents.y;
    local.extents[2] = box.halfExtents.z;
    int result = kInside;
    for (const Plane& plane : sidePlanes)
    {
        const int side = ClassifyBoxAgainstPlane(local, plane);
        if (side == kOutside)
            return kOutside;
        // The loop goes on after a crossing, because a later plane may still put the box outside.
        if (side == kCrossing)
            result = kCrossing;
    }
    return result;
}

int Frustrum::ClassifyBoxAgainstPlane(const LocalBox& box, const Plane& plane)
{
    // The plane's normal along each of the box's axes, all in the camera's frame.
    const Vector3 normal(plane.a, plane.b, plane.c);
    // The reach is how far the box extends from its centre along the normal. For normal (1, 0, 0),
    // aligned axes and half extents (2, 1, 1) it is 2, so a centre distance of 3 is outside, 1 is
    // crossing and -5 is inside.
    float reach = 0.0f;
    for (int axis = 0; axis < 3; ++axis)
        reach += Abs(Vector3::Dot(normal, box.axes[axis])) * box.extents[axis];
    const float centreDistance = SidePlaneDistance(plane, box.centre);
    const float normalLength = normal.Length();
    // A normal of zero length has no direction, so it cannot rule a box out, and the check keeps
    // the division from dividing by zero.
    if (normalLength > 0.0f && (centreDistance - reach) / normalLength > 0.0f)
        return kOutside;
    if (centreDistance + reach > 0.0f)
        return kCrossing;
    return kInside;
}
