/*
 * Turns the definition's sphere and box into world space for culling, and derives from the sphere
 * a second one for picking. All of them go through the drawn basis, so they follow the unit where
 * it is drawn rather than being stored. The one stored value is the radius override, which
 * replaces the definition's radius before scaling.
 */
#include "Game/Entity/Unit/UnitRenderBounds.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Plane.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitRenderBoundsDef.h"

UnitRenderBounds::UnitRenderBounds(IUnit& unit, const UnitRenderBoundsDef& def)
    : unit(unit)
    , def(def)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitRenderBounds)

template <typename Io>
void UnitRenderBounds::Visit(Io& io)
{
    io.Float("boundingRadiusOverride", boundingRadiusOverride);
    boundingRadiusOverrideSum.MarkChanged();
}

void UnitRenderBounds::SetBoundingRadiusOverride(float radius)
{
    ASSERT_AS(boundingRadiusOverride < 0.f && radius > 0.f,
              "boundingSphereRadiusOverride < 0.f && _boundingSphereRadiusOverride > 0.f");
    boundingRadiusOverride = radius;
    boundingRadiusOverrideSum.MarkChanged();
}

const Basis& UnitRenderBounds::RenderBasis() const
{
    return unit.DrawnBasis();
}

Matrix44 UnitRenderBounds::RenderMatrix() const
{
    // The scale is the definition's, not UnitRender's eased visual scale, so size modifiers leave
    // these shapes unchanged.
    return RenderBasis().ToScaledMatrix44(unit.Def()->movePhysics.scale);
}

namespace
{
float AxisRowLength(const Matrix44& m, int row)
{
    return Vector3(m.m[row][0], m.m[row][1], m.m[row][2]).Length();
}
} // namespace

UnitRenderSphere UnitRenderBounds::GetBoundingSphere() const
{
    const Matrix44 m = RenderMatrix();
    UnitRenderSphere sphere;
    Matrix44::TransformPoint(&sphere.center, m, def.boundingPosition);
    const float radius = boundingRadiusOverride > 0.0f ? boundingRadiusOverride : def.boundingSphereRadius;
    // The longest row is the largest scale along an axis, so the sphere is not too small for any
    // of them: row lengths 1, 1 and 2 turn a radius of 0.5 into 1.
    sphere.radius = radius * Max(AxisRowLength(m, 0), Max(AxisRowLength(m, 1), AxisRowLength(m, 2)));
    return sphere;
}

Box UnitRenderBounds::GetBoundingBox() const
{
    Box box(Basis(Matrix33(), def.boundingPosition), def.boundingBoxExtents);
    box.Transform(RenderMatrix());
    return box;
}

UnitRenderSphere UnitRenderBounds::GetPickingSphere(const Vector3& viewDirection) const
{
    UnitRenderSphere result;
    const UnitRenderSphere bounds = GetBoundingSphere();
    const Vector3 up = RenderBasis().rotation.GetRow(1);
    const Vector3 along = up * bounds.radius;
    const Vector3 top = bounds.center + along;
    const Vector3 bottom = bounds.center - along;
    Vector3 normal = along;
    if (normal.Length() <= 0.0f)
        return result;
    normal.Normalize();
    // The plane passes through the sphere's lowest point along the unit's own up axis, so it tilts
    // with the unit.
    const Plane base(normal.x, normal.y, normal.z, -Vector3::Dot(normal, bottom));
    const FixedVector<float, 1> hit = base.IntersectRay(LineSegment3(top, viewDirection));
    if (hit.Count() == 0)
        return result;
    const Vector3 ground = top + viewDirection * hit[0];
    Vector3 span = ground - bottom;
    // Half the span is lengthened by a fifth: a span of 10 gives radius 6. The centre then lies 6
    // from the bottom, so the sphere starts at the base and reaches 12.
    result.radius = span.Length() * 0.5f * 1.2f;
    // Looking straight down the up axis makes the span zero, which cannot be normalized.
    if (result.radius > 0.0f)
        span.Normalize();
    result.center = bottom + span * result.radius;
    return result;
}
