#include "Game/Terrain/TerrainDecals.h"

#include "Core/Math/Matrix33.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Uv.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ExpectNearBasis.h"
#include "Support/FakeTextureSystem.h"
#include "Support/LayoutTerrainRenderer.h"
#include "Support/LoadedTerrainSurface.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingDecalMeshSystem.h"
#include "Support/RecordingShaderSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct Placement
{
    int32_t defUid = 7;
    float x = 4.0f;
    float z = 4.0f;
    float width = 2.0f;
    float height = 2.0f;
    bool onPropSurface = false;
};

std::string Number(float value)
{
    return std::to_string(value);
}

// The map item of the placements, unturned, depth 1 and the default angle.
std::string DecalItem(const std::vector<Placement>& placements)
{
    std::string text = RoundTrip::Lines({"instanceCount " + std::to_string(placements.size())});
    for (const Placement& p : placements)
    {
        text += RoundTrip::Lines({"instance", "\tdefUid " + std::to_string(p.defUid),
                                  "\tposition " + Number(p.x) + ", " + Number(p.z), "\trotation", "\t\t1.0, 0.0, 0.0",
                                  "\t\t0.0, 1.0, 0.0", "\t\t0.0, 0.0, 1.0", "\twidth " + Number(p.width),
                                  "\theight " + Number(p.height), "\tdepth 1.0", "\tmaxConsolidationAngle 90.0",
                                  std::string("\trenderOnPropSurface ") + (p.onPropSurface ? "true" : "false")});
    }
    return text;
}

// A map of 32 x 16 tiles (two patches side by side), flat at 1.0 for x up to 8 and rising by 0.25
// a tile beyond, with the decal library's uids 3 and 7, their textures, a recording decal mesh
// system and shaders. The decals are read by each test.
class TerrainDecalsTest : public testing::Test
{
protected:
    TerrainDecalsTest()
        : previousLibrary(g_terrainDecalLibrary)
    {
        std::vector<uint16_t> heights;
        for (int32_t z = 0; z <= 16; ++z)
        {
            for (int32_t x = 0; x <= 32; ++x)
                heights.push_back(static_cast<uint16_t>(x <= 8 ? 100 : 100 + 25 * (x - 8)));
        }
        loaded.Load(Size(32, 16), heights);
        renderer.CreatePatches();
        decals.SetTileVisitGridSize(loaded.surface.GetTileCounts());
        g_terrainDecalLibrary = &library;
        // Uid 0 and 1 unused; 3 "Scorch" without a normal map, 7 "LaneMarking".
        for (const char* name :
             {"unused0", "unused1", "unused2", "Scorch", "unused4", "unused5", "unused6", "LaneMarking"})
            library.GetItemAt(library.NewItem()).name = name;
        TerrainDecalDef& scorch = library.GetItemAt(3);
        scorch.diffuseTextureName = "DecalScorch-c";
        TerrainDecalDef& lane = library.GetItemAt(7);
        lane.diffuseTextureName = "DecalLaneMarking-c";
        lane.normalTextureName = "DecalLaneMarking-n";
        for (const char* texture :
             {"Texture/DecalScorch-c.dds", "Texture/DecalLaneMarking-c.dds", "Texture/DecalLaneMarking-n.dds"})
            loaded.data.Write(texture, "DDS ");
        camera.mode = Camera::kOrthographicMode;
        camera.viewport = Viewport(64, 32, 0.0f, 1.0f);
        LookAt(16.0f, 8.0f, 34.0f, 18.0f);
    }

    ~TerrainDecalsTest() override
    {
        decals.LibraryDetach();
        decals.DetachRenderer();
        subPatches.Teardown();
        decals.SetTileVisitGridSize(Size(0, 0));
        library.Teardown();
        g_terrainDecalLibrary = previousLibrary;
    }

    // An orthographic camera over (x, z) looking straight down, seeing width by height.
    void LookAt(float x, float z, float width, float height)
    {
        camera.basis = Basis(Vector3(x, 50.0f, z), Vector3(x, 0.0f, z), Vector3(0.0f, 0.0f, 1.0f));
        camera.orthographicWidth = width;
        camera.orthographicHeight = height;
        camera.transformsValid = false;
    }

    Strings Read(const std::vector<Placement>& placements)
    {
        return RoundTrip::Read(RoundTrip::Form::Text, DecalItem(placements), decals).errors;
    }

