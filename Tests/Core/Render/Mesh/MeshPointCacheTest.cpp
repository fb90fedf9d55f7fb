/*
 * Tests two stages of a mesh's named points. The first fixture writes point names to a file, loads
 * it and checks the table that turns a point id into an index in the mesh's list of points, with
 * -1 for none. The second makes a mesh with bones, sets skinning matrices by hand and checks where
 * points, bones and vertices end up. In both, the file has to be written before the resource or
 * mesh is loaded from it.
 */
#include "Core/Render/Mesh/MeshPointCache.h"

#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Support/ExpectNearBasis.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingMeshResource.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedMeshSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The resource gets its address once, at construction, so later loads read whatever the test has
// last written to that path. Members initialise in declaration order: resource calls
// WrittenAddress on folder and must stay below it.
class MeshPointCacheTest : public ::testing::Test
{
protected:
    // Writes "Mesh/Points.mesh" with a point of each name (none on a bone) and loads it into resource.
    void Load(const std::vector<std::string>& pointNames)
    {
        MeshDef mesh;
        for (const std::string& name : pointNames)
            mesh.points.PushBack().name = name.c_str();
        folder.Write("Mesh/Points.mesh", MeshFileBytes::Of(mesh, RoundTrip::Form::Text));
        resource.Load();
    }

    static DataAddress WrittenAddress(ScopedDataFolder& folder)
    {
        // Puts an empty file in place first, so that the path exists when its address is asked
        // for.
        folder.Write("Mesh/Points.mesh", "");
        return folder.GetDataSystem().GetAddress(MeshDef::kFolder, MeshDef::kExtension, "Points", "MeshPointCacheTest",
                                                 true);
    }

    PoolRegistryScope pools;
    ScopedDataFolder folder;
    RecordingMeshResource resource{"Points", WrittenAddress(folder), MeshResourceVertexContent::ThinVertices,
                                   MakeTextureQualityGroup(0)};
};

TEST_F(MeshPointCacheTest, EachListedNameMapsToItsPointAndTheRestToNone)
{
    OutputCapture capture;
    Load({"Overhead", "LeftHand", "Flair3", "Addon0"});
    for (int32_t id = 0; id < kMeshPointIdCount; ++id)
    {
        const MeshPointId pointId = static_cast<MeshPointId>(id);
        int32_t expected = -1;
        if (pointId == MeshPointId::Overhead)
            expected = 0;
        else if (pointId == MeshPointId::LeftHand)
            expected = 1;
        else if (pointId == MeshPointId::Flair3)
            expected = 2;
        else if (pointId == MeshPointId::Addon0)
            expected = 3;
        EXPECT_EQ(resource.meshPointIndices[id], expected) << ToString(pointId);
        EXPECT_EQ(resource.GetPointIndex(pointId), expected) << ToString(pointId);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MeshPointCacheTest, AnUnknownNameIsReportedWithTheMeshAndLeavesNoEntry)
{
    OutputCapture capture;
    // Names compare exactly: neither a name off the list, nor one of another case, nor "Invalid".
    Load({"Hand", "face", "Invalid", "Face"});
    const std::string path = folder.Path("Mesh/Points.mesh");
    const std::vector<std::string> expected = {"Unknown point type Hand in " + path,
                                               "Unknown point type face in " + path,
                                               "Unknown point type Invalid in " + path};
    EXPECT_EQ(capture.Errors(), expected);
    // The index is the place in the mesh's list, where the three unknown points keep theirs, so
    // Face is at 3 and not at 0.
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::Face), 3);
    int32_t entryCount = 0;
    for (int32_t id = 0; id < kMeshPointIdCount; ++id)
        entryCount += resource.meshPointIndices[id] != -1 ? 1 : 0;
    EXPECT_EQ(entryCount, 1);
}

TEST_F(MeshPointCacheTest, ARepeatedNameIsAssertedAndTheLaterPointWins)
{
    OutputCapture capture;
    Load({"Face", "Overhead", "Face"});
    // Face is at 0 and at 2. The second one finds its entry already filled, asserts once and then
    // replaces 0 with 2.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"meshPointIndices.At(iType) == -1"});
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::Face), 2);
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::Overhead), 1);
}

