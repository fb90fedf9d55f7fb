#include "Core/Render/Mesh/MeshPointCache.h"

#include "Core/Render/Mesh/MeshDef.h"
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
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"meshPointIndices.At(iType) == -1"});
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::Face), 2);
    EXPECT_EQ(resource.GetPointIndex(MeshPointId::Overhead), 1);
}

TEST_F(MeshPointCacheTest, EveryLoadBuildsTheTableAnew)
{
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
