/*
 * Exercises the terrain splat texture on a live GL device, from an empty one through loading,
 * painting and saving to a shipped world. The fixture writes a flat terrain of 16 by 16 tiles into
 * its own data folder, loads the surface from it and builds the renderer whose splat texture the
 * tests drive, either through the renderer or directly. The same weights are checked in two
 * places: the float texels held in memory for editing, and the 8 bit pixels read back from the
 * device. Painting changes the first, and a commit carries it to the second.
 */
#include "CorePlatform/OpenGl/GlTerrainSplatTexture.h"

#include "CorePlatform/OpenGl/GlTerrainRenderer.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/Terrain/TerrainPackageItem.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/FenWorldPackage.h"
#include "Support/HeightGridBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <epoxy/gl.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Texel indices below are row * kSide + column. The side is 1024, as the log line expected in the
// first test shows.
constexpr int32_t kSide = GlTerrainTexture::kTextureSize;

class GlTerrainSplatTextureTest : public testing::Test
{
protected:
    GlTerrainSplatTextureTest()
    {
        data.Write("World/Fen/terrainSurface.terrainSurface", "TXT\r\nversionNumber 0\r\ntileCounts 16, 16\r\n");
        // 16 tiles need 17 height points along each side, and zeros make the ground flat.
        data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", HeightGridBytes(std::vector<uint16_t>(17 * 17)));
        const WorldPackage dataPackage("Fen");
        surface.LoadProperties(dataPackage);
        // The tile counts come from the properties, so LoadProperties has to run first.
        surface.LoadHeightGrid(surface.GetTileCounts(), dataPackage);
    }

    // The destructor body runs before any member is destroyed, so the texture is released while
    // the device and the renderer still exist.
    ~GlTerrainSplatTextureTest() override { splat().Release(); }

    GlTerrainSplatTexture& splat() { return renderer.GetSplatTexture(); }

    // Level 0 of the texture as A8R8G8B8 values, top row first.
    std::vector<uint32_t> ReadTexture()
    {
        // glGetTexImage writes the whole level without knowing the size of the buffer, so all
        // kSide * kSide pixels must be allocated beforehand.
        std::vector<uint32_t> pixels(size_t(kSide) * kSide);
        glBindTexture(GL_TEXTURE_2D, splat().GetDeviceTexture()->name);
        // This format and type pack a pixel into one 32 bit value with alpha in the top byte and
        // blue in the lowest, whatever the byte order of the machine. Pure red with no alpha
        // therefore reads as 0x00FF0000.
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return pixels;
    }

    std::string WriteSplat(const std::string& bytes)
    {
        return data.Write("World/Fen/terrainSplat.terrainSplat", bytes);
    }

    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedGlDevice scoped;
    TerrainSurface surface;
    TerrainMaterials materials;
    // The renderer is given the device, surface and materials declared above it. Members are built
    // in declaration order and destroyed in reverse, so it must stay below them.
    GlTerrainRenderer renderer{scoped.GetGl(), surface, nullptr, materials};
    WorldPackage package{WorldPackageSource::LocalPath, data.Path("World/Fen").c_str()};
};
}