    // Reads, attaches to the library and gives the decals the renderer and its sub-patches.
    void Attach(const std::vector<Placement>& placements)
    {
        EXPECT_EQ(Strings(), Read(placements));
        decals.LibraryAttach();
        subPatches.Setup(renderer);
        decals.AttachRenderer(renderer, subPatches);
    }

    // The placements drawn by the last pass, by their index.
    std::vector<int32_t> DrawnPlacements() const
    {
        std::vector<int32_t> drawn;
        for (const DecalMesh* mesh : meshes.drawn)
        {
            for (int32_t i = 0; i < decals.GetStaticInstances().Count(); ++i)
            {
                const TerrainDecalInstance& placement = decals.GetStaticInstances()[i];
                if (placement.meshOnTerrain == mesh || placement.meshOnPropSurface == mesh)
                    drawn.push_back(i);
            }
        }
        return drawn;
    }

    void Render(bool onPropSurface = false)
    {
        meshes.drawn.clear();
        meshes.sentParams.clear();
        renderer.BuildVisibility(visiblePatches, camera);
        decals.RenderStaticInstances(camera, visiblePatches, ShaderTechnique::Render, onPropSurface);
    }

    const RecordingDecalMesh& MeshOf(int32_t placement) const
    {
        return *static_cast<const RecordingDecalMesh*>(decals.GetStaticInstances()[placement].meshOnTerrain);
    }

    LoadedTerrainSurface loaded;
    FakeTextureSystem textures;
    RecordingShaderSystem shaders;
    RecordingDecalMeshSystem meshes;
    TerrainLibrary<TerrainDecalDef> library;
    TerrainPropSurface propSurface{loaded.surface};
    TerrainDecals decals{loaded.surface, propSurface};
    TerrainSubPatches subPatches{loaded.surface, &decals.GetInstanceNodeFactory(), nullptr};
    LayoutTerrainRenderer renderer{loaded.surface};
    Camera camera;
    DynamicVector<int32_t> visiblePatches;

private:
    TerrainLibrary<TerrainDecalDef>* previousLibrary;
};
}

TEST_F(TerrainDecalsTest, PlacementsShareAnEntryPerUidInOrderOfFirstUseAndDrawGroupedByIt)
{
    Attach({{7, 4.0f, 4.0f}, {3, 12.0f, 4.0f}, {7, 20.0f, 12.0f}});
    const DynamicVector<TerrainDecal>& entries = decals.GetDecals();
    ASSERT_EQ(2, entries.Count());
    EXPECT_EQ(7, entries[0].defUid);
    EXPECT_EQ(2, entries[0].count);
    EXPECT_EQ(3, entries[1].defUid);
    EXPECT_EQ(1, entries[1].count);
    EXPECT_EQ(&library.GetItemAt(7), entries[0].Def());
    const std::vector<int32_t> decalIndices{decals.GetStaticInstances()[0].decalIndex,
                                            decals.GetStaticInstances()[1].decalIndex,
                                            decals.GetStaticInstances()[2].decalIndex};
    EXPECT_EQ((std::vector<int32_t>{0, 1, 0}), decalIndices);
    ExpectVectorNear(Vector3(2.0f, 1.0f, 2.0f), decals.GetStaticInstances()[0].extents);

    // Written and read again, the item is the same.
    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, decals);
    TerrainDecals copy(loaded.surface, propSurface);
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, written, copy).IsClean());
    EXPECT_EQ(written, RoundTrip::Write(RoundTrip::Form::Text, copy));
    copy.Clear();

    OutputCapture capture;
    Render();
    EXPECT_EQ((std::vector<int32_t>{0, 2, 1}), DrawnPlacements());
    EXPECT_EQ(std::vector<Shader*>{shaders.GetShader(ShaderId::Decal_Terrain)}, meshes.passShaders);
    // The textures change once per entry: the lane marking's, then the scorch mark's with the
    // core's default normal and data maps (none here: no mesh resource system).
    ASSERT_EQ(2u, meshes.sentParams.size());
    EXPECT_EQ(entries[0].diffuseTexture, meshes.sentParams[0].diffuseTexture);
    EXPECT_STREQ("DecalLaneMarking-n", meshes.sentParams[0].normalTexture->GetName());
    EXPECT_STREQ("DecalScorch-c", meshes.sentParams[1].diffuseTexture->GetName());
    EXPECT_EQ(nullptr, meshes.sentParams[1].normalTexture);
    EXPECT_TRUE(capture.IsClean());
    // Nothing lies on the prop surface.
    Render(true);
    EXPECT_TRUE(meshes.drawn.empty());

    decals.LibraryDetach();
    EXPECT_EQ(0, textures.HeldReferences());
    EXPECT_EQ(0, decals.GetDecals().Count());
    EXPECT_EQ(0, decals.GetStaticInstances().Count());
    EXPECT_EQ(0, meshes.GetDecalMeshCount());
}

