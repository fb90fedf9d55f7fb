// The rectangle of the render target a scene draws into, with its depth range,
// and the projections between world points and its pixels. The camera and the
// scene share it; pixels count from the target's top left.
#pragma once

#include <cstdint>

struct Matrix44;
struct Vector3;

struct Viewport
{
    Viewport() = default;
    // At the target's top left (x = y = 0).
    Viewport(uint32_t width_, uint32_t height_, float minZ_, float maxZ_);

    // width / height; 0 for a viewport without height.
    float AspectRatio() const;

    // The pixel (x, y) and depth (minZ to maxZ) the world point lands on through
    // world x view x projection. False when the point lies behind or too close
    // to the eye, where the division by w gives no usable position.
    static bool Project(const Vector3& worldPoint, const Viewport& viewport, const Matrix44& world,
                        const Matrix44& view, const Matrix44& projection, Vector3& screenPoint);
    // The world point on the near plane under the pixel (x, y). False for an
    // empty viewport or a transform that maps the pixel to infinity.
    static bool Unproject(int x, int y, const Viewport& viewport, const Matrix44& world, const Matrix44& view,
                          const Matrix44& projection, Vector3* worldPosition);

    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    float minZ = 0.0f;
    float maxZ = 1.0f;
};
