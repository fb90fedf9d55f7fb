/*
 * Sends a ray at meshes of parallel triangles and checks the distance and the triangle index of
 * the hit that comes back. The fixture writes the mesh files first; a test then makes a mesh from
 * one of them, with the vertex content it needs, and passes it to GetMeshRayIntersections with a
 * world matrix, a scale and a choice of skinning.
 */
#include "Core/Render/Mesh/MeshIntersection.h"

#include "Core/Math/LineSegment3.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedMeshSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Content = MeshResourceVertexContent;

// Triangles of one material facing the ray along +Z through the origin, one at each depth given,
// in that order, every vertex following bone 0.
MeshDef PanesAt(const std::vector<float>& depths)
{
    MeshDef def;
    // The material and the bone have to be there, since a file whose triangles or weights name
    // something it does not hold is refused on load.
    def.materials.PushBack();
    MeshAnimationBuilder::AddBones(def, 1);
    for (float depth : depths)
    {
        // Taken before the corners are added: pane n uses vertices 3n to 3n + 2, so the third pane
        // starts at 6.
        const uint16_t first = static_cast<uint16_t>(def.vertices.Count());
        for (const Vector3& corner :
             {Vector3(-1.0f, -1.0f, depth), Vector3(1.0f, -1.0f, depth), Vector3(0.0f, 1.0f, depth)})
        {
            MeshVertex& vertex = def.vertices.PushBack();
            vertex.p = corner;
            vertex.boneWeights.PushBack(MeshBoneWeight(0, 1.0f));
        }
        MeshTriangle& triangle = def.triangles.PushBack();
        triangle.v0 = first;
        triangle.v1 = static_cast<uint16_t>(first + 1);
        triangle.v2 = static_cast<uint16_t>(first + 2);
    }
    def.vertexCount = def.vertices.Count();
    return def;
}

Matrix44 Moved(const Vector3& by)
{
    return MeshAnimationBuilder::BonePose(0.0f, by);
}

// The second vector is one unit long, yet hits at 3 and 11.5 are expected, so the segment gives a
// start and a direction and not a length.
const LineSegment3 kForwardRay(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));

class MeshIntersectionTest : public ::testing::Test
{
protected:
    MeshIntersectionTest()
    {
        MeshDef panes = PanesAt({0.0f, 5.0f, 3.0f});
        systems.WriteMesh("Panes", panes);
        MeshDef pane = PanesAt({1.5f});
        systems.WriteMesh("Pane", pane);
    }

    OutputCapture output;
    ScopedMeshSystems systems;
};

TEST_F(MeshIntersectionTest, TheNearestHitBeyondTheOriginAnswers)
{
    Mesh* panes = systems.MakeMesh("Panes");
    const MeshIntersection::Hits hits =
        MeshIntersection::GetMeshRayIntersections(*panes, kForwardRay, Matrix44(), 1.0f, false);
    // Of the depths 0, 5 and 3, the one at the origin does not count and 3 is nearer than 5. That
    // pane was added third, so the answer is triangle 2.
    ASSERT_EQ(1, hits.Count());
    EXPECT_FLOAT_EQ(3.0f, hits[0].distance);
    EXPECT_EQ(2, hits[0].triangleIndex);

    const LineSegment3 sideways(Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(MeshIntersection::GetMeshRayIntersections(*panes, sideways, Matrix44(), 1.0f, false).Count() == 0);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshIntersectionTest, ScalePlacementAndSkinningMoveTheTriangles)
{
    Mesh* pane = systems.MakeMesh("Pane");
    // The bone stays moved by 1 along the ray for the whole table, but counts just where
    // useSkinning is set. Skinning comes before the scale: (1.5 + 1) * 2 = 5, where the other
    // order would give 1.5 * 2 + 1 = 4.
    pane->GetBlendState().boneTransforms[0] = Moved(Vector3(0.0f, 0.0f, 1.0f));
    const struct
    {
        const char* name;
        Matrix44 world;
        float scale;
        bool useSkinning;
        float distance;
    } cases[] = {
        {"as stored", Matrix44(), 1.0f, false, 1.5f},
        {"scaled by 2", Matrix44(), 2.0f, false, 3.0f},
        {"placed 10 further", Moved(Vector3(0.0f, 0.0f, 10.0f)), 1.0f, false, 11.5f},
        {"skinned", Matrix44(), 1.0f, true, 2.5f},
        {"skinned and scaled", Matrix44(), 2.0f, true, 5.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MeshIntersection::Hits hits =
            MeshIntersection::GetMeshRayIntersections(*pane, kForwardRay, c.world, c.scale, c.useSkinning);
        ASSERT_EQ(1, hits.Count());
        EXPECT_FLOAT_EQ(c.distance, hits[0].distance);
        EXPECT_EQ(0, hits[0].triangleIndex);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshIntersectionTest, AMeshWithoutThinVerticesAnswersNoHit)
{
    Mesh* full = systems.MakeMesh("Pane", Content::FullVertices);
    EXPECT_TRUE(MeshIntersection::GetMeshRayIntersections(*full, kForwardRay, Matrix44(), 1.0f, true).Count() == 0);
    // Checked before the next call, which is expected to assert.
    EXPECT_TRUE(output.IsClean());

    Mesh* countOnly = systems.MakeMesh("Pane", Content::OnlyVertexCount);
    EXPECT_TRUE(MeshIntersection::GetMeshRayIntersections(*countOnly, kForwardRay, Matrix44(), 1.0f, false).Count() ==
                0);
    const std::vector<std::string> expected = {
        "mesh->GetMeshResourceVertexContent() != MeshResourceVertexContent::OnlyVertexCount"};
    EXPECT_EQ(expected, output.Asserts());
}
}
