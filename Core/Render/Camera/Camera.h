// The view and projection of a scene: a frame in the world, a perspective or orthographic
// projection, a viewport in pixels and, for screenshots larger than the screen, a tiling of that
// viewport. The transforms and the frustum are worked out on demand: whoever changes a member
// clears transformsValid, and the next use recomputes them. Scene cameras derive from it.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Point.h"
#include "Core/Math/Ray.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Frustrum.h"
#include "Core/Render/Viewport.h"

#include <cstdint>

class Shader;

class Camera
{
public:
    static constexpr int32_t kPerspectiveMode = 0;
    static constexpr int32_t kOrthographicMode = 1;
    // A projected point this close to the viewport's centre on both axes is taken as the centre.
    static constexpr float kCentreSnapPixels = 2.0f;

    Camera() = default;
    // Tiling is a screenshot's, ended before the camera goes (reported otherwise).
    virtual ~Camera();

    // The scale the shaders apply to their depth bias.
    virtual float GetDepthBiasScalar() const { return 1.0f; }
    // How much detail the view asks for, as a factor of the normal; scene cameras that come close to
    // the ground ask for more.
    virtual float GetDetailScale() const { return 1.0f; }

    // Recomputes the frustum and the three transforms when they were invalidated.
    void UpdateTransforms();
    void UpdateFrustrum();
    void UpdateViewTransform();
    void UpdateProjectionTransform();

    // The view and projection as every shader of the shader system draws with them.
    void ApplyShaderParams();
    // The same on one shader only.
    void ApplyShaderParams(Shader& shader);

    Matrix44 GetWorldViewProjection(const Matrix44& world);
    // Whether the point lies ahead of the camera's position along its forward axis.
    bool IsInFront(const Vector3& point) const;
    // The pixel (x, y, depth) the point lands on; a point behind the camera answers false and
    // leaves the pixel as it was. False also for a point outside the view, with the pixel written.
    bool WorldToScreen(const Vector3& point, Vector3& pixel);
    // The world point on the near plane under the pixel.
    bool ScreenToWorld(const Point& pixel, Vector3& point);
    // From the camera's position through the pixel's near-plane point (direction not normalised);
    // the ray is left as it was when the pixel does not unproject.
    bool GetPickRay(const Point& pixel, Ray& ray);

    const Vector3& GetPosition() const { return basis.position; }

    int32_t mode = kPerspectiveMode;
    // Vertical, in radians.
    float fieldOfView = 0.785398f;
    float orthographicWidth = 0.0f;
    float orthographicHeight = 0.0f;
    float nearZ = 1.0f;
    float farZ = 1000.0f;
    Viewport viewport{0, 0, 0.0f, 0.0f};
    bool isViewportTiled = false;
    Size tileCounts{0, 0};
    Point tileCoord{0, 0};
    Basis basis;
    bool transformsValid = false;
    Frustrum frustrum;
    Matrix44 viewTransform;
    Matrix44 projectionTransform;
    Matrix44 viewProjectionTransform;
};
