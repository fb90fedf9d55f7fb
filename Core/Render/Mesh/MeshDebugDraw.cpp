/*
 * Carries bones, points and a marked triangle from mesh space into the world with the caller's
 * transform, hands the shapes to the primitive batches and projects the label positions through
 * the camera. Each public method returns early without a debug font. A batch is started here only
 * when it is not already rendering, so these methods can be called inside a batch that the caller
 * opened, and that batch is left running.
 */
#include "Core/Render/Mesh/MeshDebugDraw.h"

#include "Core/Math/Basis.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Point.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/DebugTextLabel.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/String/FixedString.h"

#include <algorithm>

namespace
{
// The labels' backing: black at 30 %.
constexpr float kLabelBackingOpacity = 0.3f;
// The axes keep this size on screen (Prim3DScreenSize).
constexpr float kAxesSize = 0.5f;
// The triangle's text stands this many pixels below its first corner.
constexpr int32_t kTriangleLabelOffset = 30;

// Null without a font system; the public methods use that null as their off switch.
Font* DebugFont()
{
    return g_fontSystem != nullptr ? g_fontSystem->DebugFont() : nullptr;
}

// The local basis carried into the world; a scaled world transform keeps its scale in the axes.
Basis WorldBasisOf(const Basis& local, const Matrix44& worldTransform)
{
    // Vectors are rows, so the local transform stands on the left and is applied first. The
    // translation ends up in row 3 and the axes in rows 0 to 2: a local position of (1, 0, 0)
    // under a pure world translation of (10, 0, 0) gives m[3][0] = 11.
    const Matrix44 world = local.ToMatrix44() * worldTransform;
    Basis basis;
    basis.position = Vector3(world.m[3][0], world.m[3][1], world.m[3][2]);
    basis.SetRotationUnchecked(world.m[0][0], world.m[0][1], world.m[0][2], world.m[1][0], world.m[1][1], world.m[1][2],
                               world.m[2][0], world.m[2][1], world.m[2][2]);
    return basis;
}

Vector3 WorldPointOf(const Vector3& local, const Matrix44& worldTransform)
{
    Vector3 world;
    Matrix44::TransformPoint(&world, worldTransform, local);
    return world;
}

// Text at the point's place on the screen, when it is in front of the camera.
void RenderLabel(Font& font, Camera& camera, const Vector3& worldPoint, int32_t pixelsBelow, const char* text)
{
    Vector3 pixel;
    if (!camera.WorldToScreen(worldPoint, pixel))
        return;
    const int32_t rowHeight = static_cast<int32_t>(font.GetLineHeight(1.0f));
    // The casts drop the fraction before the offset is added: a projected y of 200.7 with 30
    // pixels below gives 230.
    const Point at(static_cast<int32_t>(pixel.x), static_cast<int32_t>(pixel.y) + pixelsBelow);
    RenderDebugTextLabel(font, at, rowHeight, text, Color(1.0f, 1.0f, 1.0f, 1.0f), kLabelBackingOpacity);
}

// Starts the shape batch unless its caller has, and stops only what it started.
class ShapeBatchScope
{
public:
    // Ownership of the batch is decided once, here. Asking IsRendering in the destructor instead
    // would not tell a batch started here from the caller's.
    ShapeBatchScope()
        : started(g_prim3DMesh != nullptr && !g_prim3DMesh->IsRendering())
    {
        if (started)
            g_prim3DMesh->StartRendering();
    }
    ~ShapeBatchScope()
    {
        // A set flag also implies that g_prim3DMesh was not null at construction, so the pointer
        // is not tested again.
        if (started)
            g_prim3DMesh->StopRendering();
    }
    // A copy would carry the flag along and stop the same batch twice.
    ShapeBatchScope(const ShapeBatchScope&) = delete;
    ShapeBatchScope& operator=(const ShapeBatchScope&) = delete;

private:
    bool started;
};

void RenderLabelledBasis(Font& font, Camera& camera, const Basis& worldBasis, const char* name)
{
    if (g_prim3DMesh != nullptr)
    {
        // The block closes a batch started here before the label is drawn, which keeps the text
        // out of it.
        ShapeBatchScope batch;
        g_prim3DMesh->RenderScaledAxes(worldBasis, camera, kAxesSize);
    }
    RenderLabel(font, camera, worldBasis.position, 0, name);
}
}

