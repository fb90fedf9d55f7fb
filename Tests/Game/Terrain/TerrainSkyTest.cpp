/*
 * Checks how a terrain sky finds its definition by name in the global sky library, creates a mesh
 * from it and draws that mesh around the camera. The fixture puts the shipped files in the mesh
 * systems' folder, sets up its own library and points g_terrainSkyLibrary at it. The tests then
 * name the sky, attach it and look at the definition, the mesh counts and what the recording
 * shader was given. Detaching has to come before the library is torn down.
 */
#include "Game/Terrain/TerrainSky.h"

#include "Core/Math/Matrix33.h"
#include "Core/Render/Camera/Camera.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The shipped sky library and its dome mesh, copied into the mesh systems' data folder, with
// recording shaders.
class TerrainSkyTest : public testing::Test
{
protected:
    // Both files are written before Setup runs. Errors from Setup are stored in setupReports, so a
    // test can compare them later.
    TerrainSkyTest()
        : previousLibrary(g_terrainSkyLibrary)
    {
        systems.folder.Write("Terrain/Sky.terrainLibrary",
                             ReadWholeFile(std::string(TestPaths::DataDir()) + "/Terrain/Sky.terrainLibrary"));
        systems.folder.Write("Mesh/SkyDome.mesh",
                             ReadWholeFile(std::string(TestPaths::DataDir()) + "/Mesh/SkyDome.mesh"));
        g_terrainSkyLibrary = &library;
        OutputCapture capture;
        library.Setup();
        setupReports = capture.Errors();
    }

    // The tests end with the sky still attached, so it is detached here while the library is still
    // set up. The global pointer is put back last, so later tests don't see a pointer to a
    // destroyed library.
    ~TerrainSkyTest() override
    {
        sky.LibraryDetach();
        library.Teardown();
        g_terrainSkyLibrary = previousLibrary;
    }

    static Camera CameraAt(const Vector3& position)
    {
        Camera camera;
        camera.viewport = Viewport(64, 48, 0.0f, 1.0f);
        camera.basis.position = position;
        return camera;
    }

    // Members are destroyed in reverse order, so the sky and the library go before the shaders and
    // mesh systems declared above them.
    ScopedMeshSystems systems;
    RecordingShaderSystem shaders;
    TerrainLibrary<TerrainSkyDef> library;
    TerrainSky sky;
    Strings setupReports;

private:
    TerrainLibrary<TerrainSkyDef>* previousLibrary;
};
}

TEST_F(TerrainSkyTest, TheShippedMapNamesTheShippedSkyAndItsDome)
{
    EXPECT_EQ(Strings(), setupReports);
    const std::string item = ReadWholeFile(std::string(TestPaths::DataDir()) + "/World/Highmoor/terrainSky.terrainSky");
    // Drops the header in front of the first field, because the writer's output compared below
    // holds the fields alone.
    const std::string fields = item.substr(item.find("skyName"));
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, fields, sky);
    EXPECT_EQ(Strings(), read.errors);
    EXPECT_STREQ("HighmoorSky", sky.skyName);
    TerrainSky written;
    written.skyName = "HighmoorSky";
    EXPECT_EQ(fields, RoundTrip::Write(RoundTrip::Form::Text, written));

    OutputCapture capture;
    // The name read from the shipped item is what this attach looks up in the library.
    sky.LibraryAttach();
    ASSERT_NE(nullptr, sky.GetSkyDef());
    EXPECT_STREQ("SkyDome", sky.GetSkyDef()->meshName.GetName());
    ASSERT_NE(nullptr, sky.GetMesh());
    sky.PreloadMeshResources();
    ASSERT_EQ(1u, systems.resources.liveResources.size());
    EXPECT_EQ(1, systems.resources.liveResources[0]->GetDef()->materials.Count());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TerrainSkyTest, TheSkyIsDrawnWhereTheCameraStands)
{
    sky.skyName = "HighmoorSky";
    sky.LibraryAttach();
    RecordingShader& skybox = shaders.Get(ShaderId::Skybox);
    for (const Vector3& position : {Vector3(0.0f, 0.0f, 0.0f), Vector3(40.0f, 25.0f, -12.5f)})
    {
        Camera camera = CameraAt(position);
        // The recorder keeps counting across both positions, so the check is on the increase and
        // not on the total.
        const int32_t startsBefore = skybox.startCount;
        sky.Render(camera);
        Matrix44 world;
        // The expected world matrix moves the dome to the camera's own position. With the second
        // camera at (40, 25, -12.5) a dome left at the origin would give a different product.
        world.FromRotationAndPosition(Matrix33(), position);
        const Matrix44 expected = world * camera.viewProjectionTransform;
        const Matrix44& sent = skybox.matrices[ShaderParam::WorldViewProjectionTransform];
        for (int row = 0; row < 4; ++row)
        {
            for (int column = 0; column < 4; ++column)
                EXPECT_FLOAT_EQ(expected.m[row][column], sent.m[row][column]) << row << "," << column;
        }
        EXPECT_EQ(startsBefore + 1, skybox.startCount);
        EXPECT_EQ(ShaderTechnique::Render, skybox.startedTechnique);
        EXPECT_FALSE(skybox.isStarted);
    }
    // Two positions give two renders of the same live resource.
    EXPECT_EQ(2, RecordingMeshResourceSystem::Recording(systems.resources.liveResources[0])->renderCount);
}

