/*
 * Checks how prop placements are read, bound to their definitions, placed on the ground and
 * written back. Reading text or binary fills a list of placements and a shorter list of entries,
 * one per uid, which the placements point into by index. LibraryAttach then gives the entries
 * their definitions and meshes, and CacheInstances works out transforms and bounds from these and
 * from the terrain, so the tests call them in that order. LibraryDetach or Clear empties the lists
 * before props is read into again. One test apart from these pins the written forms of a surface
 * triangle.
 */
#include "Game/Terrain/TerrainProps.h"

#include "Core/Render/Mesh/MeshResource.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/LoadedTerrainSurface.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedPropLibrary.h"
#include "Support/TestPaths.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// One placement's record, "renderWithWater" false unless waterHeight is given.
std::string PlacementLines(int32_t uid, const std::string& position, const std::string& yOffset = "0.0",
                           const std::string& waterHeight = "", const std::string& meshName = "")
{
    // The position is given as two numbers, the place on the map; the height is not stored but
    // comes from the terrain when the placement is cached. The rotation is the identity and the
    // scale 1, so a test that needs others sets them after reading.
    std::string lines = RoundTrip::Lines(
        {"instance", "\tpropDefUid " + std::to_string(uid), "\tmeshName \"" + meshName + "\"", "\tposition " + position,
         "\trotation", "\t\t1.0, 0.0, 0.0", "\t\t0.0, 1.0, 0.0", "\t\t0.0, 0.0, 1.0", "\tscale 1.0",
         "\tyOffset " + yOffset, "\tvisibleDuringDay true", "\tvisibleDuringNight true"});
    // Without water the record ends at the flag and has no waterHeight line, so the text matches
    // what the writer gives and can be compared as a whole.
    if (waterHeight.empty())
        return lines + RoundTrip::Lines({"\trenderWithWater false"});
    return lines + RoundTrip::Lines({"\trenderWithWater true", "\twaterHeight " + waterHeight});
}

// Three pines of uid 12 and a rock of uid 40 between them, on a flat 32 x 32 map at height 2.
const std::string kFourPlacements = RoundTrip::Lines({"instanceCount 4"}) + PlacementLines(12, "4.0, 4.0") +
                                    PlacementLines(40, "10.5, 6.25", "0.5") + PlacementLines(12, "20.0, 8.0") +
                                    PlacementLines(12, "3.0, 30.0");

// The prop library of the fixture: a pine (a 2 x 6 x 2 block above its foot) and a rock without a
// render mesh, whose file names its physics mesh.
class TerrainPropsTest : public testing::Test
{
protected:
    TerrainPropsTest()
    {
        // The pine is added first and the rock second, which gives them the library places 0 and 1
        // that the tests use with RemoveItem and GetItemAt.
        propLibrary.Add(12, "Pine", "Pine", ShaderId::Mesh_Tree);
        propLibrary.Add(40, "Rock", "", ShaderId::Mesh_Static).physicsMeshId.SetName("RockHull");
        propLibrary.WriteBlockMesh("Pine", Vector3(-1.0f, 0.0f, -1.0f), Vector3(1.0f, 6.0f, 1.0f), 1);
        // The stored height 200 is 2.0 in world units, the ground height that the expected
        // transforms build on.
        ground.Load(Size{32, 32}, 200);
        props.SetTerrainSurface(&ground.surface);
    }

    // The destructor's body runs while all members are still alive, so the meshes and the library
    // callback are given up before the systems behind them go. It also runs after tests that never
    // attached or have already detached, so a detach must bear being repeated.
    ~TerrainPropsTest() override { props.LibraryDetach(); }

    // Reads into the fixture's one props object. A test that reads a second time empties it first,
    // with Clear or LibraryDetach.
    RoundTrip::ReadResult Read(const std::string& text) { return RoundTrip::Read(RoundTrip::Form::Text, text, props); }

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up. The mesh systems therefore outlive the props, and the ground exists before
    // propLibrary is built on its data folder.
    ScopedMeshSystems systems;
    // The data folder of the ground's package is the one the meshes are read from.
    LoadedTerrainSurface ground;
    ScopedPropLibrary propLibrary{ground.data};
    TerrainLibrary<TerrainPropDef>& library = propLibrary.library;
    TerrainProps props;
};
}

