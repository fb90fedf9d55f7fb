/*
 * Drives the texture system through a fake whose resources have sizes and last-use times set by
 * the test. FindOrLoadTexture reduces a name, shares or adds a texture and counts a reference.
 * CreateResource then enters the texture in its pool, which may evict others on the spot.
 * ReleaseTexture gives one reference back, and DestroyAllTextures reports a file texture that is
 * still held. Further tests check the mip levels skipped by quality group and the debug overlay,
 * recorded as 2D batches.
 */
#include "Core/Render/Texture/TextureSystem.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Group 0 skips no levels at any quality, while group 4 skips one below the highest, as the table
// further down shows.
constexpr TextureQualityGroup kGroup0 = MakeTextureQualityGroup(0);
constexpr TextureQualityGroup kGroup4 = MakeTextureQualityGroup(4);

// Counts lines, not occurrences: a line that contains the text twice counts once.
int CountContaining(const std::vector<std::string>& lines, const std::string& text)
{
    int count = 0;
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            ++count;
    return count;
}

class TextureSystemTest : public ::testing::Test
{
protected:
    TextureSystemTest()
    {
        // The contents are no images. Loading by name only has to find the files, and the fake
        // needs no pixels from them.
        data.Write("Texture/stone.dds", "dds");
        data.Write("Texture/grass.tga", "tga");
    }

    Texture* Load(const char* name, TexturePoolType pool = TexturePoolType::MeshMainView,
                  TextureQualityGroup group = kGroup4, bool useMipMaps = true, bool allowBackgroundLoading = false)
    {
        return system.FindOrLoadTexture(name, "TextureSystemTest", pool, group, useMipMaps, allowBackgroundLoading);
    }

    // A texture of the pool, its resource made at the given time and size.
    FakeTexture& Active(const char* name, float lastUsedTime, uint32_t sizeInBytes,
                        TexturePoolType pool = TexturePoolType::Debug)
    {
        // The file has to exist before the load, or the lookup would report it as missing and
        // spoil the capture.
        data.Write(std::string("Texture/") + name + ".dds", "dds");
        FakeTexture& texture = FakeTextureSystem::Fake(Load(name, pool, kGroup0, false));
        // Time and size must be set before the resource is made, because making it adds the size
        // to the pool's count and can start an eviction at once.
        texture.lastUsedTime = lastUsedTime;
        texture.resourceSizeInBytes = sizeInBytes;
        texture.CreateResource();
        return texture;
    }

    void ReleaseAll()
    {
        // Walks a copy, since the last release of a dynamic texture takes it out of the system's
        // own list.
        for (Texture* texture : std::vector<Texture*>(system.GetTextures()))
            while (texture->RefCount() > 0)
                system.ReleaseTexture(texture);
    }

    // Declared before the system, so the folder outlives it.
    ScopedDataFolder data;
    FakeTextureSystem system;
};

TEST_F(TextureSystemTest, NamesAreReducedToTheFileNameAndSharedWithoutRegardToCase)
{
    OutputCapture capture;
    Texture* stone = Load("stone");
    ASSERT_NE(nullptr, stone);
    EXPECT_STREQ("stone", stone->GetName());
    // The path is built from the data folder's Texture directory, whatever directory the request
    // names.
    EXPECT_EQ(data.Path("Texture/stone.dds"), stone->GetAddress().GetPath());
    // Directory, extension and case are all ignored, so even .tga and .png requests end at the
    // texture already loaded from stone.dds.
    const char* const sameFile[] = {"STONE", "Stone.tga", "Art/Walls/stone.dds", "Art/stone.png"};
    for (const char* name : sameFile)
        EXPECT_EQ(stone, Load(name)) << name;
    // One reference from the first load and one from each of the four names above.
    EXPECT_EQ(5, stone->RefCount());
    EXPECT_EQ(1u, system.GetTextures().size());
    EXPECT_TRUE(capture.IsClean());
    ReleaseAll();
}

TEST_F(TextureSystemTest, TgaIsFoundWhereNoDdsExists)
{
    OutputCapture capture;
    Texture* grass = Load("grass");
    // The request has no extension, and only the .tga of this name exists.
    EXPECT_EQ(data.Path("Texture/grass.tga"), grass->GetAddress().GetPath());
    EXPECT_TRUE(capture.IsClean());
    ReleaseAll();
}