TEST_F(GlTerrainSplatTextureTest, AnEmptyTextureWeighsNothingOnTheDeviceAndInItsTexels)
{
    ASSERT_TRUE(scoped.IsCreated());
    OutputCapture capture;
    renderer.CreateEmptySplatTexture();
    ASSERT_TRUE(splat().HasTexture());
    ASSERT_TRUE(splat().HasEditableCopy());
    EXPECT_EQ(ReadTexture(), std::vector<uint32_t>(size_t(kSide) * kSide, 0u));
    // One inner texel, row 7 and column 5, stands for the float copy; the device image is compared
    // in full above.
    const Color& texel = splat().GetTexels()[kSide * 7 + 5];
    EXPECT_EQ(texel.r + texel.g + texel.b + texel.a, 0.0f);
    EXPECT_TRUE(HasCapturedPrint(capture, "D3D9Terrain: Creating 1024 x 1024 Splat Texture. (Empty)"));
    EXPECT_TRUE(HasCapturedPrint(capture, "D3D9Terrain: Editable Texture rebuilt"));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(GlTerrainSplatTextureTest, AFileOfAnotherSizeIsStretchedBilinearlyWithItsFirstRowAlongTheFarEdge)
{
    ASSERT_TRUE(scoped.IsCreated());
    // Top row red weight 1, bottom row 0, left to right the same.
    WriteSplat(TextureFileBytes::AsString(
        TextureFileBytes::DdsOfPixels(RenderFormat::A8R8G8B8, 2, 2, {0x00FF0000, 0x00FF0000, 0x00000000, 0x00000000})));
    OutputCapture capture;
    // Switched on before the load so that loading also fills the float copy read below. The cut
    // file test never does this, and there a whole file leaves no such copy.
    renderer.SetEditable(true);
    renderer.LoadSplatTexture(TerrainPackageItem(package));
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
    ASSERT_TRUE(splat().HasEditableCopy());
    EXPECT_EQ(std::string(splat().GetFileName()), data.Path("World/Fen/terrainSplat.terrainSplat"));
    // Row 0 holds the file's top row and the last row its bottom one. Row 512 of 1024 is within
    // about a thousandth of midway between the two, so its red is not exactly 0.5 and gets a wider
    // tolerance than the ends.
    const DynamicGrid<Color>& texels = splat().GetTexels();
    EXPECT_NEAR(texels[0].r, 1.0f, 1e-6f);
    EXPECT_NEAR(texels[kSide * (kSide - 1)].r, 0.0f, 1e-6f);
    // Half way down the weights blend.
    EXPECT_NEAR(texels[kSide * (kSide / 2) + 3].r, 0.5f, 0.01f);
    EXPECT_EQ(ReadTexture()[0], 0x00FF0000u);
    EXPECT_TRUE(HasCapturedPrint(capture, "D3D9Terrain: Editable Weights initialized from texture."));
}

TEST_F(GlTerrainSplatTextureTest, AFileCutAtAnyLengthIsReportedWithItsPathAndLeavesNoTexture)
{
    ASSERT_TRUE(scoped.IsCreated());
    const std::string whole = TextureFileBytes::AsString(
        TextureFileBytes::DdsOfPixels(RenderFormat::A8R8G8B8, 4, 4, std::vector<uint32_t>(16, 0x80FF0000)));
    // Starts with an empty file and ends one byte short of the whole, so the cuts fall in the
    // header as well as in the pixels.
    for (size_t length = 0; length < whole.size(); ++length)
    {
        const std::string path = WriteSplat(whole.substr(0, length));
        // A new capture for each length keeps the count below at exactly one error per load.
        OutputCapture capture;
        splat().LoadFromFile(path.c_str());
        SCOPED_TRACE(length);
        EXPECT_FALSE(splat().HasTexture());
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find(path), std::string::npos);
    }
    // This capture lasts to the end of the test: it must be clean after the good load and then
    // collects the errors of the two bad ones.
    OutputCapture capture;
    EXPECT_TRUE(splat().LoadFromFile(WriteSplat(whole).c_str()));
    EXPECT_TRUE(splat().HasTexture());
    EXPECT_FALSE(splat().HasEditableCopy());
    EXPECT_TRUE(capture.IsClean());

    // Neither is a file of blocks, nor one that is not there.
    splat().Release();
    // Because the texture was released just before, the HasTexture check below speaks for these
    // two loads and not for the good one.
    EXPECT_FALSE(splat().LoadFromFile(
        WriteSplat(TextureFileBytes::AsString(TextureFileBytes::DdsWithMarkedLevels(RenderFormat::DXT1, 4, 4, 1)))
            .c_str()));
    EXPECT_FALSE(splat().LoadFromFile(data.Path("World/Fen/missing").c_str()));
    EXPECT_FALSE(splat().HasTexture());
    ASSERT_GE(capture.Errors().size(), 2u);
    EXPECT_NE(capture.Errors().back().find(data.Path("World/Fen/missing")), std::string::npos);
}