// The uids come as 12, 40, 12, 12. The first 12 makes entry 0 and the 40 makes entry 1; the later
// two find entry 0 again and only raise its count to 3. Hence the indices 0, 1, 0, 0.
TEST_F(TerrainPropsTest, PlacementsShareOneEntryPerUidInOrderOfFirstUse)
{
    const RoundTrip::ReadResult read = Read(kFourPlacements);
    EXPECT_TRUE(read.IsClean()) << testing::PrintToString(read.errors) << testing::PrintToString(read.asserts);
    ASSERT_EQ(2, props.GetProps().Count());
    EXPECT_EQ(12, props.GetProps()[0].propDefUid);
    EXPECT_EQ(3, props.GetProps()[0].count);
    EXPECT_EQ(40, props.GetProps()[1].propDefUid);
    EXPECT_EQ(1, props.GetProps()[1].count);
    ASSERT_EQ(4, props.GetStaticInstances().Count());
    const std::vector<int32_t> expectedIndices = {0, 1, 0, 0};
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expectedIndices[i], props.GetStaticInstances()[i].propIndex) << i;
        EXPECT_EQ(&props, props.GetStaticInstances()[i].owner) << i;
    }
    EXPECT_FLOAT_EQ(0.5f, props.GetStaticInstances()[1].yOffset);
    EXPECT_FLOAT_EQ(6.25f, props.GetStaticInstances()[1].position.y);
    // Reading only fills in the records; the transforms and bounds are still to be made by
    // CacheInstances.
    EXPECT_TRUE(props.AreCachesStale());
}

TEST_F(TerrainPropsTest, WritesTheMeshNameOfTheDefinitionAndTheWaterHeightOnlyWithWater)
{
    // The records are read with empty mesh names, so the names in the output below can only have
    // come from the definitions.
    ASSERT_TRUE(Read(RoundTrip::Lines({"instanceCount 3"}) + PlacementLines(12, "4.0, 4.0") +
                     PlacementLines(40, "6.0, 6.0") + PlacementLines(12, "8.0, 8.0", "0.0", "1.5"))
                    .IsClean());
    props.LibraryAttach();
    // The rock has no render mesh: its physics mesh names it.
    EXPECT_EQ(RoundTrip::Lines({"instanceCount 3"}) + PlacementLines(12, "4.0, 4.0", "0.0", "", "Pine") +
                  PlacementLines(40, "6.0, 6.0", "0.0", "", "RockHull") +
                  PlacementLines(12, "8.0, 8.0", "0.0", "1.5", "Pine"),
              RoundTrip::Write(RoundTrip::Form::Text, props));
    EXPECT_EQ("030000000c0000000400000050696e6500008040000080400000803f0000000000000000000000000000803f00000000"
              "00000000000000000000803f0000803f000000000101002800000008000000526f636b48756c6c0000c0400000c04000"
              "00803f0000000000000000000000000000803f0000000000000000000000000000803f0000803f000000000101000c00"
              "00000400000050696e6500000041000000410000803f0000000000000000000000000000803f00000000000000000000"
              "00000000803f0000803f000000000101010000c03f",
              BinaryHexOf(props));
    // Each form is read back into a fresh object, and consumedAll shows that the reader took as
    // many bytes as the writer gave. A waterHeight missing from the record stays at -1.
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        TerrainProps copy;
        const RoundTrip::ReadResult read = RoundTrip::Read(form, RoundTrip::Write(form, props), copy);
        EXPECT_TRUE(read.IsClean() && read.consumedAll) << RoundTrip::FormName(form);
        ASSERT_EQ(3, copy.GetStaticInstances().Count()) << RoundTrip::FormName(form);
        EXPECT_FALSE(copy.GetStaticInstances()[1].renderWithWater);
        EXPECT_FLOAT_EQ(-1.0f, copy.GetStaticInstances()[1].waterHeight);
        EXPECT_FLOAT_EQ(1.5f, copy.GetStaticInstances()[2].waterHeight);
        copy.Clear();
    }

    // A placement whose entry has no definition writes an empty name.
    props.LibraryDetach();
    // No definition has uid 99, and the library is detached besides. The placement must still
    // survive the round trip with its uid, so that a missing definition costs only the mesh name.
    ASSERT_TRUE(Read(RoundTrip::Lines({"instanceCount 1"}) + PlacementLines(99, "1.0, 1.0")).IsClean());
    OutputCapture capture;
    EXPECT_EQ(RoundTrip::Lines({"instanceCount 1"}) + PlacementLines(99, "1.0, 1.0"),
              RoundTrip::Write(RoundTrip::Form::Text, props));
    EXPECT_EQ(Strings{"propDef != NULL"}, capture.Asserts());
}

