/*
 * Draws debug shapes at once, with no cache: a shape's description becomes a world matrix for a
 * unit shape, and RenderShape sends that matrix and the colour to the shader before DrawShape.
 * Capsules, arrows and axes are built from these simple draws, so a capsule costs three and a set
 * of axes six. The calls belong between StartRendering and StopRendering, which hold the shader
 * started for the whole run.
 */
#include "Core/Render/Prim/Prim3DMesh.h"

#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Prim/Prim3DScreenSize.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"

Prim3DMesh* g_prim3DMesh = nullptr;

namespace
{
// A scaled arrow's proportions to its length.
constexpr float kArrowShaftRadiusDivisor = 50.0f;
constexpr float kArrowHeadLengthDivisor = 6.0f;
constexpr float kArrowHeadRadiusDivisor = 12.0f;

Matrix44 ScaledShapePlacement(const Matrix33& rotation, const Vector3& position, const Vector3& scale)
{
    Matrix44 world;
    world.FromRotationAndPosition(rotation, position);
    // Row k of the matrix is the direction the shape's own axis k takes in the world, so scaling
    // whole rows stretches the shape along its own axes before it is turned. The loops stop at
    // three rows and columns to leave the position unscaled.
    const float scales[3] = {scale.x, scale.y, scale.z};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 3; ++column)
            world.m[row][column] *= scales[row];
    return world;
}
}

Prim3DMesh::~Prim3DMesh()
{
    ASSERT_AS(activeShader == nullptr, "activeShader == NULL");
    ASSERT(!isRendering);
}

void Prim3DMesh::StartRendering()
{
    if (ASSERT(!isRendering))
        isRendering = true;
    ASSERT_AS(activeShader == nullptr, "activeShader == NULL");
    // With no shader system or no such shader the pointer stays null, and RenderShape then returns
    // without drawing.
    activeShader = g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DMesh) : nullptr;
    if (activeShader != nullptr)
        activeShader->Start(ShaderTechnique::Render);
}

void Prim3DMesh::StopRendering()
{
    if (ASSERT(isRendering))
        isRendering = false;
    if (ASSERT_AS(activeShader != nullptr, "activeShader != NULL"))
        activeShader->Stop();
    // Cleared so that the next StartRendering and the destructor find no shader left over.
    activeShader = nullptr;
}

Matrix44 Prim3DMesh::SphereTransform(const Sphere& sphere)
{
    Matrix33 identity;
    identity.SetIdentity();
    return ScaledShapePlacement(identity, sphere.centre, Vector3(sphere.radius, sphere.radius, sphere.radius));
}

Matrix44 Prim3DMesh::CylinderTransform(const Cylinder& cylinder)
{
    // The axis carries both direction and height: (0, 0, 4) gives height 4 and the forward
    // direction (0, 0, 1). The height then scales the unit shape's third axis and the radius the
    // other two. Cones share this transform.
    const float height = cylinder.axis.Length();
    // A zero axis has no direction: any rotation serves a shape of no height.
    Vector3 forward = height > 0.0f ? cylinder.axis * (1.0f / height) : Vector3(0.0f, 0.0f, 1.0f);
    Matrix33 rotation;
    rotation.SetFromForwardAndUp(forward, Vector3(0.0f, 1.0f, 0.0f));
    return ScaledShapePlacement(rotation, cylinder.base, Vector3(cylinder.radius, cylinder.radius, height));
}

Matrix44 Prim3DMesh::BoxTransform(const Box& box)
{
    // A scale covers the full size, so half extents (1, 2, 3) become scales (2, 4, 6).
    return ScaledShapePlacement(box.rotation, box.centre, box.halfExtents * 2.0f);
}

void Prim3DMesh::RenderShape(Prim3DShape shape, const Matrix44& world, Camera& camera, const Color& color)
{
    // Drawing outside a batch is reported, while a missing shader inside one is passed over
    // quietly.
    if (!ASSERT(isRendering) || activeShader == nullptr)
        return;
    activeShader->SetMatrix(ShaderParam::WorldViewProjectionTransform, camera.GetWorldViewProjection(world));
    activeShader->SetColor(ShaderParam::AmbientColor, color);
    activeShader->SetTexture(ShaderParam::DiffuseTexture, nullptr);
    // The shader stays started from one shape to the next, so the new values have to be committed
    // before the draw that uses them.
    activeShader->CommitParamChanges();
    DrawShape(shape);
}

