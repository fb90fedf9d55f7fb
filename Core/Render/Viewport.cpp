/*
 * Converts between world points and pixels through the combined world, view and projection matrix.
 * Project goes forward, divides by w and maps the -1 to 1 range onto the viewport; Unproject
 * undoes that mapping and applies the inverse matrix. The two must keep the same conventions,
 * above all the flipped y.
 */
#include "Core/Render/Viewport.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Utility/Output.h"

namespace
{
// Points whose w is this close to zero sit at the eye's plane: dividing by w
// would throw them arbitrarily far across the screen.
constexpr float kMinProjectedW = 0.1f;
}

Viewport::Viewport(uint32_t width_, uint32_t height_, float minZ_, float maxZ_)
    : width(width_)
    , height(height_)
    , minZ(minZ_)
    , maxZ(maxZ_)
{
    ASSERT(minZ >= 0.f);
    ASSERT(maxZ <= 1.f);
}

float Viewport::AspectRatio() const
{
    if (height == 0)
        return 0.0f;
    return static_cast<float>(width) / static_cast<float>(height);
}

bool Viewport::Project(const Vector3& worldPoint, const Viewport& viewport, const Matrix44& world, const Matrix44& view,
                       const Matrix44& projection, Vector3& screenPoint)
{
    const Matrix44 transform = world * view * projection;
    const Vector4 clip = Matrix44::TransformVector4(Vector4(worldPoint.x, worldPoint.y, worldPoint.z, 1.0f), transform);
    // Written as a negated "greater than" so that a w that is not a number is refused too.
    if (!(Abs(clip.w) > kMinProjectedW))
        return false;
    const float normalisedX = clip.x / clip.w;
    const float normalisedY = clip.y / clip.w;
    const float normalisedZ = clip.z / clip.w;
    // In an 800 x 600 viewport at the origin, (0.5, 0.5) lands on x = 800 * 1.5 * 0.5 = 600 and y
    // = 600 * 0.5 * 0.5 = 150; y is flipped because pixels count downwards.
    screenPoint.x = static_cast<float>(viewport.x) + static_cast<float>(viewport.width) * (normalisedX + 1.0f) * 0.5f;
    screenPoint.y = static_cast<float>(viewport.y) + static_cast<float>(viewport.height) * 0.5f * (1.0f - normalisedY);
    // The depth the depth buffer holds for this viewport, so callers can compare
    // it with what was drawn there.
    screenPoint.z = viewport.minZ + normalisedZ * (viewport.maxZ - viewport.minZ);
    return true;
}

bool Viewport::Unproject(int x, int y, const Viewport& viewport, const Matrix44& world, const Matrix44& view,
                         const Matrix44& projection, Vector3* worldPosition)
{
    if (!ASSERT_AS(worldPosition != nullptr, "worldPosition != NULL"))
        return false;
    if (viewport.width == 0 || viewport.height == 0)
        return false;
    // Both operands become floats before the subtraction, since a pixel left of the viewport would
    // wrap around in unsigned arithmetic.
    const float normalisedX =
        (static_cast<float>(x) - static_cast<float>(viewport.x)) / static_cast<float>(viewport.width) * 2.0f - 1.0f;
    const float normalisedY =
        -((static_cast<float>(y) - static_cast<float>(viewport.y)) / static_cast<float>(viewport.height) * 2.0f - 1.0f);
    Matrix44 inverse = world * view * projection;
    inverse.Invert();
    // Depth 0 is the near plane before the viewport's depth range is applied, so minZ and maxZ
    // play no part.
    const Vector4 point = Matrix44::TransformVector4(Vector4(normalisedX, normalisedY, 0.0f, 1.0f), inverse);
    if (point.w == 0.0f)
        return false;
    *worldPosition = Vector3(point.x / point.w, point.y / point.w, point.z / point.w);
    return true;
}