TEST_F(MeshPointCacheTest, EveryLoadBuildsTheTableAnew)
{
    // TailTip is at 1 in this file and at 0 in the next, so an entry kept from the first load
    // would show.
    Load({"Face", "TailTip"});
    OutputCapture capture;
    // A second load of the file, now with other points and one lost, neither keeps the old
    // entries nor asserts them as repeated.
    Load({"TailTip"});
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::TailTip), 0);
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::Face), -1);
    // A file that no longer reads leaves an empty definition and so no entry.
    folder.Write("Mesh/Points.mesh", "not a mesh");
    resource.Load();
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::TailTip), -1);
}
}

namespace
{
// Skinning sums several products a component.
constexpr float kSkinnedTolerance = 1e-4f;

// Two points (one still, one on bone 1) and four bones, bone 1 standing 1 up in the bind pose.
MeshDef PointedFigure()
{
    // Point and vertex positions are in mesh space, not relative to their bone: LeftHand at (1, 0,
    // 0) stays level with the origin although bone 1 stands at height 1.
    MeshDef def;
    MeshAnimationBuilder::AddBones(def, 4);
    def.bones[1].basePose.m[3][1] = 1.0f;
    MeshAnimationBuilder::AddPoint(def, "Face", kMeshNoBone, Vector3(0.0f, 2.0f, 0.0f));
    MeshAnimationBuilder::AddPoint(def, "LeftHand", 1, Vector3(1.0f, 0.0f, 0.0f));
    const struct
    {
        Vector3 p;
        std::vector<MeshBoneWeight> weights;
    } vertices[] = {
        // The zero weight ends the sum before bone 3.
        {Vector3(1.0f, 0.0f, 0.0f), {{1, 0.7f}, {2, 0.0f}, {3, 0.3f}}},
        {Vector3(1.0f, 0.0f, 0.0f), {{1, 0.5f}, {3, 0.5f}}},
        {Vector3(4.0f, 5.0f, 6.0f), {{0, 1.0f}}},
    };
    for (const auto& source : vertices)
    {
        MeshVertex& vertex = def.vertices.PushBack();
        vertex.p = source.p;
        for (const MeshBoneWeight& weight : source.weights)
            vertex.boneWeights.PushBack(weight);
    }
    def.vertexCount = def.vertices.Count();
    return def;
}

class MeshPointsTest : public ::testing::Test
{
protected:
    MeshPointsTest()
    {
        MeshDef figure = PointedFigure();
        systems.WriteMesh("Pointed", figure);
        mesh = systems.MakeMesh("Pointed");
        MeshBlendState& state = mesh->GetBlendState();
        // Set straight into the blend state, with no animation involved. The matrices move bind
        // positions in mesh space, bone 1 by 5 and bone 3 by 100 along z, so even a small share of
        // bone 3 stands out in a result.
        state.boneTransforms[1] = MeshAnimationBuilder::BonePose(0.0f, Vector3(0.0f, 0.0f, 5.0f));
        state.boneTransforms[3] = MeshAnimationBuilder::BonePose(0.0f, Vector3(0.0f, 0.0f, 100.0f));
    }