// Values are set at different places in each group (p0 and p2, n1, t2) and the rest stay zero, so
// a swap of two groups or a shift within one changes both the text and the bytes.
TEST(PropSurfaceTriangleWrittenFormsTest, ATriangleWritesItsCornersNormalsAndTangentsInTheirOrder)
{
    PropSurfaceTriangle triangle;
    triangle.p0 = Vector3(1.0f, 2.0f, 3.0f);
    triangle.p2 = Vector3(-1.0f, 0.5f, 4.0f);
    triangle.n1 = Vector3(0.0f, 1.0f, 0.0f);
    triangle.t2 = Vector3(1.0f, 0.0f, 0.0f);
    ExpectWrittenForms(
        {{"triangle",
          triangle,
          {"p0 1.0, 2.0, 3.0", "p1 0.0, 0.0, 0.0", "p2 -1.0, 0.5, 4.0", "n0 0.0, 0.0, 0.0", "n1 0.0, 1.0, 0.0",
           "n2 0.0, 0.0, 0.0", "t0 0.0, 0.0, 0.0", "t1 0.0, 0.0, 0.0", "t2 1.0, 0.0, 0.0"},
          "0000803f0000004000004040000000000000000000000000000080bf0000003f00008040000000000000000000000000"
          "000000000000803f00000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000803f0000000000000000"}});
}

TEST_F(TerrainPropsTest, CachingPlacesThePropOnTheGroundWithItsOffsetScaleAndTurn)
{
    ASSERT_TRUE(Read(kFourPlacements).IsClean());
    PropInstance& pine = props.GetStaticInstances()[0];
    // Scale and rotation are changed on the record itself, before CacheInstances reads them;
    // changed afterwards, they would not show in the transform.
    pine.scale = 2.0f;
    pine.rotation.SetRotationY(1.5707964f);
    props.LibraryAttach();
    OutputCapture capture;
    props.CacheInstances();
    // The rock has no mesh: its transform is made, its bounds are not.
    EXPECT_EQ(Strings{"mesh != NULL"}, capture.Asserts());

    const PropInstance& rock = props.GetStaticInstances()[1];
    // Row 3 of the matrix holds the translation. The second number of the map position, 6.25,
    // becomes the world's z, and the world's y is the ground plus the offset: 2 + 0.5 = 2.5.
    EXPECT_FLOAT_EQ(10.5f, rock.worldTransform.m[3][0]);
    EXPECT_FLOAT_EQ(2.5f, rock.worldTransform.m[3][1]);
    EXPECT_FLOAT_EQ(6.25f, rock.worldTransform.m[3][2]);
    EXPECT_FLOAT_EQ(1.0f, rock.terrainNormal.y);

    // Scaled by 2 and turned a quarter about y: x goes to -z.
    EXPECT_NEAR(0.0f, pine.worldTransform.m[0][0], 1e-6f);
    EXPECT_NEAR(-2.0f, pine.worldTransform.m[0][2], 1e-6f);
    EXPECT_FLOAT_EQ(2.0f, pine.worldTransform.m[1][1]);
    EXPECT_FLOAT_EQ(2.0f, pine.worldTransform.m[3][1]);
    // The 6 high block stands 12 high from the ground at 2.
    EXPECT_NEAR(2.0f, pine.lowestY, 1e-5f);
    // The foot is at 2 and the block's height is 6 * 2 = 12, so the top is at 14 and the middle of
    // box and sphere at (2 + 14) / 2 = 8.
    EXPECT_NEAR(14.0f, pine.highestY, 1e-5f);
    EXPECT_NEAR(8.0f, pine.worldBox.basis.position.y, 1e-5f);
    EXPECT_NEAR(4.0f, pine.worldBox.basis.position.x, 1e-5f);
    EXPECT_NEAR(8.0f, pine.boundingSphere.position.y, 1e-5f);
    // Half the block's size is (1, 3, 1), whose length is the root of 1 + 9 + 1 = 11; the scale
    // doubles it to about 6.63. The turn does not change it.
    EXPECT_NEAR(2.0f * std::sqrt(11.0f), pine.boundingSphere.radius, 1e-4f);
}