void Prim3DMesh::RenderSphere(const Sphere& sphere, Camera& camera, const Color& color)
{
    RenderShape(Prim3DShape::Sphere, SphereTransform(sphere), camera, color);
}

void Prim3DMesh::RenderCylinder(const Cylinder& cylinder, Camera& camera, const Color& color)
{
    RenderShape(Prim3DShape::Cylinder, CylinderTransform(cylinder), camera, color);
}

void Prim3DMesh::RenderCone(const Cone& cone, Camera& camera, const Color& color)
{
    RenderShape(Prim3DShape::Cone, CylinderTransform(cone), camera, color);
}

void Prim3DMesh::RenderBox(const Box& box, Camera& camera, const Color& color)
{
    RenderShape(Prim3DShape::Box, BoxTransform(box), camera, color);
}

void Prim3DMesh::RenderCapsule(const Capsule& capsule, Camera& camera, const Color& color)
{
    // The spheres are centred on the two ends of the axis, so the capsule is longer than the axis
    // by twice the radius: length 4 and radius 1 reach 6 from tip to tip.
    RenderCylinder(capsule, camera, color);
    RenderSphere(Sphere{capsule.base, capsule.radius}, camera, color);
    RenderSphere(Sphere{capsule.base + capsule.axis, capsule.radius}, camera, color);
}

void Prim3DMesh::RenderArrow(const Vector3& origin, const Vector3& direction, Camera& camera, const Color& color,
                             float shaftLength, float shaftRadius, float headLength, float headRadius)
{
    // The shaft begins one shaft radius away from the origin, and the head starts where the shaft
    // ends. With length 6, radius 0.12 and head length 1, the shaft runs from 0.12 to 6.12 and the
    // head on to 7.12. The direction must have unit length, since it is multiplied by these
    // distances as it stands.
    RenderCylinder(Cylinder{origin + direction * shaftRadius, direction * shaftLength, shaftRadius}, camera, color);
    RenderCone(Cone{origin + direction * (shaftLength + shaftRadius), direction * headLength, headRadius}, camera,
               color);
}

void Prim3DMesh::RenderScaledArrow(const Vector3& origin, const Vector3& direction, Camera& camera, float size,
                                   const Color& color)
{
    // The size is measured at the origin and the other proportions follow from it: size 2 seen
    // from 30 away gives a length of 6, a shaft radius of 0.12, a head length of 1 and a head
    // radius of 0.5.
    const float s = Prim3DScreenSize(camera, origin, size);
    RenderArrow(origin, direction, camera, color, s, s / kArrowShaftRadiusDivisor, s / kArrowHeadLengthDivisor,
                s / kArrowHeadRadiusDivisor);
}

void Prim3DMesh::RenderAxes(const Basis& basis, Camera& camera, float shaftLength, float shaftRadius, float headLength,
                            float headRadius)
{
    const Vector3& origin = basis.position;
    RenderArrow(origin, basis.rotation.GetRow(0), camera, Color(1.0f, 0.0f, 0.0f, 1.0f), shaftLength, shaftRadius,
                headLength, headRadius);
    RenderArrow(origin, basis.rotation.GetRow(2), camera, Color(0.0f, 0.0f, 1.0f, 1.0f), shaftLength, shaftRadius,
                headLength, headRadius);
    RenderArrow(origin, basis.rotation.GetRow(1), camera, Color(0.0f, 0.5f, 0.0f, 1.0f), shaftLength, shaftRadius,
                headLength, headRadius);
}

void Prim3DMesh::RenderScaledAxes(const Basis& basis, Camera& camera, float size)
{
    // One length, measured at the basis's position, serves the three arrows, so they match
    // whichever way the camera looks.
    const float s = Prim3DScreenSize(camera, basis.position, size);
    RenderAxes(basis, camera, s, s / kArrowShaftRadiusDivisor, s / kArrowHeadLengthDivisor,
               s / kArrowHeadRadiusDivisor);
}