TEST_F(TerrainDecalsTest, AFlatFootprintBecomesOneRectangleAndLowerAnglesKeepTheRelief)
{
    RecordingDecalMesh mesh("test");
    const Matrix33 unturned;
    const UvRect wholeTexture(0.0f, 0.0f, 1.0f, 1.0f);
    const struct
    {
        float x;
        float width;
        float angle;
        int32_t triangles;
    } cases[] = {
        // Tiles 1 .. 6 by 1 .. 6, all flat: one rectangle either way.
        {4.0f, 5.0f, 0.0f, 2},
        {4.0f, 5.0f, 1.5707964f, 2},
        // Tiles 11 .. 16 on the slope: at 90 degrees every corner passes, at 0 none merges.
        {14.0f, 5.0f, 1.5707964f, 2},
        {14.0f, 5.0f, 0.0f, 6 * 6 * 2},
        // Steps of 0.25 lie within atan(0.25) and merge along z only: one column per tile.
        {14.0f, 5.0f, 0.25f, 6 * 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << " angle " << c.angle);
        decals.BuildMesh(&mesh, Vector2(c.x, 4.0f), c.width, c.width, 1.0f, unturned, c.angle, wholeTexture);
        EXPECT_TRUE(mesh.isClipped);
        EXPECT_EQ(c.triangles, mesh.TriangleCount());
    }
    // A whole rectangle's corners take the grid's heights there.
    decals.BuildMesh(&mesh, Vector2(14.0f, 4.0f), 5.0f, 5.0f, 1.0f, unturned, 1.5707964f, wholeTexture);
    ASSERT_EQ(2, mesh.TriangleCount());
    ExpectVectorNear(Vector3(11.0f, 1.75f, 7.0f), mesh.triangles[0].vertices[0].position);
    ExpectVectorNear(Vector3(17.0f, 3.25f, 7.0f), mesh.triangles[0].vertices[1].position);
}

TEST_F(TerrainDecalsTest, NoAreaOrAFootprintOffTheMapGivesAnEmptyMesh)
{
    RecordingDecalMesh mesh("test");
    const Matrix33 unturned;
    const UvRect wholeTexture(0.0f, 0.0f, 1.0f, 1.0f);
    OutputCapture capture;
    decals.BuildMesh(&mesh, Vector2(4.0f, 4.0f), 0.0f, 3.0f, 1.0f, unturned, 0.0f, wholeTexture);
    EXPECT_EQ(0, mesh.TriangleCount());
    EXPECT_FALSE(mesh.isClipped);
    // The clamped border tiles are gathered and the clip takes them all away.
    decals.BuildMesh(&mesh, Vector2(-20.0f, 4.0f), 3.0f, 3.0f, 1.0f, unturned, 0.0f, wholeTexture);
    EXPECT_TRUE(mesh.isClipped);
    EXPECT_EQ(0, mesh.TriangleCount());
    Matrix33 notANumber;
    notANumber.m[0][0] = std::numeric_limits<float>::quiet_NaN();
    decals.BuildMesh(&mesh, Vector2(4.0f, 4.0f), 3.0f, 3.0f, 1.0f, notANumber, 0.0f, wholeTexture);
    EXPECT_EQ(0, mesh.TriangleCount());
    EXPECT_TRUE(capture.IsClean());

    // A placement of width 0 is kept but draws nothing.
    Attach({{7, 4.0f, 4.0f, 0.0f, 2.0f}});
    Render();
    EXPECT_EQ(0, MeshOf(0).TriangleCount());
}

