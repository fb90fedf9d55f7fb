// The volume a camera sees: a perspective pyramid or an orthographic block
// between a near and a far distance, bounded by four side planes in the
// camera's own frame (x right, y up, z forward). Culling asks it about
// spheres and oriented boxes.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Math/Plane.h"

class Box;
class Circle;
struct Vector3;

class Frustrum
{
public:
    // The side planes, normals pointing out of the volume.
    enum SidePlane
    {
        kTopPlane = 0,
        kBottomPlane = 1,
        kLeftPlane = 2,
        kRightPlane = 3,
        kSidePlaneCount = 4
    };

    // The answers of ClassifySphere and ClassifyBox.
    enum Classification
    {
        kOutside = 0,
        kCrossing = 1,
        kInside = 2
    };

    // fieldOfView is the vertical angle in radians.
    void SetPerspective(const Basis& basis, float fieldOfView, float aspectRatio, float nearZ, float farZ);
    void SetOrthographic(const Basis& basis, float width, float height, float nearZ, float farZ);

    // Half the pyramid's width and height at a distance along the view direction.
    float HalfWidthAt(float distance) const;
    float HalfHeightAt(float distance) const;

    Plane GetSidePlane(int index) const;

    int ClassifySphere(const Vector3& centre, float radius) const;
    bool IsSphereVisible(const Circle& sphere) const;
    // Against the side planes only: near and far do not bound boxes.
    int ClassifyBox(const Box& box) const;

    bool IsOrthographic() const { return isOrthographic; }
    float GetAspectRatio() const { return aspectRatio; }
    float GetFieldOfView() const { return fieldOfView; }
    float GetNearZ() const { return nearZ; }
    float GetFarZ() const { return farZ; }
    const Basis& GetBasis() const { return basis; }

private:
    // A box carried into the camera's frame: its centre, its three unit axes and half extents.
    struct LocalBox
    {
        Vector3 centre;
        Vector3 axes[3];
        float extents[3];
    };
    static int ClassifyBoxAgainstPlane(const LocalBox& box, const Plane& plane);

    bool isOrthographic = false;
    float aspectRatio = 0.0f;
    float fieldOfView = 0.0f;
    Basis basis;
    float nearZ = 0.0f;
    float farZ = 0.0f;
    Plane sidePlanes[kSidePlaneCount];
};
