// The geometry of flat quads that face the camera or lie along chosen axes: where a quad is
// anchored on its position, its two in-plane axes for each axis constraint (None: FacingAxes,
// Single: SingleAxisAxes, Double: DoubleAxisAxes) and its four corners. Angles in radians; an
// angle of exactly 0 rotates nothing.
#pragma once

#include "Core/Render/Billboard/BillboardAnchorExtents.h"
#include "Core/Render/Billboard/BillboardAxes.h"
#include "Core/Render/Billboard/BillboardQuad.h"
#include "Core/Render/BillboardEnums.h"

struct Matrix33;
struct Vector3;

class Billboard
{
public:
    // A value without a name is reported and gives the Center extents.
    static BillboardAnchorExtents AnchorExtents(BillboardAnchor anchor);
    // The camera's right and up, turned about the view direction by angle; flipped as given.
    static BillboardAxes FacingAxes(const Vector3& cameraRight, const Vector3& cameraUp, const Vector3& viewDirection,
                                    float angle, bool flipped);
    // Up along axis, right = axis x direction, both turned about the axis by angle; flipped as given.
    static BillboardAxes SingleAxisAxes(const Vector3& direction, const Vector3& axis, float angle, bool flipped);
    // Right the basis' row 0, up its row 2, turned about row 1 by angle; flipped when row 1 points
    // along the view direction (the quad is seen from behind).
    static BillboardAxes DoubleAxisAxes(const Matrix33& basis, const Vector3& viewDirection, float angle);
    // The corners of a quad of width x height scaled by scale, anchored by extents.
    static BillboardQuad BuildQuad(const BillboardAnchorExtents& extents, const BillboardAxes& axes, float scale,
                                   float width, float height);
};
