// Decal meshes on a headless device: clipping ground triangles to the decal's rectangle, their
// limits and pools, and the batching of the shared buffers by render parameters.
#include "CorePlatform/OpenGl/GlDecalMesh.h"

#include "CorePlatform/OpenGl/GlDecalMeshSystem.h"
#include "Support/GlTestQuadProgram.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedGlDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Lies in the plane y = 0 with its normal up, so the tests need to think in x and z only.
DecalMeshVertex GroundVertex(float x, float z)
{
    DecalMeshVertex vertex;
    vertex.position = Vector3(x, 0.0f, z);
    vertex.normal = Vector3(0.0f, 1.0f, 0.0f);
    vertex.tangent = Vector3(1.0f, 0.0f, 0.0f);
    return vertex;
}

// Matches by substring, so a wanted text may be just a part of the reported line.
int32_t CountOfLines(const std::vector<std::string>& lines, const std::string& wanted)
{
    return int32_t(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(wanted) != std::string::npos; }));
}

// The GL device is created once and shared by the suite, while each test gets a new system. Setup
// of the system is left to the tests, because some must change its pool limits first.
class GlDecalMeshTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { device = new ScopedGlDevice(); }
    static void TearDownTestSuite()
    {
        delete device;
        device = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(device->IsCreated());
        system = std::make_unique<GlDecalMeshSystem>(device->GetGl());
    }
    void TearDown() override
    {
        // Meshes go back to the system before its Teardown, and the system is torn down before it
        // is deleted.
        for (DecalMesh* mesh : meshes)
            system->DestroyDecalMesh(mesh);
        system->Teardown();
        system.reset();
    }

    // A mesh of the system, destroyed after the test.
    GlDecalMesh& NewMesh()
    {
        DecalMesh* mesh = system->CreateDecalMesh("test decal");
        EXPECT_NE(mesh, nullptr);
        // Whatever stays in this list is destroyed in TearDown; a test that destroys a mesh itself
        // must take it out.
        meshes.push_back(mesh);
        return *static_cast<GlDecalMesh*>(mesh);
    }

    // The unit decal: 2 by 2 around the origin, flat.
    static void ClipToUnitDecal(GlDecalMesh& mesh)
    {
        // Clips to x and z from -1 to 1. This has to run first, as the texture coordinates are
        // generated for the corners that clipping leaves.
        mesh.ClipTriangles(Vector3(), Matrix33(), 2.0f, 2.0f);
        mesh.GenerateTextureCoords(Vector3(), Matrix33(), 2.0f, 2.0f, UvRect());
    }

    static ScopedGlDevice* device;
    std::unique_ptr<GlDecalMeshSystem> system;
    std::vector<DecalMesh*> meshes;
};

ScopedGlDevice* GlDecalMeshTest::device = nullptr;
}

TEST_F(GlDecalMeshTest, ClippingKeepsWhatLiesInsideTheRectangleAsFans)
{
    system->Setup();
    // A clipped polygon of n corners becomes a fan of n - 2 triangles. In "across a corner" the
    // corners are (0, 0), (1, 0), (1, 0.5), (0.5, 1) and (0, 1), which gives three triangles. In
    // "one side crossed" the side x = 1 replaces the far corner with two cuts, which gives a quad.
    const struct
    {
        const char* name;
        float corners[3][2];
        int32_t vertexCount;
        int32_t triangleCount;
    } cases[] = {
        {"wholly outside", {{5.0f, 5.0f}, {6.0f, 5.0f}, {5.0f, 6.0f}}, 0, 0},
        {"wholly inside", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}, 3, 1},
        // The hypotenuse x + z = 1.5 cuts the corner (1, 1) off: a pentagon.
        {"across a corner", {{0.0f, 0.0f}, {1.5f, 0.0f}, {0.0f, 1.5f}}, 5, 3},
        // The two cuts near (1, 0) lie 0.0025 apart and become one corner.
        {"cuts merged", {{0.0f, 0.0f}, {1.005f, 0.0f}, {0.0f, 0.5f}}, 3, 1},
        // An edge on the rectangle's side lies inside and is not cut.
        {"an edge along a side", {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}}, 3, 1},
        {"one side crossed", {{0.0f, -0.5f}, {3.0f, -0.5f}, {0.0f, 0.5f}}, 4, 2},
    };
    for (const auto& c : cases)
    {
        GlDecalMesh& mesh = NewMesh();
        EXPECT_TRUE(mesh.AddTriangles(GroundVertex(c.corners[0][0], c.corners[0][1]),
                                      GroundVertex(c.corners[1][0], c.corners[1][1]),
                                      GroundVertex(c.corners[2][0], c.corners[2][1])));
        ClipToUnitDecal(mesh);
        EXPECT_EQ(mesh.GetClippedVertices().Count(), c.vertexCount) << c.name;
        EXPECT_EQ(mesh.GetClippedTriangles().Count(), c.triangleCount) << c.name;
        // Clipping uses up the added triangles, even those that leave nothing inside.
        EXPECT_EQ(mesh.GetUnclippedTriangles().Count(), 0) << c.name;
        for (const DecalMeshClippedVertex& corner : mesh.GetClippedVertices())
        {
            const Vector3& p = corner.vertex.position;
            EXPECT_TRUE(p.x >= -1.0001f && p.x <= 1.0001f && p.z >= -1.0001f && p.z <= 1.0001f)
                << c.name << " " << static_cast<const char*>(p.ToString());
            // Corners made by a cut need a usable normal too, not only those taken over from the
            // input.
            EXPECT_NEAR(corner.vertex.normal.y, 1.0f, 1e-5f) << c.name;
            // Texture coordinates run with the rectangle: u along x, v against z.
            EXPECT_NEAR(corner.u, (p.x + 1.0f) / 2.0f, 1e-5f) << c.name;
            // The corner (1, 0.5), for example, gets u = 1 and v = 1 - 0.75 = 0.25.
            EXPECT_NEAR(corner.v, 1.0f - (p.z + 1.0f) / 2.0f, 1e-5f) << c.name;
        }
        for (const GlDecalMesh::ClippedTriangle& triangle : mesh.GetClippedTriangles())
            for (uint32_t index : triangle.indices)
                EXPECT_LT(index, uint32_t(mesh.GetClippedVertices().Count())) << c.name;
    }
}