TEST_F(TerrainSkyTest, DetachKeepsTheNameAndALibraryChangeRebinds)
{
    sky.skyName = "HighmoorSky";
    sky.LibraryAttach();
    // One attach registers one library callback and creates one mesh; the detach below must bring
    // both counts back to 0.
    EXPECT_EQ(1, library.GetCallbackCount());
    EXPECT_EQ(1, systems.meshes.GetCreatedMeshCount());
    sky.LibraryDetach();
    EXPECT_STREQ("HighmoorSky", sky.skyName);
    EXPECT_EQ(nullptr, sky.GetSkyDef());
    EXPECT_EQ(nullptr, sky.GetMesh());
    EXPECT_EQ(0, library.GetCallbackCount());
    EXPECT_EQ(0, systems.meshes.GetCreatedMeshCount());

    // The item gone, the sky has no definition, no mesh and draws nothing.
    sky.LibraryAttach();
    OutputCapture capture;
    // Nothing is called on the sky between the removal and the checks, so the lookup that fails
    // here is started by the library's callback.
    library.RemoveItem(0);
    EXPECT_EQ(Strings{"Terrain-Sky failed to FindItem: HighmoorSky"}, capture.Errors());
    EXPECT_EQ(nullptr, sky.GetSkyDef());
    EXPECT_EQ(nullptr, sky.GetMesh());
    EXPECT_EQ(0, systems.meshes.GetCreatedMeshCount());
    Camera camera = CameraAt(Vector3(1.0f, 2.0f, 3.0f));
    sky.Render(camera);
    EXPECT_EQ(0, shaders.Get(ShaderId::Skybox).startCount);
}

TEST_F(TerrainSkyTest, NoNameOrAnEmptyMeshNameGivesNoMesh)
{
    OutputCapture capture;
    // A sky without a name attaches silently, unlike a name that the library can't find, which is
    // reported as an error.
    sky.LibraryAttach();
    EXPECT_EQ(nullptr, sky.GetSkyDef());
    EXPECT_EQ(nullptr, sky.GetMesh());
    EXPECT_TRUE(capture.IsClean());
    sky.LibraryDetach();

    // The definition is changed before the attach, so the sky finds its item but gets no mesh from
    // it. Preloading must then do nothing.
    library.GetItemAt(0).meshName.SetName("");
    sky.skyName = "HighmoorSky";
    sky.LibraryAttach();
    EXPECT_NE(nullptr, sky.GetSkyDef());
    EXPECT_EQ(nullptr, sky.GetMesh());
    sky.PreloadMeshResources();
    EXPECT_EQ(0u, systems.resources.liveResources.size());
    EXPECT_TRUE(capture.IsClean());
}