    OutputCapture output;
    ScopedMeshSystems systems;
    Mesh* mesh = nullptr;
};

TEST_F(MeshPointsTest, PointsAndBonesFollowTheSkinningMatrices)
{
    EXPECT_TRUE(mesh->HasPoint(MeshPointId::Face));
    EXPECT_TRUE(mesh->HasPoint(MeshPointId::LeftHand));
    EXPECT_FALSE(mesh->HasPoint(MeshPointId::TailTip));
    const struct
    {
        MeshPointId point;
        Vector3 position;
    } cases[] = {{MeshPointId::Face, Vector3(0.0f, 2.0f, 0.0f)}, {MeshPointId::LeftHand, Vector3(1.0f, 0.0f, 5.0f)}};
    for (const auto& c : cases)
    {
        Basis basis;
        ASSERT_TRUE(mesh->GetPointBasis(c.point, basis)) << ToString(c.point);
        SCOPED_TRACE(ToString(c.point));
        ExpectVectorNear(c.position, basis.position, kSkinnedTolerance);
    }
    // The bind position (0, 1, 0) of bone 1, moved by (0, 0, 5).
    ExpectVectorNear(Vector3(0.0f, 1.0f, 5.0f), mesh->GetBoneBasis(1).position, kSkinnedTolerance);
    ExpectVectorNear(Vector3(), mesh->GetBoneBasis(0).position, kSkinnedTolerance);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshPointsTest, AMissingPointIsReportedAndNotFound)
{
    Basis basis;
    basis.position = Vector3(9.0f, 9.0f, 9.0f);
    EXPECT_FALSE(mesh->GetPointBasis(MeshPointId::TailTip, basis));
    // A failed lookup must leave the caller's basis as it was.
    ExpectVectorNear(Vector3(9.0f, 9.0f, 9.0f), basis.position, kSkinnedTolerance);
    const std::vector<std::string> expected = {std::string("MeshPoint:TailTip does not exist on Mesh:") +
                                               mesh->GetPath() + "."};
    EXPECT_EQ(expected, output.Errors());
}

TEST_F(MeshPointsTest, SkinnedPositionsSumTheWeightsUpToTheFirstEmptyOne)
{
    const DynamicVector<Vector3>& positions = mesh->ComputeSkinnedPositions();
    ASSERT_EQ(3, positions.Count());
    // Vertex 0 stops at its zero weight: 0.7 * (1, 0, 5) = (0.7, 0, 3.5), with no rescaling to a
    // full sum; bone 3 would have made it (1, 0, 33.5). Vertex 1 has no gap: 0.5 * (1, 0, 5) + 0.5
    // * (1, 0, 100) = (1, 0, 52.5).
    const Vector3 expected[] = {Vector3(0.7f, 0.0f, 3.5f), Vector3(1.0f, 0.0f, 52.5f), Vector3(4.0f, 5.0f, 6.0f)};
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(testing::Message() << "vertex " << i);
        ExpectVectorNear(expected[i], positions[i], kSkinnedTolerance);
    }
    // The result is a reference to the mesh system's shared list, so a caller has to finish with
    // it before another mesh computes its positions.
    EXPECT_EQ(&systems.meshes.GetSharedTransformedVertices(), &positions);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshPointsTest, AMeshBiggerThanTheSharedListGrowsItOnceWithAWarning)
{
    MeshDef big;
    // The <= gives one vertex more than the shared list's 7000, hence the 7001 in the warning.
    for (int32_t i = 0; i <= MeshSystem::kSharedTransformedVertexCount; ++i)
        big.vertices.PushBack().p = Vector3(float(i), 0.0f, 0.0f);
    big.vertexCount = big.vertices.Count();
    systems.WriteMesh("Big", big);
    Mesh* bigMesh = systems.MakeMesh("Big");
    EXPECT_EQ(MeshSystem::kSharedTransformedVertexCount + 1, bigMesh->ComputeSkinnedPositions().Count());
    // The list keeps its new size, so the second call adds no second warning.
    EXPECT_EQ(MeshSystem::kSharedTransformedVertexCount + 1, bigMesh->ComputeSkinnedPositions().Count());
    const std::vector<std::string> warnings = {
        "*** Warning: Mesh Vertex Count exceeds SharedTransformedVertices. Mesh: Big NewMaxCount = 7001"};
    std::vector<std::string> printed = output.PrintedLines();
    // With position 0, rfind matches just at the start of a line, so lines that do not begin with
    // the prefix are dropped.
    std::erase_if(printed, [](const std::string& line) { return line.rfind("*** Warning: Mesh", 0) != 0; });
    EXPECT_EQ(warnings, printed);
}
}
