// World-space shapes for debug views and markers: the four unit shapes of Prim3DUnitShape scaled,
// placed and coloured one draw at a time with the shape shader, and the capsules, arrows and axes
// made of them. One instance, g_prim3DMesh.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim3DShape.h"

class Camera;
class Shader;
class Basis;

class Prim3DMesh
{
public:
    struct Sphere
    {
        Vector3 centre;
        float radius = 0.0f;
    };
    // Also a cone and a capsule: from the base along the axis, whose length is the height.
    struct Cylinder
    {
        Vector3 base;
        Vector3 axis;
        float radius = 0.0f;
    };
    using Cone = Cylinder;
    using Capsule = Cylinder;
    struct Box
    {
        Vector3 centre;
        Matrix33 rotation;
        Vector3 halfExtents;
    };

    // Stopped by now (reported otherwise).
    virtual ~Prim3DMesh();
    Prim3DMesh(const Prim3DMesh&) = delete;
    Prim3DMesh& operator=(const Prim3DMesh&) = delete;

    virtual void Setup() = 0;
    virtual void Teardown() = 0;

    void StartRendering();
    void StopRendering();

    void RenderSphere(const Sphere& sphere, Camera& camera, const Color& color);
    void RenderCylinder(const Cylinder& cylinder, Camera& camera, const Color& color);
    void RenderCone(const Cone& cone, Camera& camera, const Color& color);
    void RenderBox(const Box& box, Camera& camera, const Color& color);
    // The cylinder with a sphere of its radius on each end.
    void RenderCapsule(const Capsule& capsule, Camera& camera, const Color& color);
    // A shaft and a head along the unit direction.
    void RenderArrow(const Vector3& origin, const Vector3& direction, Camera& camera, const Color& color,
                     float shaftLength, float shaftRadius, float headLength, float headRadius);
    // An arrow that keeps its size on screen.
    void RenderScaledArrow(const Vector3& origin, const Vector3& direction, Camera& camera, float size,
                           const Color& color);
    // Arrows along the basis's X (red), Z (blue) and Y (green) axes.
    void RenderAxes(const Basis& basis, Camera& camera, float shaftLength, float shaftRadius, float headLength,
                    float headRadius);
    void RenderScaledAxes(const Basis& basis, Camera& camera, float size);

    // The unit shapes' world transforms (scale, then rotation, then translation).
    static Matrix44 SphereTransform(const Sphere& sphere);
    static Matrix44 CylinderTransform(const Cylinder& cylinder);
    static Matrix44 BoxTransform(const Box& box);

    bool IsRendering() const { return isRendering; }

protected:
    Prim3DMesh() = default;

    // Draws the unit shape with the started shader.
    virtual void DrawShape(Prim3DShape shape) = 0;

private:
    void RenderShape(Prim3DShape shape, const Matrix44& world, Camera& camera, const Color& color);

    Shader* activeShader = nullptr;
    bool isRendering = false;
};

extern Prim3DMesh* g_prim3DMesh;