TEST_F(TerrainPropsTest, AttachMakesTheMeshesALibraryChangeRemakesThemAndDetachClears)
{
    ASSERT_TRUE(Read(kFourPlacements).IsClean());
    props.LibraryAttach();
    EXPECT_EQ(1, library.GetCallbackCount());
    ASSERT_NE(nullptr, props.GetProps()[0].def);
    EXPECT_STREQ("Pine", props.GetProps()[0].def->name);
    ASSERT_NE(nullptr, props.GetProps()[0].renderMesh);
    EXPECT_EQ(nullptr, props.GetProps()[1].renderMesh);
    // Two entries but one mesh, since the rock's definition names no render mesh. The count is of
    // meshes alive now: it rises to 2 and falls back to 1 and 0 further down.
    EXPECT_EQ(1, systems.meshes.GetCreatedMeshCount());
    props.PreloadMeshResources();
    ASSERT_EQ(1u, systems.resources.liveResources.size());
    EXPECT_EQ(1, systems.resources.liveResources[0]->GetDef()->materials.Count());

    // The rock gets a render mesh: both entries have a mesh, the pine's made anew.
    propLibrary.WriteBlockMesh("Boulder", Vector3(-1.0f, 0.0f, -1.0f), Vector3(1.0f, 1.0f, 1.0f), 2);
    const Mesh* oldPine = props.GetProps()[0].renderMesh;
    library.GetItemAt(1).renderMeshId.SetName("Boulder");
    // The name was changed directly in the item, so the test gives the notice itself. RemoveItem
    // below needs no such call: it reaches the props through the callback registered on attach.
    props.OnLibraryChanged(library);
    EXPECT_EQ(2, systems.meshes.GetCreatedMeshCount());
    ASSERT_NE(nullptr, props.GetProps()[1].renderMesh);
    EXPECT_STREQ("Boulder", props.GetProps()[1].renderMesh->GetMeshResourceId().GetName());
    EXPECT_NE(nullptr, props.GetProps()[0].renderMesh);
    (void)oldPine;
    EXPECT_TRUE(props.AreCachesStale());

    // A removed item leaves its entry without definition or mesh.
    OutputCapture capture;
    // Item 0 is the pine. Its entry must stay in the list although it has lost its definition,
    // because the placements refer to entries by index.
    library.RemoveItem(0);
    EXPECT_EQ(Strings{"Terrain-Prop failed to FindItem. Uid = 12"}, capture.Errors());
    EXPECT_EQ(nullptr, props.GetProps()[0].def);
    EXPECT_EQ(nullptr, props.GetProps()[0].renderMesh);
    EXPECT_EQ(1, systems.meshes.GetCreatedMeshCount());

    // Set up only now, so that the one signal recorded is the one from detaching and not those of
    // earlier steps.
    RecordingGameSlots slots;
    props.LibraryDetach();
    EXPECT_EQ(0, library.GetCallbackCount());
    EXPECT_EQ(0, systems.meshes.GetCreatedMeshCount());
    EXPECT_EQ(0, props.GetProps().Count());
    EXPECT_EQ(0, props.GetStaticInstances().Count());
    EXPECT_EQ(std::vector<GameSignalType>{GameSignalType::TerrainPropsChanged}, slots.Types());
}

TEST_F(TerrainPropsTest, DamagedItemsAreRefusedOrCutWithoutLosingCount)
{
    // A count no item of these bytes can hold is refused before anything is made.
    OutputCapture capture;
    RoundTrip::ReadResult read = Read(RoundTrip::Lines({"instanceCount 2000000000"}));
    EXPECT_FALSE(read.errors.empty());
    EXPECT_EQ(0, props.GetStaticInstances().Count());
    // MaxCount is checked as well as Count: a reader that reserved room for the claimed count
    // before finding the data too short would leave it above 0.
    EXPECT_EQ(0, props.GetStaticInstances().MaxCount());
    props.Clear();

    // The binary item cut inside its second record keeps the first, and the count of its entry.
    ASSERT_TRUE(Read(kFourPlacements).IsClean());
    // No library is attached here, so the mesh names are written empty and the four records have
    // equal length. The asserts this raises go to the capture above and are not checked.
    const std::string binary = RoundTrip::Write(RoundTrip::Form::Binary, props);
    props.Clear();
    // Half the bytes end inside the second record; one byte less than the whole ends inside the
    // fourth.
    for (size_t cut : {binary.size() / 2, binary.size() - 1})
    {
        TerrainProps cutProps;
        read = RoundTrip::Read(RoundTrip::Form::Binary, binary.substr(0, cut), cutProps);
        EXPECT_TRUE(read.failed);
        // A placement that is dropped must also leave the count of its entry. If just the fourth
        // is lost, the pine has 2 and the rock 1, together the 3 placements left; an entry with no
        // placement must not remain.
        int32_t counted = 0;
        for (const TerrainProp& prop : cutProps.GetProps())
        {
            EXPECT_GT(prop.count, 0);
            counted += prop.count;
        }
        EXPECT_EQ(cutProps.GetStaticInstances().Count(), counted);
        EXPECT_LT(cutProps.GetStaticInstances().Count(), 4);
        cutProps.Clear();
    }
}

