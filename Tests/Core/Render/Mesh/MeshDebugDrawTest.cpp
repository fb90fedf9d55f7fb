/*
 * Checks the debug drawing of a mesh against recorders in place of the 2D and 3D primitives: a
 * test calls a MeshDebugDraw function, then counts and inspects the draws left in the recorders.
 * The fixture's scene owns the recorders, the fonts, the camera and the mesh, and the tests reach
 * them through references. Draws pile up in a recorder until it is cleared, so a test that draws
 * repeatedly has to clear it between rounds.
 */
#include "Core/Render/Mesh/MeshDebugDraw.h"

#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Support/MeshDebugScene.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Each labelled basis draws three arrows of two shapes each.
constexpr size_t kShapesPerBasis = 6;

class MeshDebugDrawTest : public ::testing::Test
{
protected:
    // Declared before the scene, so it is constructed first and destroyed last and can catch
    // output from the scene's setup and teardown. The references follow the scene because members
    // are initialised in declaration order.
    OutputCapture output;
    MeshDebugScene scene;
    RecordingPrim2D& prim2D = scene.prim2D;
    RecordingPrim3DMesh& shapes = scene.shapes;
    RecordingPrim3DTri& triangles = scene.triangles;
    FontSystem& fonts = scene.fonts;
    Camera& camera = scene.camera;
    Mesh* mesh = scene.mesh;
};

TEST_F(MeshDebugDrawTest, APointIsASphereWhereTheWorldPlacesIt)
{
    const Matrix44 world = MeshAnimationBuilder::BonePose(0.0f, Vector3(3.0f, 0.0f, 0.0f));
    MeshDebugDraw::RenderPoint(*mesh, MeshPointId::Face, camera, world, 0.5f);
    // The mesh has no such point, so this call adds nothing and one draw is expected after two
    // calls.
    MeshDebugDraw::RenderPoint(*mesh, MeshPointId::TailTip, camera, world, 0.5f);
    ASSERT_EQ(1u, shapes.draws.size());
    EXPECT_EQ(Prim3DShape::Sphere, shapes.draws[0].shape);
    // Face lies at (0, 2, 0) in the mesh and the world moves it by (3, 0, 0), which gives the
    // centre (3, 2, 0).
    const Matrix44 placed = Prim3DMesh::SphereTransform(Prim3DMesh::Sphere{Vector3(3.0f, 2.0f, 0.0f), 0.5f});
    EXPECT_EQ(camera.GetWorldViewProjection(placed).m[3][0], shapes.draws[0].worldViewProjection.m[3][0]);
    EXPECT_EQ(0.59f, shapes.draws[0].color.g);
    EXPECT_EQ(0.2f, shapes.draws[0].color.a);
    EXPECT_FALSE(shapes.IsRendering());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshDebugDrawTest, BonesAndPointsAreLabelledAxes)
{
    const struct
    {
        const char* name;
        void (*render)(const Mesh&, Camera&, const Matrix44&);
        size_t labels;
    } cases[] = {
        // Two bones and the origin.
        {"bones", &MeshDebugDraw::RenderBones, 3},
        {"points", &MeshDebugDraw::RenderPoints, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        shapes.draws.clear();
        prim2D.batches.clear();
        prim2D.batchShaders.clear();
        c.render(*mesh, camera, Matrix44());
        // Bones give 6 * 3 = 18 shapes and 6 batches, points 6 * 2 = 12 shapes and 4 batches.
        // Backings sit at the even batch indices, texts at the odd ones.
        EXPECT_EQ(kShapesPerBasis * c.labels, shapes.draws.size());
        // A backing and a text for each label.
        ASSERT_EQ(2 * c.labels, prim2D.batches.size());
        for (size_t label = 0; label < c.labels; ++label)
        {
            EXPECT_EQ(ShaderId::Prim2DBrushStateNormal, prim2D.batchShaders[2 * label]);
            EXPECT_EQ(0.3f, prim2D.batches[2 * label][0].color.a);
            EXPECT_EQ(ShaderId::Font, prim2D.batchShaders[2 * label + 1]);
        }
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshDebugDrawTest, TheMarkedTriangleIsDrawnYellowWithItsCorners)
{
    MeshDebugDraw::RenderDebugTriangle(*mesh, camera, Matrix44());
    EXPECT_TRUE(triangles.draws.empty());
    EXPECT_TRUE(prim2D.batches.empty());

    mesh->debugTriangleIndex = 0;
    MeshDebugDraw::RenderDebugTriangle(*mesh, camera, Matrix44());
    ASSERT_EQ(1u, triangles.draws.size());
    ASSERT_EQ(3u, triangles.draws[0].vertices.size());
    EXPECT_EQ(1.0f, triangles.draws[0].vertices[1].x);
    EXPECT_EQ(Color::ToArgb32(Color(1.0f, 1.0f, 0.0f, 0.5f)), triangles.draws[0].vertices[0].diffuse);
    // The label's backing and text, 30 pixels under the first corner.
    ASSERT_EQ(2u, prim2D.batches.size());
    Vector3 corner;
    ASSERT_TRUE(camera.WorldToScreen(Vector3(), corner));
    EXPECT_EQ(static_cast<int32_t>(corner.y) + 30, prim2D.batches[0][0].corners[0].y);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshDebugDrawTest, WithoutADebugFontNothingIsDrawn)
{
    fonts.Teardown();
    g_fontSystem = nullptr;
    // A triangle is marked here, so an empty triangle recorder comes from the missing font and not
    // from an unset index.
    mesh->debugTriangleIndex = 0;
    MeshDebugDraw::RenderPoint(*mesh, MeshPointId::Face, camera, Matrix44(), 0.5f);
    MeshDebugDraw::RenderBones(*mesh, camera, Matrix44());
    MeshDebugDraw::RenderPoints(*mesh, camera, Matrix44());
    MeshDebugDraw::RenderDebugTriangle(*mesh, camera, Matrix44());
    EXPECT_TRUE(shapes.draws.empty());
    EXPECT_TRUE(triangles.draws.empty());
    EXPECT_TRUE(prim2D.batches.empty());
    // Puts the global pointer back and sets the fonts up again before the scene that owns them is
    // destroyed.
    g_fontSystem = &fonts;
    fonts.Setup();
}
}