TEST_F(TerrainDecalsTest, APlacementSeenInSeveralSubPatchesIsDrawnOnceAndOneOutOfViewNotAtAll)
{
    // The first lies across the four sub-patches' corner at (8, 8); the second in the far patch.
    Attach({{7, 8.0f, 8.0f, 4.0f, 4.0f}, {7, 28.0f, 4.0f}});
    Render();
    int32_t filings = 0;
    for (int32_t i = 0; i < subPatches.GetSubPatchCount(); ++i)
        filings += subPatches.GetSubPatch(i).terrainDecals.Count();
    EXPECT_EQ(5, filings);
    EXPECT_EQ((std::vector<int32_t>{0, 1}), DrawnPlacements());

    // The view over the first patch only.
    LookAt(8.0f, 8.0f, 12.0f, 12.0f);
    Render();
    EXPECT_EQ(std::vector<int32_t>{0}, DrawnPlacements());
}

TEST_F(TerrainDecalsTest, AUidMissingFromTheLibraryIsReportedAndDrawnWithTheDefaultMaps)
{
    {
        OutputCapture capture;
        EXPECT_EQ(Strings(), Read({{42, 4.0f, 4.0f}}));
        decals.LibraryAttach();
        ASSERT_EQ(1u, capture.Errors().size());
        EXPECT_NE(std::string::npos, capture.Errors()[0].find("Terrain-Decal failed to FindItem. Uid = 42"));
    }
    subPatches.Setup(renderer);
    decals.AttachRenderer(renderer, subPatches);
    EXPECT_EQ(nullptr, decals.GetDecals()[0].Def());
    EXPECT_EQ(0, textures.HeldReferences());
    Render();
    EXPECT_EQ(std::vector<int32_t>{0}, DrawnPlacements());
    // Without the core's maps the defaults are none; the params equal the first ones, so none are sent.
    EXPECT_TRUE(meshes.sentParams.empty());
}

TEST_F(TerrainDecalsTest, APlacementThatIsNoNumberIsReportedAndNeitherFiledNorDrawn)
{
    Attach({{7, 4.0f, 4.0f}, {7, 12.0f, 4.0f, 2.0f, 2.0f}});
    const std::string binary = RoundTrip::Write(RoundTrip::Form::Binary, decals);
    decals.LibraryDetach();
    const auto bytesOf = [](float value) { return std::string(reinterpret_cast<const char*>(&value), sizeof(value)); };
    // The second placement's position x, the first element of its rotation or its width becomes a
    // NaN in the binary form: the first float of the value at or after its position.
    const float kept = 12.0f;
    for (const float replaced : {12.0f, 1.0f, 2.0f})
    {
        SCOPED_TRACE(replaced);
        std::string damaged = binary;
        const size_t position = damaged.find(bytesOf(kept));
        ASSERT_NE(std::string::npos, position);
        const size_t at = damaged.find(bytesOf(replaced), position);
        ASSERT_NE(std::string::npos, at);
        damaged.replace(at, sizeof(float), bytesOf(std::numeric_limits<float>::quiet_NaN()));
        const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Binary, damaged, decals);
        EXPECT_FALSE(read.errors.empty());
        decals.LibraryAttach();
        OutputCapture capture;
        Render();
        EXPECT_TRUE(capture.IsClean());
        EXPECT_EQ(std::vector<int32_t>{0}, DrawnPlacements());
        decals.LibraryDetach();
    }
}

TEST_F(TerrainDecalsTest, ACountBeyondTheItemsBytesIsRefusedBeforeAnythingIsMade)
{
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"instanceCount 2000000000", "instance", "\tdefUid 7"}), decals);
    EXPECT_FALSE(result.errors.empty());
    EXPECT_EQ(0, decals.GetStaticInstances().Count());
    EXPECT_EQ(0, decals.GetDecals().Count());
    // Cut short in its second placement, the item keeps the first whole one only.
    const std::string item = DecalItem({{7, 4.0f, 4.0f}, {3, 12.0f, 4.0f}});
    RoundTrip::Read(RoundTrip::Form::Text, item.substr(0, item.size() - 40), decals);
    ASSERT_EQ(1, decals.GetStaticInstances().Count());
    ASSERT_EQ(1, decals.GetDecals().Count());
    EXPECT_EQ(1, decals.GetDecals()[0].count);
}

TEST_F(TerrainDecalsTest, AFullMeshPoolLeavesThePlacementUndrawn)
{
    meshes.meshCapacity = 1;
    Attach({{7, 4.0f, 4.0f}, {7, 12.0f, 4.0f}});
    OutputCapture capture;
    Render();
    EXPECT_EQ(Strings{"instance->meshOnTerrain != NULL"}, capture.Asserts());
    EXPECT_EQ(std::vector<int32_t>{0}, DrawnPlacements());
}
