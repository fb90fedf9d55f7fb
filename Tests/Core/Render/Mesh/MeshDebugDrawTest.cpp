#include "Core/Render/Mesh/MeshDebugDraw.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingPrim3D.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Each labelled basis draws three arrows of two shapes each.
constexpr size_t kShapesPerBasis = 6;

// Two bones and two points in front of a camera 10 back, with one triangle; the labels drawn in
// the shipped debug font into recording batches.
class MeshDebugDrawTest : public ::testing::Test
{
protected:
    MeshDebugDrawTest()
    {
        MeshDef figure;
        figure.materials.PushBack();
        MeshAnimationBuilder::AddBones(figure, 2);
        figure.bones[1].basePose.m[3][1] = 1.0f;
        MeshAnimationBuilder::AddPoint(figure, "Face", kMeshNoBone, Vector3(0.0f, 2.0f, 0.0f));
        MeshAnimationBuilder::AddPoint(figure, "LeftHand", 1, Vector3());
        for (const Vector3& corner : {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)})
        {
            MeshVertex& vertex = figure.vertices.PushBack();
            vertex.p = corner;
            vertex.boneWeights.PushBack(MeshBoneWeight(0, 1.0f));
        }
        figure.vertexCount = 3;
        MeshTriangle& triangle = figure.triangles.PushBack();
        triangle.v1 = 1;
        triangle.v2 = 2;
        systems.WriteMesh("Figure", figure);
        mesh = systems.MakeMesh("Figure");
        // Loaded now: the data system then moves to the shipped data for the debug font.
        mesh->Def();
        systems.folder.GetDataSystem().TeardownProvider();
        systems.folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());

        g_prim2D = &prim2D;
        g_prim3DMesh = &shapes;
        g_prim3DTri = &triangles;
        g_fontSystem = &fonts;
        fonts.Setup();
    }

    ~MeshDebugDrawTest() override
    {
        fonts.Teardown();
        g_fontSystem = nullptr;
        g_prim3DTri = nullptr;
        g_prim3DMesh = nullptr;
        g_prim2D = nullptr;
    }

    OutputCapture output;
    ScopedMeshSystems systems;
    RecordingShaderSystem shaders;
    RecordingPrim2D prim2D;
    RecordingPrim3DMesh shapes{shaders.Get(ShaderId::Prim3DMesh)};
    RecordingPrim3DTri triangles;
    FontSystem fonts;
    Camera camera = MakePrim3DCamera(Vector3(0.0f, 0.0f, -10.0f));
    Mesh* mesh = nullptr;
};

TEST_F(MeshDebugDrawTest, APointIsASphereWhereTheWorldPlacesIt)
{
    const Matrix44 world = MeshAnimationBuilder::BonePose(0.0f, Vector3(3.0f, 0.0f, 0.0f));
    MeshDebugDraw::RenderPoint(*mesh, MeshPointId::Face, camera, world, 0.5f);
    MeshDebugDraw::RenderPoint(*mesh, MeshPointId::TailTip, camera, world, 0.5f);
    ASSERT_EQ(1u, shapes.draws.size());
    EXPECT_EQ(Prim3DShape::Sphere, shapes.draws[0].shape);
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
    mesh->debugTriangleIndex = 0;
    MeshDebugDraw::RenderPoint(*mesh, MeshPointId::Face, camera, Matrix44(), 0.5f);
    MeshDebugDraw::RenderBones(*mesh, camera, Matrix44());
    MeshDebugDraw::RenderPoints(*mesh, camera, Matrix44());
    MeshDebugDraw::RenderDebugTriangle(*mesh, camera, Matrix44());
    EXPECT_TRUE(shapes.draws.empty());
    EXPECT_TRUE(triangles.draws.empty());
    EXPECT_TRUE(prim2D.batches.empty());
    g_fontSystem = &fonts;
    fonts.Setup();
}
}