TEST_F(GlDecalMeshTest, TheTwoThousandAndFirstTriangleIsRefusedAndReportedOnce)
{
    system->Setup();
    GlDecalMesh& mesh = NewMesh();
    OutputCapture capture;
    // Fills the mesh exactly to its limit; each of these adds must still succeed.
    for (int32_t i = 0; i < GlDecalMesh::kMaxTriangleCount; ++i)
        ASSERT_TRUE(mesh.AddTriangles(GroundVertex(0, 0), GroundVertex(0.1f, 0), GroundVertex(0, 0.1f))) << i;
    EXPECT_FALSE(mesh.AddTriangles(GroundVertex(0, 0), GroundVertex(0.1f, 0), GroundVertex(0, 0.1f)));
    // The second refusal is there for the count below: the mesh refuses again but doesn't report
    // again.
    EXPECT_FALSE(mesh.AddTriangles(GroundVertex(0, 0), GroundVertex(0.1f, 0), GroundVertex(0, 0.1f)));
    EXPECT_EQ(CountOfLines(capture.Errors(), "D3D9DecalMesh unclippedTriangles has exceeded 2000 triangles."), 1);
    EXPECT_EQ(CountOfLines(capture.Errors(), "Context:test decal"), 1);
    EXPECT_EQ(mesh.GetUnclippedTriangles().Count(), GlDecalMesh::kMaxTriangleCount);
    EXPECT_EQ(system->unclippedPerMeshCounter.GetIntValue(), GlDecalMesh::kMaxTriangleCount);
    // The limit was reported for this mesh: the clipped limit stays quiet.
    ClipToUnitDecal(mesh);
    // Each triangle lies wholly inside and yields one clipped triangle, so the clipped list ends
    // exactly at the limit as well.
    EXPECT_EQ(mesh.GetClippedTriangles().Count(), GlDecalMesh::kMaxTriangleCount);
    EXPECT_EQ(CountOfLines(capture.Errors(), "D3D9DecalMesh clippedTriangles"), 0);
}

TEST_F(GlDecalMeshTest, WhenTheCornerPoolRunsOutAPolygonIsDroppedWhole)
{
    // Two triangles give room for six corners: the second pentagon finds one.
    system->maxTriangleCount.SetValue(2);
    // The lowered limit has to be set before Setup to take effect on the pools.
    system->Setup();
    GlDecalMesh& mesh = NewMesh();
    for (int32_t i = 0; i < 2; ++i)
        ASSERT_TRUE(mesh.AddTriangles(GroundVertex(0, 0), GroundVertex(1.5f, 0), GroundVertex(0, 1.5f)));
    ClipToUnitDecal(mesh);
    EXPECT_EQ(mesh.GetClippedVertices().Count(), 5);
    EXPECT_EQ(mesh.GetClippedTriangles().Count(), 2);
    // With five corners kept, a higher index would point into the polygon that was dropped.
    for (const GlDecalMesh::ClippedTriangle& triangle : mesh.GetClippedTriangles())
        for (uint32_t index : triangle.indices)
            EXPECT_LT(index, 5u);
    // The clipped-triangle pool (two nodes) cut the fan short without reaching past it.
    EXPECT_EQ(system->GetClippedTriangleFactory().ObjectCount(), 2u);
}