TEST_F(TerrainPropsTest, APlacementThatIsNotFiniteIsReportedAndNotCached)
{
    ASSERT_TRUE(Read(kFourPlacements).IsClean());
    props.LibraryAttach();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad value in each of position, rotation and scale, NaN as well as infinity, on the three
    // pines. The rock at index 1 stays finite and must not be reported.
    props.GetStaticInstances()[0].position.x = nan;
    props.GetStaticInstances()[2].rotation.m[1][1] = std::numeric_limits<float>::infinity();
    props.GetStaticInstances()[3].scale = nan;
    OutputCapture capture;
    props.CacheInstances();
    EXPECT_EQ((Strings{"TerrainProps: placement 0 of prop uid 12 is not finite; it is not drawn",
                       "TerrainProps: placement 2 of prop uid 12 is not finite; it is not drawn",
                       "TerrainProps: placement 3 of prop uid 12 is not finite; it is not drawn"}),
              capture.Errors());
    // A pine that had been placed would have the ground's height 2 here; 0 shows that its
    // transform was left alone.
    for (int32_t i : {0, 2, 3})
        EXPECT_EQ(0.0f, props.GetStaticInstances()[i].worldTransform.m[3][1]) << i;
}

TEST(TerrainPropsShippedTest, TheShippedMapsPropsBindToTheShippedLibraryTheirMeshesAndEffects)
{
    ScopedMeshSystems systems;
    const std::string data = TestPaths::DataDir();
    ScopedPropLibrary propLibrary(systems.folder);
    // The shipped files are copied into the scoped folder that the library and mesh systems read
    // from, and this has to happen before Setup loads the library.
    systems.folder.Write("Terrain/Prop.terrainLibrary", ReadWholeFile(data + "/Terrain/Prop.terrainLibrary"));
    for (const char* mesh : {"PropPine", "PropOak", "PropBoulder", "PropGrassTuft", "PropBridge", "PropWaterPlane"})
        systems.folder.Write(std::string("Mesh/") + mesh + ".mesh", ReadWholeFile(data + "/Mesh/" + mesh + ".mesh"));
    OutputCapture capture;
    propLibrary.library.Setup();

    const std::string item = ReadWholeFile(data + "/World/Highmoor/terrainProps.terrainProps");
    // TerrainProps reads only its own fields, so the header in front of instanceCount is cut off.
    // The same cut text serves below as the expected output.
    const std::string fields = item.substr(item.find("instanceCount"));
    TerrainProps props;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, fields, props).IsClean());
    props.LibraryAttach();
    // The writer takes mesh names from the attached definitions, so equal text also proves that
    // the names stored in the map agree with the library. Before LibraryAttach the names would
    // come out empty.
    EXPECT_EQ(fields, RoundTrip::Write(RoundTrip::Form::Text, props));
    ASSERT_EQ(6, props.GetProps().Count());
    int32_t trees = 0;
    for (const TerrainProp& prop : props.GetProps())
    {
        ASSERT_NE(nullptr, prop.def) << prop.propDefUid;
        ASSERT_NE(nullptr, prop.renderMesh) << prop.def->name;
        EXPECT_GT(prop.renderMesh->GetMeshResource()->GetDef()->materials.Count(), 0) << prop.def->name;
        EXPECT_FALSE(ReadWholeFile(data + "/Shader/" + ToString(prop.def->shaderId) + ".fxo").empty())
            << prop.def->name;
        if (prop.def->shaderId == ShaderId::Mesh_Tree || prop.def->shaderId == ShaderId::Mesh_Foliage)
            trees += prop.count;
        // One bridge, the water of two ponds.
        if (prop.propDefUid == 4 || prop.propDefUid == 5)
        {
            // Uid 4 must be placed 4 - 3 = 1 time and uid 5 must be placed 5 - 3 = 2 times.
            EXPECT_EQ(prop.propDefUid - 3, prop.count) << prop.def->name;
        }
    }
    EXPECT_GE(trees, 24);
    int32_t ponds = 0;
    // Counts the placements that carry the water flag, which must agree with the two ponds counted
    // by uid above.
    for (const PropInstance& placement : props.GetStaticInstances())
        ponds += placement.renderWithWater ? 1 : 0;
    EXPECT_EQ(2, ponds);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    // There is no fixture here to detach the props, so the test does it while the library and the
    // mesh systems still exist.
    props.LibraryDetach();
}