TEST_F(GlTerrainSplatTextureTest, PaintedWeightsAreSavedIntoALocalPackageAndReadBack)
{
    ASSERT_TRUE(scoped.IsCreated());
    renderer.SetEditable(true);
    renderer.CreateEmptySplatTexture();
    ASSERT_TRUE(splat().HasEditableCopy());
    // A brush that is not finite paints nothing.
    renderer.PaintSplat(Vector3(8.0f, 0.0f, 8.0f), std::numeric_limits<float>::infinity(), 0.0f, 1.0f, 3);
    renderer.PaintSplat(Vector3(std::nanf(""), 0.0f, 8.0f), 2.0f, 0.0f, 1.0f, 3);
    // Both brushes above would touch or surround this middle texel if they were accepted.
    EXPECT_EQ(splat().GetTexels()[kSide * (kSide / 2) + kSide / 2].b, 0.0f);
    // Position (8, 8) is the middle of 16 tiles and so texel (512, 512) of 1024. Index 3 lands in
    // the blue channel.
    renderer.PaintSplat(Vector3(8.0f, 0.0f, 8.0f), 2.0f, 0.0f, 1.0f, 3);
    EXPECT_EQ(splat().GetTexels()[kSide * (kSide / 2) + kSide / 2].b, 1.0f);
    // The texture changes at the commit only.
    EXPECT_EQ(ReadTexture()[size_t(kSide) * (kSide / 2) + kSide / 2], 0u);
    // The commit turns the float blue of 1 into 0xFF; the other channels, alpha included, remain
    // 0.
    renderer.CommitSplatEdits();
    EXPECT_EQ(ReadTexture()[size_t(kSide) * (kSide / 2) + kSide / 2], 0x000000FFu);

    // The file is empty before the save, so the size measured below is entirely what the save
    // wrote.
    WriteSplat("");
    renderer.SaveSplatTexture(TerrainPackageItem(package));
    const std::string saved = ReadWholeFile(data.Path("World/Fen/terrainSplat.terrainSplat"));
    // A 128 byte DDS header and 1024 * 1024 pixels of 4 bytes, 4194432 bytes in all, which leaves
    // no room for smaller mip levels.
    EXPECT_EQ(saved.size(), 128u + size_t(kSide) * kSide * 4);
    // Dropping the texture first means the weights checked below can only have come from the file.
    splat().Release();
    OutputCapture capture;
    renderer.LoadSplatTexture(TerrainPackageItem(package));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(splat().GetTexels()[kSide * (kSide / 2) + kSide / 2].b, 1.0f);
    EXPECT_EQ(splat().GetTexels()[0].b, 0.0f);
}

TEST_F(GlTerrainSplatTextureTest, HighmoorsMaterialsAndSplatLoadWithoutAReport)
{
    ASSERT_TRUE(scoped.IsCreated());
    const std::string folder = std::string(TestPaths::DataDir()) + "/World/Highmoor";
    const WorldPackage highmoor(WorldPackageSource::LocalPath, folder.c_str());
    TerrainLibrary<TerrainMaterialDef> library;
    // LibraryAttach takes no library as an argument, so the global has to point at the local one
    // before it is called.
    const ScopedGlobal<TerrainLibrary<TerrainMaterialDef>> terrainMaterialLibraryGlobal(g_terrainMaterialLibrary,
                                                                                        &library);
    data.Write("Terrain/Material.terrainLibrary",
               ReadWholeFile(std::string(TestPaths::DataDir()) + "/Terrain/Material.terrainLibrary"));
    OutputCapture capture;
    library.Setup();
    EXPECT_EQ(library.GetItemCount(), TerrainMaterials::kMaterialCount);
    Archive* archive = highmoor.CreateArchiveToRead(TerrainMaterials::kItemName, 0);
    ASSERT_NE(archive, nullptr);
    materials.Read(*archive);
    g_dataSystem->CloseDefinitionArchive(archive);
    // Needs both the library's items and the material names read from the archive, and fills in
    // the materialDef pointers checked next.
    materials.LibraryAttach();
    for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
        EXPECT_NE(materials.materials[i].materialDef, nullptr) << i;
    EXPECT_STREQ(materials.materials[3].materialName, "path");
    renderer.LoadSplatTexture(TerrainPackageItem(highmoor));
    EXPECT_TRUE(splat().HasTexture());
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
    // The materials let go of their definitions before the library that holds them is torn down.
    materials.LibraryDetach();
    library.Teardown();
}
