/*
 * Supplies the geometry for billboards as plain values, with no state kept between calls. A caller
 * picks the extents for its anchor and a pair of axes from one of the three axis functions, then
 * hands both to BuildQuad, which combines them into four corner offsets. The axis functions differ
 * in where right and up come from, and all of them finish with the same optional rotation.
 */
#include "Core/Render/Billboard/Billboard.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"

namespace
{
// Indexed by the enumerator's value, so the rows must keep the order of BILLBOARD_ANCHOR_VALUES.
// In each row right - left and top - bottom are 1, which AnchorExtents checks.
constexpr BillboardAnchorExtents kAnchorExtents[kBillboardAnchorCount] = {
    {-0.5f, 0.5f, 0.5f, -0.5f}, // Center
    {0.0f, 1.0f, 0.5f, -0.5f},  // CenterLeft
    {-1.0f, 0.0f, 0.5f, -0.5f}, // CenterRight
    {-0.5f, 0.5f, 0.0f, -1.0f}, // Top
    {0.0f, 1.0f, 0.0f, -1.0f},  // TopLeft
    {-1.0f, 0.0f, 0.0f, -1.0f}, // TopRight
    {-0.5f, 0.5f, 1.0f, 0.0f},  // Bottom
    {0.0f, 1.0f, 1.0f, 0.0f},   // BottomLeft
    {-1.0f, 0.0f, 1.0f, 0.0f},  // BottomRight
};

// Both axes turned about rotationAxis; an angle of exactly 0 leaves them as they are.
void RotateBillboardAxes(BillboardAxes& axes, const Vector3& rotationAxis, float angle)
{
    if (angle == 0.0f)
        return;
    Matrix33 rotation;
    rotation.SetAxisAngle(rotationAxis, angle);
    // Copies, so that no source vector is also the destination Transform writes to.
    const Vector3 right = axes.right;
    const Vector3 up = axes.up;
    Matrix33::Transform(&axes.right, right, rotation);
    Matrix33::Transform(&axes.up, up, rotation);
}
}

BillboardAnchorExtents Billboard::AnchorExtents(BillboardAnchor anchor)
{
    const int32_t index = static_cast<int32_t>(anchor);
    if (!ASSERT_AS(index >= 0 && index < kBillboardAnchorCount, "false"))
        return kAnchorExtents[0];
    const BillboardAnchorExtents& extents = kAnchorExtents[index];
    ASSERT(IsEqual(extents.right - extents.left, 1.f, 0.0001f));
    ASSERT(IsEqual(extents.top - extents.bottom, 1.f, 0.0001f));
    return extents;
}

BillboardAxes Billboard::FacingAxes(const Vector3& cameraRight, const Vector3& cameraUp, const Vector3& viewDirection,
                                    float angle, bool flipped)
{
    BillboardAxes axes{cameraRight, cameraUp, flipped};
    RotateBillboardAxes(axes, viewDirection, angle);
    return axes;
}

BillboardAxes Billboard::SingleAxisAxes(const Vector3& direction, const Vector3& axis, float angle, bool flipped)
{
    // The cross product is not normalised: unit inputs 30 degrees apart give a right axis 0.5
    // long, and BuildQuad carries that length into the quad's width.
    BillboardAxes axes{Vector3::Cross(axis, direction), axis, flipped};
    RotateBillboardAxes(axes, axis, angle);
    return axes;
}

BillboardAxes Billboard::DoubleAxisAxes(const Matrix33& basis, const Vector3& viewDirection, float angle)
{
    const Vector3 normal = basis.GetRow(1);
    BillboardAxes axes{basis.GetRow(0), basis.GetRow(2), Vector3::Dot(normal, viewDirection) > 0.0f};
    RotateBillboardAxes(axes, normal, angle);
    return axes;
}

BillboardQuad Billboard::BuildQuad(const BillboardAnchorExtents& extents, const BillboardAxes& axes, float scale,
                                   float width, float height)
{
    // For TopLeft with scale 2, width 3 and height 1, top is 0, bottom -2, left 0 and right 6;
    // flipped, left becomes 6 and right 0.
    const float top = scale * height * extents.top;
    const float bottom = scale * height * extents.bottom;
    // Seen from behind, the quad's left edge is on the viewer's right.
    const float left = scale * width * (axes.flipped ? extents.right : extents.left);
    const float right = scale * width * (axes.flipped ? extents.left : extents.right);
    BillboardQuad quad;
    quad.corners[0] = axes.up * top + axes.right * left;
    quad.corners[1] = axes.up * top + axes.right * right;
    quad.corners[2] = axes.up * bottom + axes.right * right;
    quad.corners[3] = axes.up * bottom + axes.right * left;
    quad.flipped = axes.flipped;
    return quad;
}