TEST_F(TextureSystemTest, AnEmptyNameGivesNothing)
{
    OutputCapture capture;
    // A directory without a file name and a lone extension both reduce to the empty string, which
    // gives null without any report.
    const char* const empty[] = {"", "Art/", ".dds"};
    for (const char* name : empty)
        EXPECT_EQ(nullptr, Load(name)) << name;
    EXPECT_TRUE(system.GetTextures().empty());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TextureSystemTest, SharingNeedsTheSameGroupAndPoolAndWarnsOfOtherFlags)
{
    OutputCapture capture;
    Texture* stone = Load("stone");
    struct Case
    {
        const char* what;
        TexturePoolType pool;
        TextureQualityGroup group;
        bool useMipMaps;
        bool allowBackgroundLoading;
        bool shared;
        bool warns;
    };
    // The cases run in order against the same first texture. Pool and group are part of what makes
    // a match, so those two add a texture each and three exist at the end. The two flags are not,
    // so those requests get the first texture and a warning.
    const Case cases[] = {
        {"the same request", TexturePoolType::MeshMainView, kGroup4, true, false, true, false},
        {"another pool", TexturePoolType::Effect, kGroup4, true, false, false, false},
        {"another group", TexturePoolType::MeshMainView, MakeTextureQualityGroup(1), true, false, false, false},
        {"without mip maps", TexturePoolType::MeshMainView, kGroup4, false, false, true, true},
        {"loading in the background", TexturePoolType::MeshMainView, kGroup4, true, true, true, true},
    };
    const std::string warning = "*** Warning: Attempting to share a texture with different construction params: " +
                                data.Path("Texture/stone.dds");
    for (const Case& c : cases)
    {
        // Earlier warnings stay in the capture, so only the difference made by this one request is
        // compared.
        const int warningsBefore = CountContaining(capture.Prints(), warning);
        Texture* texture = Load("stone", c.pool, c.group, c.useMipMaps, c.allowBackgroundLoading);
        EXPECT_EQ(c.shared, texture == stone) << c.what;
        EXPECT_EQ(warningsBefore + (c.warns ? 1 : 0), CountContaining(capture.Prints(), warning)) << c.what;
    }
    EXPECT_EQ(3u, system.GetTextures().size());
    EXPECT_TRUE(capture.IsClean());
    ReleaseAll();
}

TEST_F(TextureSystemTest, AMissingFileIsReportedAndStillGivesATexture)
{
    OutputCapture capture;
    Texture* missing = Load("nowhere");
    ASSERT_NE(nullptr, missing);
    // The caller gets a usable pointer even for a missing file. The invalid address is what marks
    // it.
    EXPECT_FALSE(missing->GetAddress().IsValid());
    EXPECT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(1, CountContaining(capture.Errors(), "TextureSystemTest"));
    ReleaseAll();
}

TEST_F(TextureSystemTest, AMissingFileIsToldOnceWhereverItIsAskedForAndWhileMissingFilesAreOnlyLogged)
{
    OutputCapture capture;
    // The stress test's switch: the data system only logs what it does not find.
    data.GetDataSystem().SetLogMissingFiles(true);
    Texture* missing = Load("nowhere");
    EXPECT_EQ(missing, Load("nowhere"));
    // Another pool needs its own texture, so the lookup fails a second time, yet the name has been
    // reported already and adds no second error.
    Texture* inAnotherPool = Load("nowhere", TexturePoolType::Debug, kGroup0);
    EXPECT_NE(missing, inAnotherPool);
    EXPECT_FALSE(inAnotherPool->GetAddress().IsValid());
    // With the data system only logging, this single line must come from the texture system, and
    // it names the first asker.
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{
                  "Texture not found: nowhere (.dds or .tga in the data folder \"Texture\"), referenced from "
                  "TextureSystemTest"});
    EXPECT_TRUE(capture.Asserts().empty());
    data.GetDataSystem().SetLogMissingFiles(false);
    ReleaseAll();
}