TEST_F(GlDecalMeshTest, AFullMeshPoolAnswersNullWithAWarning)
{
    system->maxMeshCount.SetValue(2);
    system->Setup();
    NewMesh();
    NewMesh();
    OutputCapture capture;
    EXPECT_EQ(system->CreateDecalMesh("one too many"), nullptr);
    EXPECT_EQ(CountOfLines(capture.Errors(), "*** Warning *** D3D9DecalMeshSystem meshes is full."), 1);
    // The failed creation must not be counted, neither here nor in the counter.
    EXPECT_EQ(system->GetDecalMeshCount(), 2);
    EXPECT_EQ(system->meshesCounter.GetIntValue(), 2);
    system->DestroyDecalMesh(meshes.back());
    // Taken off the list so that TearDown doesn't destroy the same mesh twice.
    meshes.pop_back();
    EXPECT_EQ(system->meshesCounter.GetIntValue(), 1);
    // Null is accepted and leaves the count alone.
    system->DestroyDecalMesh(nullptr);
    EXPECT_EQ(system->GetDecalMeshCount(), 1);
}

TEST_F(GlDecalMeshTest, MeshesOfEqualRenderParamsShareOneDraw)
{
    system->Setup();
    ASSERT_TRUE(system->AreBuffersCreated());
    GlDecalMesh& first = NewMesh();
    GlDecalMesh& second = NewMesh();
    for (GlDecalMesh* mesh : {&first, &second})
    {
        // Lies wholly inside the unit decal, so each mesh brings three corners to the batch.
        mesh->AddTriangles(GroundVertex(-0.5f, -0.5f), GroundVertex(0.5f, -0.5f), GroundVertex(-0.5f, 0.5f));
        ClipToUnitDecal(*mesh);
    }
    RecordingShader shader(ShaderId::Decal_Normal, DataAddress());
    // The recording shader binds no program: the buffers draw with one of the tests' own.
    GlTestQuadProgram program;
    program.Use(64, 48, 0);
    OutputCapture capture;
    system->StartRendering(&shader, ShaderTechnique::Render, false);
    EXPECT_EQ(shader.startedTechnique, ShaderTechnique::Render);
    DecalMeshRenderParams params;
    system->SetTexture(params);
    // The default state is the state between passes: nothing to set.
    EXPECT_EQ(shader.commitCount, 0);
    // Two parameters change, yet the shader is committed once for the whole set.
    params.showMipMaps = false;
    params.rotation.SetRotationY(0.5f);
    system->SetTexture(params);
    EXPECT_EQ(shader.commitCount, 1);
    system->RenderDecalMesh(&first);
    // Setting equal parameters again neither commits nor flushes, which lets the second mesh join
    // the first one's batch.
    system->SetTexture(params);
    system->RenderDecalMesh(&second);
    EXPECT_EQ(shader.commitCount, 1);
    EXPECT_EQ(system->GetFlushCount(), 0);
    // Three corners from each mesh wait in the shared buffers; nothing has been drawn yet.
    EXPECT_EQ(system->GetPendingVertexCount(), 6);
    DecalMeshRenderParams other = params;
    other.rotation.SetIdentity();
    // Only the rotation differs, and that is enough: the waiting batch is drawn under the old
    // parameters before the new ones are committed.
    system->SetTexture(other);
    EXPECT_EQ(system->GetFlushCount(), 1);
    EXPECT_EQ(shader.commitCount, 2);
    system->RenderDecalMesh(&first);
    // Draws what is still waiting, hence the second flush, and then ends the shader's pass.
    system->StopRendering();
    EXPECT_EQ(system->GetFlushCount(), 2);
    EXPECT_EQ(shader.stopCount, 1);
    EXPECT_EQ(system->GetActiveShader(), nullptr);
    // The parameters return to their defaults, so the next pass can again take the default state
    // as already set.
    EXPECT_TRUE(system->GetActiveRenderParams() == DecalMeshRenderParams());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    // Out of a pass a stop only takes the counters.
    system->StopRendering();
    EXPECT_EQ(shader.stopCount, 1);
    // The device is shared by the suite, so the program must not stay bound for later tests.
    glUseProgram(0);
}

TEST_F(GlDecalMeshTest, AMeshLargerThanTheSharedBuffersIsSkippedWithAReport)
{
    system->Setup();
    GlDecalMesh& mesh = NewMesh();
    // Each triangle crosses one side: a quad of four corners and two triangles, 6400 corners in all.
    for (int32_t i = 0; i < 1600; ++i)
        mesh.AddTriangles(GroundVertex(0, -0.5f), GroundVertex(3, -0.5f), GroundVertex(0, 0.5f));
    ClipToUnitDecal(mesh);
    // The report below quotes this number, so the test can't go on without it.
    ASSERT_EQ(mesh.GetVertexCount(), 6400);
    RecordingShader shader(ShaderId::Decal_Normal, DataAddress());
    // Started after clipping, so only output from the rendering pass is looked at.
    OutputCapture capture;
    system->StartRendering(&shader, ShaderTechnique::Render, false);
    system->RenderDecalMesh(&mesh);
    // The mesh is skipped as a whole; no part of it reaches the shared buffers.
    EXPECT_EQ(system->GetPendingVertexCount(), 0);
    EXPECT_EQ(CountOfLines(capture.Errors(), "D3D9DecalMeshSystem skips a decal mesh of 6400 vertices"), 1);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    system->StopRendering();
    // With nothing waiting, the stop ends the pass without a draw.
    EXPECT_EQ(system->GetFlushCount(), 0);
}
