/*
 * Checks how a water item binds by name to its definition in the water library and to that
 * definition's two textures, and what it then hands to the renderer. The fixture copies shipped
 * data into a scoped folder, points g_terrainWaterLibrary at its own library, sets that up and
 * reads one shipped item into a TerrainWater, which it leaves unattached. Tests that need the
 * binding call LibraryAttach themselves. The library's callback count and the texture system's
 * held references then show whether a binding was made and fully undone.
 */
#include "Game/Terrain/TerrainWater.h"

#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

std::string ShippedFile(const std::string& path)
{
    return ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + path);
}

// The shipped water library with its two textures, and Highmoor's water item read into the water.
class TerrainWaterTest : public testing::Test
{
protected:
    TerrainWaterTest()
        : previousLibrary(g_terrainWaterLibrary)
    {
        data.Write("Terrain/Water.terrainLibrary", ShippedFile("Terrain/Water.terrainLibrary"));
        for (const char* texture : {"Texture/Water-h.dds", "Texture/Water-n.dds"})
            data.Write(texture, ShippedFile(texture));
        g_terrainWaterLibrary = &library;
        // Errors are collected into members instead of being asserted here, because the ASSERT
        // macros of GoogleTest cannot be used in a constructor. The first test checks them.
        OutputCapture capture;
        library.Setup();
        setupReports = capture.Errors();
        const std::string item = ShippedFile("World/Highmoor/terrainWater.terrainWater");
        // Keeps the text from the first field on, dropping whatever precedes it, so that it can be
        // compared with what the writer produces. If the item had no waterName, find would give
        // npos and substr would throw.
        itemFields = item.substr(item.find("waterName"));
        readErrors = RoundTrip::Read(RoundTrip::Form::Text, itemFields, water).errors;
    }

    ~TerrainWaterTest() override
    {
        // The water lets go of the library before the library is torn down, and the global is put
        // back last. This also runs after tests that never attached or have already detached, so
        // LibraryDetach has to bear both.
        water.LibraryDetach();
        library.Teardown();
        g_terrainWaterLibrary = previousLibrary;
    }

    // Members are destroyed in reverse order, so the water and the library go before the textures,
    // the data folder and the pools.
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    TerrainLibrary<TerrainWaterDef> library;
    TerrainWater water;
    Strings setupReports;
    Strings readErrors;
    std::string itemFields;

private:
    TerrainLibrary<TerrainWaterDef>* previousLibrary;
};
}

TEST_F(TerrainWaterTest, TheShippedMapNamesTheShippedWaterAndWritesTheNameBack)
{
    EXPECT_EQ(Strings(), setupReports);
    EXPECT_EQ(Strings(), readErrors);
    EXPECT_STREQ("HighmoorPond", water.waterName);
    // A fresh object with just the name set must produce the same text as the shipped item, so a
    // field added to the written form shows up here as a difference.
    TerrainWater written;
    written.waterName = "HighmoorPond";
    EXPECT_EQ(itemFields, RoundTrip::Write(RoundTrip::Form::Text, written));
}

TEST_F(TerrainWaterTest, AttachTakesBothTexturesAndDetachGivesThemBackWithTheName)
{
    OutputCapture capture;
    water.LibraryAttach();
    EXPECT_TRUE(capture.IsClean());
    ASSERT_NE(nullptr, water.GetTerrainWaterDef());
    // Attaching leaves one callback in the library; detaching must take it out again, as the count
    // of 0 further down checks.
    EXPECT_EQ(1, library.GetCallbackCount());
    ASSERT_NE(nullptr, water.GetHeightMapTexture());
    ASSERT_NE(nullptr, water.GetNormalMapTexture());
    EXPECT_STREQ("Water-h", water.GetHeightMapTexture()->GetName());
    EXPECT_STREQ("Water-n", water.GetNormalMapTexture()->GetName());
    EXPECT_EQ(&textures.GetPool(TexturePoolType::Effect), water.GetHeightMapTexture()->GetPool());
    // One reference for the height map and one for the normal map.
    EXPECT_EQ(2, textures.HeldReferences());
    water.PreloadTextures();
    EXPECT_TRUE(FakeTextureSystem::Fake(water.GetNormalMapTexture()).hasResource);

    // The main view's water passes are told the definition and both textures.
    const int placement = 0;
    // The placement is passed on as a pointer, so its address is compared, not its value. 1.25 has
    // an exact binary form, which lets the height be compared with plain equality.
    const MeshRenderParams described = water.DescribeWater(&placement, 1.25f);
    EXPECT_TRUE(described.hasWater);
    EXPECT_EQ(&placement, described.referencePlacement);
    EXPECT_EQ(1.25f, described.clipHeight);
    EXPECT_EQ(water.GetWaterDef(), described.waterDef);
    EXPECT_EQ(water.GetHeightMapTexture(), described.waterHeightMapTexture);
    EXPECT_EQ(water.GetNormalMapTexture(), described.waterNormalMapTexture);
    // Without a placement no water is described, even though the definition and the textures are
    // still bound.
    EXPECT_FALSE(water.DescribeWater(nullptr, 1.25f).hasWater);

    water.LibraryDetach();
    EXPECT_EQ(0, textures.HeldReferences());
    EXPECT_EQ(0, library.GetCallbackCount());
    EXPECT_EQ(nullptr, water.GetTerrainWaterDef());
    EXPECT_EQ(nullptr, water.GetHeightMapTexture());
    // Detaching clears the name too, so the item must be given a name again before another attach
    // can find anything.
    EXPECT_STREQ("", water.waterName);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TerrainWaterTest, ARemovedItemDropsTheDefinitionAndTheTexturesAndNoWaterIsDescribed)
{
    water.LibraryAttach();
    // Capturing starts after the attach, so the single error expected below comes from the
    // removal.
    OutputCapture capture;
    // The water is not called here: the library's change makes it look up its name again, fail,
    // and drop what it held.
    library.RemoveItem(0);
    // Stops the test when there is no error, since the next line reads element 0.
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("Terrain-Water failed to FindItem: HighmoorPond"));
    EXPECT_EQ(nullptr, water.GetTerrainWaterDef());
    EXPECT_EQ(nullptr, water.GetHeightMapTexture());
    EXPECT_EQ(nullptr, water.GetNormalMapTexture());
    EXPECT_EQ(0, textures.HeldReferences());
    const int placement = 0;
    const MeshRenderParams described = water.DescribeWater(&placement, 1.25f);
    EXPECT_FALSE(described.hasWater);
    EXPECT_EQ(nullptr, described.waterDef);
    // The 1.25 passed in does not come through: without a definition the clip height is -1.
    EXPECT_EQ(-1.0f, described.clipHeight);
}

TEST_F(TerrainWaterTest, AMapWithoutWaterBindsNothingQuietly)
{
    // Replaces the name that the fixture read. An empty name means no water, which is not an
    // error, unlike a name that the library lacks.
    water.waterName = "";
    OutputCapture capture;
    water.LibraryAttach();
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(nullptr, water.GetWaterDef());
    EXPECT_EQ(0, textures.HeldReferences());
}
