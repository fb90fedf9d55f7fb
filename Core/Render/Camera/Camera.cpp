/*
 * Derives a camera's frustum, view and projection from its frame, mode and viewport, and uses them
 * to feed shaders and to convert between world points and pixels. The conversions and shader calls
 * begin with UpdateTransforms, which returns at once while transformsValid is set. Code that
 * changes a member must therefore clear that flag, or the old matrices stay in use.
 */
#include "Core/Render/Camera/Camera.h"

#include "Core/Math/MathLib.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"

namespace
{
// How far a rotation row's squared length may stray from 1 and still count as a unit axis.
constexpr float kCameraAxisLengthTolerance = 0.03f;

bool IsCameraRotationNormalized(const Matrix33& rotation)
{
    // The squared length is compared, which saves a root: an axis of length 1.01 gives 1.0201 and
    // passes, one of 1.02 gives 1.0404 and fails. Whether the axes are perpendicular is not
    // tested.
    for (int32_t row = 0; row < 3; ++row)
        if (Abs(rotation.GetRow(row).LengthSquared() - 1.0f) > kCameraAxisLengthTolerance)
            return false;
    return true;
}
}

Camera::~Camera()
{
    ASSERT(!isViewportTiled);
}

void Camera::UpdateTransforms()
{
    if (transformsValid)
        return;
    transformsValid = true;
    UpdateFrustrum();
    UpdateViewTransform();
    UpdateProjectionTransform();
    // Comes last because it needs both matrices. Factors stand in the order they apply, view
    // before projection, and GetWorldViewProjection puts the world matrix in front.
    viewProjectionTransform = viewTransform * projectionTransform;
}

void Camera::UpdateFrustrum()
{
    if (mode == kPerspectiveMode)
        frustrum.SetPerspective(basis, fieldOfView, viewport.AspectRatio(), nearZ, farZ);
    else if (mode == kOrthographicMode)
        frustrum.SetOrthographic(basis, orthographicWidth, orthographicHeight, nearZ, farZ);
    else
        ASSERT(false);
}

void Camera::UpdateViewTransform()
{
    ASSERT_AS(IsCameraRotationNormalized(basis.rotation), "basis.Rotation().IsNormalized()");
    // A rigid inverse holds only for rotation plus translation, hence the check for unit axes
    // above.
    viewTransform.SetInverseRigid(basis.rotation, basis.position);
}

void Camera::UpdateProjectionTransform()
{
    if (mode == kPerspectiveMode)
    {
        // Tiling narrows the projection alone; UpdateFrustrum ignores it, so the frustum still
        // covers the whole view for every tile.
        if (isViewportTiled)
            projectionTransform.SetPerspectiveTiled(fieldOfView, viewport.AspectRatio(), nearZ, farZ, tileCounts,
                                                    tileCoord);
        else
            projectionTransform.SetPerspective(fieldOfView, viewport.AspectRatio(), nearZ, farZ);
    }
    else if (mode == kOrthographicMode)
    {
        ASSERT(!isViewportTiled);
        projectionTransform.SetOrthographic(orthographicWidth, orthographicHeight, nearZ, farZ);
    }
    else
    {
        ASSERT(false);
    }
}

void Camera::ApplyShaderParams()
{
    // Done before the shader system is looked for, so the transforms are current even without one.
    // The repeated call for each shader then returns at once.
    UpdateTransforms();
    if (g_shaderSystem == nullptr)
        return;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        Shader* shader = g_shaderSystem->GetShader(static_cast<ShaderId>(i));
        if (shader != nullptr)
            ApplyShaderParams(*shader);
    }
}

void Camera::ApplyShaderParams(Shader& shader)
{
    UpdateTransforms();
    shader.SetMatrix(ShaderParam::ViewTransform, viewTransform);
    shader.SetVector3(ShaderParam::ViewPosition, basis.position);
    shader.SetMatrix(ShaderParam::ProjectionTransform, projectionTransform);
    shader.SetMatrix(ShaderParam::ViewProjectionTransform, viewProjectionTransform);
    shader.SetFloat(ShaderParam::DepthBiasScalar, GetDepthBiasScalar());
}

Matrix44 Camera::GetWorldViewProjection(const Matrix44& world)
{
    UpdateTransforms();
    return world * viewProjectionTransform;
}

bool Camera::IsInFront(const Vector3& point) const
{
    // Row 2 of the rotation is the forward axis. The near plane plays no part: with nearZ 1, a
    // point 0.5 ahead counts as in front, while one level with the camera does not. Only the basis
    // is read, so no update is needed.
    return Vector3::Dot(point - basis.position, basis.rotation.GetRow(2)) > 0.0f;
}

bool Camera::WorldToScreen(const Vector3& point, Vector3& pixel)
{
    UpdateTransforms();
    // Perspective division would mirror a point behind the camera onto a plausible pixel, so it is
    // turned away before projecting.
    if (!IsInFront(point))
        return false;
    const Matrix44 identity;
    const bool inView = Viewport::Project(point, viewport, identity, viewTransform, projectionTransform, pixel);
    // Points at the centre of the view (the hero under a centred camera) land on its exact pixel
    // rather than flickering between its neighbours as the camera moves.
    const float centreX = static_cast<float>(viewport.x) + static_cast<float>(viewport.width) * 0.5f;
    const float centreY = static_cast<float>(viewport.y) + static_cast<float>(viewport.height) * 0.5f;
    // Both axes must be close. In a 1920 by 1080 viewport at the origin, (961.5, 538.5) becomes
    // (960, 540), while (963, 540) stays. The depth is kept.
    if (Abs(pixel.x - centreX) <= kCentreSnapPixels && Abs(pixel.y - centreY) <= kCentreSnapPixels)
    {
        pixel.x = centreX;
        pixel.y = centreY;
    }
    return inView;
}

bool Camera::ScreenToWorld(const Point& pixel, Vector3& point)
{
    UpdateTransforms();
    // An identity world matrix makes the unprojected result a world-space point.
    const Matrix44 identity;
    return Viewport::Unproject(pixel.x, pixel.y, viewport, identity, viewTransform, projectionTransform, &point);
}

bool Camera::GetPickRay(const Point& pixel, Ray& ray)
{
    Vector3 point;
    if (!ScreenToWorld(pixel, point))
        return false;
    ray.origin = basis.position;
    // The length is the distance to the near-plane point, so origin plus one direction lands
    // exactly on it; normalise before measuring distances along the ray.
    ray.direction = point - basis.position;
    return true;
}