// Only the point's position goes through worldTransform; the radius is used as given, so a scaled
// mesh does not scale the sphere. The font is tested although no text is drawn, so that this view
// is switched off together with the others.
void MeshDebugDraw::RenderPoint(const Mesh& mesh, MeshPointId pointId, Camera& camera, const Matrix44& worldTransform,
                                float radius)
{
    if (DebugFont() == nullptr || g_prim3DMesh == nullptr || !mesh.HasPoint(pointId))
        return;
    Basis point;
    if (!mesh.GetPointBasis(pointId, point))
        return;
    ShapeBatchScope batch;
    g_prim3DMesh->RenderSphere(Prim3DMesh::Sphere{WorldPointOf(point.position, worldTransform), radius}, camera,
                               Color(0.0f, 0.59f, 1.0f, 0.2f));
}

void MeshDebugDraw::RenderBones(const Mesh& mesh, Camera& camera, const Matrix44& worldTransform)
{
    Font* font = DebugFont();
    const MeshDef* def = mesh.Def();
    if (font == nullptr || def == nullptr)
        return;
    // MeshDef::Load reports a mesh with more than kMeshMaxBones bones but still accepts it,
    // whereas a blend state holds just kMeshMaxBones matrices. Bones past that limit therefore get
    // no axes.
    const int32_t boneCount = std::min(def->bones.Count(), kMeshMaxBones);
    for (int32_t bone = 0; bone < boneCount; ++bone)
        RenderLabelledBasis(*font, camera, WorldBasisOf(mesh.GetBoneBasis(bone), worldTransform),
                            def->bones[bone].name);
    RenderLabelledBasis(*font, camera, Basis(), "origin");
}

void MeshDebugDraw::RenderPoints(const Mesh& mesh, Camera& camera, const Matrix44& worldTransform)
{
    Font* font = DebugFont();
    const MeshDef* def = mesh.Def();
    if (font == nullptr || def == nullptr)
        return;
    // The index is the place in def->points, so the basis and the name come from the same entry.
    for (int32_t point = 0; point < def->points.Count(); ++point)
        RenderLabelledBasis(*font, camera, WorldBasisOf(mesh.GetPointBasisByIndex(point), worldTransform),
                            def->points[point].name);
}

void MeshDebugDraw::RenderDebugTriangle(const Mesh& mesh, Camera& camera, const Matrix44& worldTransform)
{
    Font* font = DebugFont();
    // An index of -1 means that no triangle is marked.
    if (font == nullptr || mesh.debugTriangleIndex == -1)
        return;
    const MeshDef* def = mesh.Def();
    // The index is kept on the mesh and not in the definition, so it is checked against the
    // triangles the definition holds now.
    if (def == nullptr || !def->triangles.IsIndexValid(mesh.debugTriangleIndex))
        return;
    const DynamicVector<Vector3>& positions = mesh.ComputeSkinnedPositions();
    const MeshTriangle& triangle = def->triangles[mesh.debugTriangleIndex];
    // Triangles can be present without their vertices, since a Header read keeps the triangle list
    // but only a vertex count. The corners are therefore checked against the positions that were
    // really computed.
    if (triangle.v0 >= positions.Count() || triangle.v1 >= positions.Count() || triangle.v2 >= positions.Count())
        return;
    const Vector3 corner0 = WorldPointOf(positions[triangle.v0], worldTransform);
    if (g_prim3DTri != nullptr)
    {
        // Follows the same rule as ShapeBatchScope: a batch that was already rendering is added to
        // and left open.
        const bool started = !g_prim3DTri->IsRendering();
        if (started)
            g_prim3DTri->StartRendering(g_shaderSystem != nullptr ? g_shaderSystem->GetShader(ShaderId::Prim3DTri)
                                                                  : nullptr,
                                        ShaderTechnique::Render);
        g_prim3DTri->AddTriangle(corner0, WorldPointOf(positions[triangle.v1], worldTransform),
                                 WorldPointOf(positions[triangle.v2], worldTransform), Color(1.0f, 1.0f, 0.0f, 0.5f));
        if (started)
            g_prim3DTri->StopRendering();
    }
    const FixedString<128> text("Tri: %d, V0: %d, V1: %d, V2: %d", mesh.debugTriangleIndex, triangle.v0, triangle.v1,
                                triangle.v2);
    RenderLabel(*font, camera, corner0, kTriangleLabelOffset, text);
}