TEST_F(TextureSystemTest, OnlyDynamicTexturesDieWithTheirLastReference)
{
    OutputCapture capture;
    Texture* stone = Load("stone");
    // A file texture stays in the list at zero references, so the next load returns the same
    // object.
    system.ReleaseTexture(stone);
    EXPECT_EQ(0, stone->RefCount());
    ASSERT_EQ(1u, system.GetTextures().size());
    EXPECT_EQ(stone, Load("stone"));
    system.ReleaseTexture(stone);

    // A dynamic texture belongs to no pool, and no later request could find it by a file name, so
    // its last release destroys it.
    Texture* dynamic = system.CreateDynamicTexture(8, 8);
    EXPECT_EQ(nullptr, dynamic->GetPool());
    EXPECT_EQ(2u, system.GetTextures().size());
    system.ReleaseTexture(dynamic);
    EXPECT_EQ(1u, system.GetTextures().size());
    EXPECT_EQ(1, system.destroyCount);
    // Releasing null is allowed and does nothing.
    system.ReleaseTexture(nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(TextureSystemTest, StreamAndAddressTexturesHaveTheirFixedSetUp)
{
    OutputCapture capture;
    // A null argument is accepted. Name and type are fixed by the call, and no pool takes the
    // texture.
    Texture* miniMap = system.CreateStreamTexture(nullptr);
    EXPECT_EQ(TextureType::Stream, miniMap->Type());
    EXPECT_STREQ("worldMiniMap.worldMiniMap", miniMap->GetName());
    EXPECT_EQ(nullptr, miniMap->GetPool());

    DataAddress address;
    address.SetFileSystemPath(data.Path("Texture/grass.tga").c_str());
    Texture* downloaded = system.LoadTextureFromAddress(address);
    EXPECT_EQ(TextureType::File, downloaded->Type());
    EXPECT_EQ(&system.GetPool(TexturePoolType::BrushFrontEnd), downloaded->GetPool());
    EXPECT_FALSE(downloaded->UsesMipMaps());
    // Sharing needs an equal group and pool, so getting the same texture shows that the load by
    // address used group 0 and the front-end pool. The absence of mip maps matches as well.
    EXPECT_EQ(downloaded,
              system.FindOrLoadTexture("grass", "x", TexturePoolType::BrushFrontEnd, kGroup0, false, false));
    EXPECT_TRUE(capture.IsClean());
    ReleaseAll();
}

TEST_F(TextureSystemTest, AFileOnDiskBecomesAFrontEndTextureOnlyWhenItReadsAsAnImage)
{
    // A 1 x 1 true-colour image, then bytes that are none.
    const std::string image("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0\x10\x20\x30", 21);
    // The length of 21 is given because the string holds zero bytes: 18 bytes of header, then
    // blue, green and red of the one pixel.
    data.Write("Downloads/Banner.tga", image);
    data.Write("Downloads/Broken.tga", "not an image");
    PoolRegistryScope pools;
    OutputCapture capture;
    Texture* banner = system.FindOrLoadTextureFile(data.Path("Downloads/Banner.tga").c_str());
    ASSERT_NE(banner, nullptr);
    EXPECT_STREQ(banner->GetName(), "Banner");
    EXPECT_EQ(banner->GetPool(), &system.GetPool(TexturePoolType::BrushFrontEnd));
    EXPECT_EQ(banner->RefCount(), 1);
    // Shared by its file name wherever the file lies.
    EXPECT_EQ(system.FindOrLoadTextureFile("elsewhere/Banner.tga"), banner);
    // The second path does not exist, so sharing is decided by the name before the file is opened.
    EXPECT_EQ(banner->RefCount(), 2);
    EXPECT_EQ(system.FindOrLoadTextureFile(""), nullptr);
    EXPECT_EQ(system.FindOrLoadTextureFile(nullptr), nullptr);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);

    // Both failures give null and one error each, and neither leaves a texture behind: only the
    // banner is in the list below.
    EXPECT_EQ(system.FindOrLoadTextureFile(data.Path("Downloads/Broken.tga").c_str()), nullptr);
    EXPECT_EQ(system.FindOrLoadTextureFile(data.Path("Downloads/Gone.tga").c_str()), nullptr);
    ASSERT_EQ(capture.Errors().size(), 2u) << CapturedReportsText(capture);
    EXPECT_EQ(capture.Errors()[0].rfind("Texture file is no image: " + data.Path("Downloads/Broken.tga") + " (", 0), 0u)
        << capture.Errors()[0];
    EXPECT_EQ(capture.Errors()[1], "Failed to OpenFile. File does not exist: " + data.Path("Downloads/Gone.tga"));
    EXPECT_EQ(system.GetTextures().size(), 1u);
    ReleaseAll();
}

TEST_F(TextureSystemTest, APoolOverBudgetEvictsTheLeastRecentlyUsedButNeverTheArrival)
{
    OutputCapture capture;
    // The budget is 1048576 bytes, so the 900000 of the first three textures fit and nothing is
    // evicted or printed.
    TexturePool& pool = system.GetPool(TexturePoolType::Debug); // 1 MB
    FakeTexture& older = Active("a", 1.0f, 400000);
    FakeTexture& newer = Active("b", 5.0f, 400000);
    FakeTexture& oldest = Active("c", 0.5f, 100000);
    EXPECT_EQ(900000u, pool.GetUsedMemoryInBytes());
    EXPECT_FALSE(pool.HasMaxSizeBeenExceeded());
    EXPECT_TRUE(capture.Prints().empty());

    // 300000 more goes over: the oldest two go, the most recent stays.
    FakeTexture& arrival = Active("d", 0.0f, 300000);
    // The arrival brings the count to 1200000. Evicting c, last used at 0.5, leaves 1100000, still
    // too much; evicting a leaves 700000, and eviction stops. The arrival has the earliest time of
    // all, 0.0, but is exempt.
    EXPECT_FALSE(oldest.hasResource);
    EXPECT_FALSE(older.hasResource);
    EXPECT_TRUE(newer.hasResource);
    EXPECT_TRUE(arrival.hasResource);
    EXPECT_EQ(700000u, pool.GetUsedMemoryInBytes());
    EXPECT_EQ((std::vector<Texture*>{&newer, &arrival}), pool.GetActiveTextures());
    // The pool is back at 700000, below its budget, yet the flag stays set: it records that the
    // limit was passed, not that it is passed now.
    EXPECT_TRUE(pool.HasMaxSizeBeenExceeded());
    const std::string warning = "***Warning*** Debug TexturePool MaxPoolSizeInBytes of 1048576 Exceeded";
    EXPECT_EQ(1, CountContaining(capture.Prints(), warning));

    // One texture larger than the whole budget empties the pool and stays.
    FakeTexture& huge = Active("e", 9.0f, 2000000);
    // Nothing that can be evicted brings 2000000 under the budget, so everything else goes and the
    // pool stays over it.
    EXPECT_FALSE(newer.hasResource);
    EXPECT_FALSE(arrival.hasResource);
    EXPECT_TRUE(huge.hasResource);
    EXPECT_EQ(2000000u, pool.GetUsedMemoryInBytes());
    EXPECT_EQ(2, CountContaining(capture.Prints(), warning));

    // While it stays over, each arrival warns again.
    older.CreateResource();
    EXPECT_EQ(3, CountContaining(capture.Prints(), warning));
    EXPECT_TRUE(older.hasResource);
    // The arrival makes 2400000, and the only texture left to evict is the huge one, although it
    // was used last at 9.0. That leaves 400000.
    EXPECT_EQ(400000u, pool.GetUsedMemoryInBytes());
    EXPECT_TRUE(capture.IsClean());
    ReleaseAll();
}

TEST_F(TextureSystemTest, IdleResourcesAreSweptAndAllAreRecreatedInTheirOrder)
{
    OutputCapture capture;
    TexturePool& pool = system.GetPool(TexturePoolType::Font);
    // Each resource is exactly one megabyte, so that the printed total is 2.00.
    FakeTexture& idle = Active("a", 1.0f, 1048576, TexturePoolType::Font);
    FakeTexture& recent = Active("b", 2.5f, 1048576, TexturePoolType::Font);
    // At time 3.0 one texture has been unused for 2.0 and the other for 0.5. Only the first is
    // idle long enough to be released.
    pool.ReleaseUnusedResources(3.0f);
    EXPECT_FALSE(idle.hasResource);
    EXPECT_TRUE(recent.hasResource);

    // Made again, the idle texture joins at the end of the active list, behind the recent one.
    // Recreating must keep that order.
    idle.CreateResource();
    pool.RecreateAllResources();
    EXPECT_EQ(1, CountContaining(capture.Prints(), "TexturePool::RecreateAllResources { Type:Font , UsedMb:2.00 }"));
    EXPECT_EQ((std::vector<Texture*>{&recent, &idle}), pool.GetActiveTextures());
    // Once by Active and once by the recreation. The idle one has the extra creation in between,
    // hence three.
    EXPECT_EQ(2, recent.createCount);
    EXPECT_EQ(3, idle.createCount);

    system.ReleaseAllPoolResources();
    // The amount printed is the one held before the release, not the zero left after it.
    EXPECT_EQ(1, CountContaining(capture.Prints(), "TexturePool::ReleaseAllResources { Type:Font , UsedMb:2.00 }"));
    EXPECT_TRUE(pool.GetActiveTextures().empty());
    EXPECT_EQ(0u, pool.GetUsedMemoryInBytes());
    EXPECT_TRUE(capture.IsClean());
    ReleaseAll();
}

TEST_F(TextureSystemTest, ReleasingMoreThanThePoolHoldsEmptiesItInsteadOfWrappingAround)
{
    OutputCapture capture;
    TexturePool& pool = system.GetPool(TexturePoolType::Debug);
    FakeTexture& texture = Active("a", 1.0f, 100);
    // A wrapped count would stand far over budget and evict every later arrival.
    pool.RemoveActiveTexture(&texture, 500);
    // The pool was told directly, past the texture, so the texture's own flag has to be brought
    // into line by hand.
    texture.hasResource = false;
    EXPECT_EQ(0u, pool.GetUsedMemoryInBytes());
    // The assert is reported and the call still finishes, with the count set to zero instead of
    // 100 - 500.
    EXPECT_EQ((std::vector<std::string>{"sizeInBytes <= usedMemoryInBytes"}), capture.Asserts());
    FakeTexture& next = Active("b", 2.0f, 100);
    EXPECT_TRUE(next.hasResource);
    EXPECT_EQ(100u, pool.GetUsedMemoryInBytes());
    EXPECT_FALSE(pool.HasMaxSizeBeenExceeded());
    ReleaseAll();
}

TEST_F(TextureSystemTest, TeardownReportsTexturesStillHeld)
{
    OutputCapture capture;
    Texture* stone = Load("stone");
    // The resource puts the texture into its pool, so the teardown has to give that memory back as
    // well as drop the texture.
    FakeTextureSystem::Fake(stone).CreateResource();
    system.DestroyAllTextures();
    EXPECT_TRUE(system.GetTextures().empty());
    EXPECT_TRUE(system.liveTextures.empty());
    EXPECT_EQ(0u, system.GetPool(TexturePoolType::MeshMainView).GetUsedMemoryInBytes());
    // The texture is destroyed all the same; the error only names the file whose reference was
    // never returned.
    EXPECT_EQ(1,
              CountContaining(capture.Errors(), "Texture has non-zero refcount : " + data.Path("Texture/stone.dds")));
}

TEST(TextureQualityGroupTest, SkipsFollowTheGroupsSettingAndForm)
{
    struct Case
    {
        int32_t group;
        int32_t skipAtQuality[4]; // at 0, 1, 2, 3
    };
    // Higher quality never skips more levels. Groups 8 and 13 skip one at each quality and groups
    // 0 and 19 skip none. Group 2 runs one quality behind group 1: it reaches one skipped level at
    // 3, where group 1 reaches none.
    const Case cases[] = {
        {0, {0, 0, 0, 0}},  {1, {2, 2, 1, 0}},  {2, {2, 2, 2, 1}},  {4, {1, 1, 1, 0}},
        {5, {1, 1, 1, 0}},  {8, {1, 1, 1, 1}},  {10, {2, 2, 1, 0}}, {11, {2, 2, 2, 1}},
        {13, {1, 1, 1, 1}}, {18, {1, 1, 1, 0}}, {19, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        for (int32_t quality = 0; quality < 4; ++quality)
            EXPECT_EQ(c.skipAtQuality[quality], GetMipLevelsToSkip(MakeTextureQualityGroup(c.group), quality))
                << "group " << c.group << " at quality " << quality;
}

TEST(TextureQualityGroupTest, QualitiesOutsideTheRangeCountAsTheNearestEnd)
{
    // Group 1 skips 2, 2, 1, 0, so -5 is read as quality 0 and gives 2, while 7 is read as 3 and
    // gives 0.
    EXPECT_EQ(2, GetMipLevelsToSkip(MakeTextureQualityGroup(1), -5));
    EXPECT_EQ(0, GetMipLevelsToSkip(MakeTextureQualityGroup(1), 7));
    EXPECT_EQ(1, GetMipLevelsToSkip(MakeTextureQualityGroup(2), 7));
}

TEST(TextureQualityGroupTest, GroupsOutsideTheTableSkipNothing)
{
    OutputCapture capture;
    // 19 is the last group in the table, so 20 is the first one outside it. Such a group asserts
    // but still returns a usable zero.
    EXPECT_EQ(0, GetMipLevelsToSkip(MakeTextureQualityGroup(20), 0));
    EXPECT_EQ(0, GetMipLevelsToSkip(TextureQualityGroup::Invalid, 0));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

TEST(TextureQualityGroupTest, MeshMaterialsMapTheirDiffuseGroupToTheOtherMaps)
{
    OutputCapture capture;
    struct Case
    {
        int32_t diffuse, normalMap, dataMap, matCap;
    };
    // The maps cannot be found by adding a fixed offset. Groups 1, 4 and 15 have the normal map
    // next and the data map after it, but group 7 has them the other way round, 9 and 8. Group 19
    // serves as its own group for each map, and the matcap keeps the diffuse group.
    const Case cases[] = {{1, 2, 3, 1}, {4, 5, 6, 4}, {7, 9, 8, 7}, {15, 16, 17, 15}, {19, 19, 19, 19}};
    for (const Case& c : cases)
    {
        const TextureQualityGroup diffuse = MakeTextureQualityGroup(c.diffuse);
        EXPECT_TRUE(IsMeshDiffuseGroup(diffuse));
        EXPECT_EQ(MakeTextureQualityGroup(c.normalMap), GetNormalMapQualityGroup(diffuse));
        EXPECT_EQ(MakeTextureQualityGroup(c.dataMap), GetDataMapQualityGroup(diffuse));
        EXPECT_EQ(MakeTextureQualityGroup(c.matCap), GetMatCapQualityGroup(diffuse));
    }
    EXPECT_TRUE(capture.IsClean());

    EXPECT_FALSE(IsMeshDiffuseGroup(MakeTextureQualityGroup(2)));
    // Group 2 is itself a normal map group and has no entry of its own. The call asserts twice, on
    // its precondition and on the unhandled case, and falls back to group 0.
    EXPECT_EQ(MakeTextureQualityGroup(0), GetNormalMapQualityGroup(MakeTextureQualityGroup(2)));
    EXPECT_EQ((std::vector<std::string>{"IsMeshDiffuseGroup(e)", "false"}), capture.Asserts());
}

TEST(TextureSystemSettingsTest, TheSystemReadsTheSettingOfEachGroup)
{
    OutputCapture capture;
    FakeTextureSystem system;
    // Group 1 skips nothing only at quality 3, so the unit setting must start at the highest
    // quality.
    EXPECT_EQ(0, system.GetQualityMipLevelsToSkip(MakeTextureQualityGroup(1)));
    // At unit quality 0 group 1 goes to two skipped levels and group 4 to one, as in the table
    // above.
    system.unitTextureQuality.SetValue(0);
    // 9 lies above the range and has to count as 3, without an assert.
    system.effectTextureQuality.SetValue(9);
    EXPECT_EQ(2, system.GetQualityMipLevelsToSkip(MakeTextureQualityGroup(1)));
    EXPECT_EQ(1, system.GetQualityMipLevelsToSkip(MakeTextureQualityGroup(4)));
    EXPECT_EQ(0, system.GetQualityMipLevelsToSkip(MakeTextureQualityGroup(7)));
    EXPECT_EQ(0, system.GetQualityMipLevelsToSkip(MakeTextureQualityGroup(15)));
    EXPECT_TRUE(capture.IsClean());
}
}

namespace
{
// The pool overlay drawn in the shipped debug font into a recording 2D batch.
class TextureSystemRenderDebugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary folder holds neither the debug font nor the glow texture, so its provider
        // is closed and the shipped folder is opened in its place.
        data.GetDataSystem().TeardownProvider();
        data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
        // RenderDebug takes no arguments. It draws through these two globals, so they must be set
        // before it is called.
        g_prim2D = &prim;
        g_fontSystem = &fonts;
    }

    void TearDown() override
    {
        // The test without the font never sets the font system up, so there is nothing to tear
        // down then.
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        g_prim2D = nullptr;
    }

    // The batches of the texts of a pool's row: backing, text, backing, text.
    std::vector<size_t> RowBatches(TexturePoolType type) const
    {
        // Each pool draws four batches in the order of the enum, so the pool with value 2 owns
        // batches 8 to 11.
        const size_t first = 4 * static_cast<size_t>(type);
        return {first, first + 1, first + 2, first + 3};
    }

    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem system;
    RecordingPrim2D prim;
    FontSystem fonts;
};

TEST_F(TextureSystemRenderDebugTest, EachPoolGetsARowOfTwoTextsOverFaintBackingsRedOnceOverBudget)
{
    fonts.Setup();
    FakeTexture& big = FakeTextureSystem::Fake(
        system.FindOrLoadTexture("glow", "test", TexturePoolType::Debug, kGroup0, false, false));
    // One byte over is enough. A pool does not evict its own arrival, so the texture stays and
    // keeps the Debug pool over its budget.
    big.resourceSizeInBytes = GetTexturePoolBudgetInBytes(TexturePoolType::Debug) + 1;
    big.CreateResource();
    // Drops whatever the set-up reported, so that the check at the end covers the drawing alone.
    output.Clear();

    system.RenderDebug();
    ASSERT_EQ(prim.batches.size(), static_cast<size_t>(4 * kTexturePoolTypeCount));
    Font& debug = *fonts.DebugFont();
    const int32_t rowHeight = static_cast<int32_t>(debug.GetLineHeight(1.0f));
    // Pins the row height that the positions below are built from: row 3, for example, spans y
    // from 30 to 40.
    ASSERT_EQ(rowHeight, 10);
    for (int32_t p = 0; p < kTexturePoolTypeCount; ++p)
    {
        const TexturePoolType type = static_cast<TexturePoolType>(p);
        SCOPED_TRACE(ToString(type));
        const std::vector<size_t> row = RowBatches(type);
        const std::string name = std::string("TexturePool: ") + ToString(type);
        // Red is full in both text colours, so it is green that tells them apart: 0 for the pool
        // over budget, 1 for the others.
        const float expectedGreen = type == TexturePoolType::Debug ? 0.0f : 1.0f;
        for (size_t t = 0; t < 2; ++t)
        {
            // Text 0 is the name with its backing in the row's first two batches. Text 1 is the
            // counts, in the last two.
            const auto& backing = prim.batches[row[2 * t]];
            const auto& text = prim.batches[row[2 * t + 1]];
            EXPECT_EQ(prim.batchShaders[row[2 * t]], ShaderId::Prim2DBrushStateNormal);
            EXPECT_EQ(prim.batchShaders[row[2 * t + 1]], ShaderId::Font);
            ASSERT_EQ(backing.size(), 1u);
            // Rows one line apart from the top left; the counts 175 pixels to the right.
            EXPECT_EQ(backing[0].corners[0], Point(t == 0 ? 0 : 175, p * rowHeight));
            EXPECT_EQ(backing[0].corners[2].y, (p + 1) * rowHeight);
            EXPECT_EQ(backing[0].color.a, 0.2f);
            // The three colour channels sum to zero, so the backing is black and only its alpha of
            // 0.2 makes it faint.
            EXPECT_EQ(backing[0].color.r + backing[0].color.g + backing[0].color.b, 0.0f);
            // The first glyph is read next, so an empty batch has to stop the test here.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text[0].color.r, 1.0f);
            EXPECT_EQ(text[0].color.g, expectedGreen);
            // Every glyph of the text is inside its backing.
            for (const Prim2DFillArea& glyph : text)
                EXPECT_LE(glyph.corners[2].x - 1, backing[0].corners[2].x);
        }
        // One quad a character; the backing as wide as the text.
        EXPECT_EQ(prim.batches[row[1]].size(), name.size());
        // The measured width is a float and is cut to whole pixels, as the corners of the backing
        // are integers.
        EXPECT_EQ(prim.batches[row[0]][0].corners[2].x,
                  static_cast<int32_t>(debug.MeasureTextWidth(name.c_str(), 1.0f)));
    }
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? output.Asserts()[0] : output.Errors()[0]);
    big.ReleaseResource();
    system.ReleaseTexture(&big);
}

TEST_F(TextureSystemRenderDebugTest, WithoutTheDebugFontNothingIsDrawnAndTheAbsenceIsReported)
{
    // The fonts were not set up, so there is no debug font. The draw asserts once and leaves
    // before any batch, backings included.
    system.RenderDebug();
    EXPECT_TRUE(prim.batches.empty());
    ASSERT_EQ(output.Asserts().size(), 1u);
    EXPECT_EQ(output.Asserts()[0], "debugFont != NULL");
}
} // namespace
