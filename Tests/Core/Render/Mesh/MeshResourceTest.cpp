/*
 * Checks a mesh resource without the system around it: the order of its drawing calls, and what
 * loading and point lookup answer when the file or the vertex content is unusable.
 */
#include "Core/Render/Mesh/MeshResource.h"

#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingMeshResource.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(MeshResourceTest, RenderPreparesDrawsAndFinishesEachSubMeshInOrder)
{
    RecordingMeshResource resource("Two", DataAddress(), MeshResourceVertexContent::FullVertices,
                                   MakeTextureQualityGroup(0));
    // No materials means no sub-meshes, so not even a prepare call may appear.
    resource.Render(ShaderTechnique::Render, nullptr);
    EXPECT_TRUE(resource.calls.empty());

    // One sub-mesh is drawn for each material, so two materials give two rounds of prepare, draw
    // and finish.
    resource.GetDef()->materials.PushBack();
    resource.GetDef()->materials.PushBack();
    resource.Render(ShaderTechnique::RenderShadowBlock, nullptr);
    const std::vector<std::string> expected = {"Prepare 0 RenderShadowBlock", "Draw 0", "Finish",
                                               "Prepare 1 RenderShadowBlock", "Draw 1", "Finish"};
    EXPECT_EQ(resource.calls, expected);
}

TEST(MeshResourceTest, AResourceWithoutAFileOrOfAnUnknownContentLoadsNothing)
{
    PoolRegistryScope pools;
    ScopedDataFolder folder;
    MeshDef mesh;
    // A named point is enough to show whether the file was read.
    mesh.points.PushBack().name = "Face";
    mesh.vertexCount = 0;
    folder.Write("Mesh/Face.mesh", MeshFileBytes::Of(mesh, RoundTrip::Form::Text));
    const DataAddress address = folder.GetDataSystem().GetAddress("Mesh", ".mesh", "Face", "MeshResourceTest", true);

    OutputCapture capture;
    RecordingMeshResource withoutFile("Face", DataAddress(), MeshResourceVertexContent::ThinVertices,
                                      MakeTextureQualityGroup(0));
    // The invalid address fails quietly, as the assertion list checked below holds nothing from
    // it.
    EXPECT_FALSE(withoutFile.Load());
    EXPECT_EQ(withoutFile.GetPointIndex(MeshPointId::Face), -1);
    // The address is valid here, so the failure comes from the vertex content alone.
    RecordingMeshResource unknown("Face", address, MeshResourceVertexContent::Invalid, MakeTextureQualityGroup(0));
    EXPECT_FALSE(unknown.Load());
    EXPECT_TRUE(unknown.GetDef()->points.IsEmpty());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
    // An unknown point id also answers -1 but asserts, unlike a known point the mesh lacks.
    EXPECT_EQ(unknown.GetPointIndex(MeshPointId::Invalid), -1);
    EXPECT_EQ(capture.Asserts().size(), 2u);

    // The same file now loads, which rules it out as the cause of the failures above.
    RecordingMeshResource known("Face", address, MeshResourceVertexContent::OnlyVertexCount,
                                MakeTextureQualityGroup(0));
    EXPECT_TRUE(known.Load());
    EXPECT_EQ(known.GetPointIndex(MeshPointId::Face), 0);
}
}
