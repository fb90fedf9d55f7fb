/*
 * Follows textures of the GL texture system from file, stream or pixel writes to the screen. Most
 * tests write a small image into the fixture's data folder, ask the system for it by name and draw
 * it over the whole back buffer, then compare sampled colours, sizes and pool memory. Asking for a
 * texture only creates the object; the file is read when its device texture or size is first
 * needed, which is also when it joins its pool. The captured output shared by the fixture shows
 * which problems were reported and how often.
 */
#include "CorePlatform/OpenGl/GlTexture.h"

#include "Core/Render/Color.h"
#include "Core/Render/Texture/DynamicTextureResetCallback.h"
#include "Core/Render/Texture/TextureRegistry.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/GlTestQuadProgram.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{
using namespace TextureFileBytes;

// Colours are written as 0xAARRGGBB with full alpha.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kYellow = 0xFFFFFF00;

// The colour at the centre of each quarter of the image: top-left, top-right, bottom-left,
// bottom-right.
std::vector<uint32_t> Quarters(const RenderedImage& image)
{
    // In a 64 by 48 image the samples are at (16, 12), (48, 12), (16, 36) and (48, 36). With a 2
    // by 2 texture stretched over the image, each falls well inside one texel, away from the
    // borders.
    const int32_t w = image.size.width;
    const int32_t h = image.size.height;
    return {image.RgbAt(w / 4, h / 4), image.RgbAt(3 * w / 4, h / 4), image.RgbAt(w / 4, 3 * h / 4),
            image.RgbAt(3 * w / 4, 3 * h / 4)};
}

// Splits the packed value into floats from 0 to 1, so 0xFFFF0000 becomes red 1, green 0, blue 0,
// alpha 1.
Color FromArgb(uint32_t argb)
{
    return Color(float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f,
                 float(argb >> 24) / 255.0f);
}

// Images read back are compared without alpha, so expected values lose theirs: 0xFFFF0000 becomes
// 0x00FF0000.
uint32_t Rgb(uint32_t argb)
{
    return argb & 0x00FFFFFF;
}

// Refills a 2 by 2 texture with the four colours and counts its calls. The test calls it directly
// for the first fill, and the texture system calls it after a device loss.
class CountingResetCallback : public DynamicTextureResetCallback
{
public:
    void OnDynamicTextureReset(Texture* texture) override
    {
        ++callCount;
        const uint32_t pixels[4] = {kRed, kGreen, kBlue, kYellow};
        // Pixel writes belong between a lock and its unlock; the new content is drawn only after
        // the unlock.
        texture->LockDynamic();
        texture->SetDynamicPixels(2, 2, pixels, sizeof(pixels));
        texture->UnlockDynamic();
    }
    int32_t callCount = 0;
};

class GlTextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing is
        // drawn without a device. The program is held by pointer because it can be built only once
        // the device is known to exist.
        ASSERT_TRUE(scoped.IsCreated());
        program = std::make_unique<GlTestQuadProgram>();
        system.Setup();
    }

    void TearDown() override
    {
        // Textures and program hold device objects, so they go here, while the device member is
        // still alive.
        system.DestroyAllTextures();
        program.reset();
    }

    Texture* Load(const char* name, bool useMipMaps, TextureQualityGroup group = MakeTextureQualityGroup(0))
    {
        // The name carries neither folder nor extension: "panel" finds Texture/panel.tga, and a
        // .dds file is found the same way.
        return system.FindOrLoadTexture(name, "GlTextureTest", TexturePoolType::MeshMainView, group, useMipMaps, false);
    }

    // One frame with the texture drawn over the whole back buffer, read back.
    RenderedImage DrawFrame(Texture* texture)
    {
        return scoped.DrawFrame([&] {
            int32_t width = 0;
            int32_t height = 0;
            scoped.Device().GetBackBufferSize(width, height);
            // Asking for the device texture is what loads the file, so the load happens inside the
            // frame when the texture was not used before. A missing texture is drawn with name 0,
            // GL's own value for none.
            DeviceTexture* deviceTexture = texture != nullptr ? texture->GetDeviceTexture() : nullptr;
            const uint32_t name = deviceTexture != nullptr ? static_cast<GlDeviceTexture*>(deviceTexture)->name : 0;
            program->DrawQuad(width, height, 0.0f, 0.0f, float(width), float(height), 0xFFFFFFFF, name);
        });
    }

    GlTexture& AsGl(Texture* texture) { return *static_cast<GlTexture*>(texture); }

    // Declared first, so the capture already runs while the other members are built and outlasts
    // them when they are destroyed.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedGlDevice scoped;
    GlTextureSystem system{scoped.GetGl()};
    std::unique_ptr<GlTestQuadProgram> program;
};

TEST_F(GlTextureTest, ATextureNeverUsedNeverLoadsAndJoinsItsPoolOnFirstUse)
{
    data.Write("Texture/panel.tga", Tga(16, 8, 24, false, false, std::vector<uint32_t>(128, kGreen)));
    Texture* texture = Load("panel", false);
    ASSERT_NE(texture, nullptr);
    const TexturePool& pool = system.GetPool(TexturePoolType::MeshMainView);
    // Up to here the texture has only been asked for by name, so it has no levels and no place in
    // the pool.
    EXPECT_TRUE(pool.GetActiveTextures().empty());
    EXPECT_EQ(texture->GetLevelCount(), 0);
    EXPECT_FALSE(texture->HasMipMaps());

    ASSERT_NE(texture->GetDeviceTexture(), nullptr);
    ASSERT_EQ(pool.GetActiveTextures().size(), 1u);
    // 16 * 8 * 4 = 512 bytes, although the file stores 3 bytes per pixel: the pixels are widened
    // to 32 bits, as the format name below also tells.
    EXPECT_EQ(pool.GetUsedMemoryInBytes(), 16u * 8u * 4u);
    int32_t width = 0;
    int32_t height = 0;
    texture->GetResourceSize(false, width, height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 8);
    EXPECT_EQ(texture->GetBitsPerPixel(), 32);
    EXPECT_STREQ(texture->GetFormatName(), "X8R8G8B8");
    EXPECT_EQ(Quarters(DrawFrame(texture)), std::vector<uint32_t>(4, Rgb(kGreen)));

    // Gives up the device side and the place in the pool. The texture object itself stays valid
    // until ReleaseTexture.
    texture->ReleaseResource();
    EXPECT_TRUE(pool.GetActiveTextures().empty());
    EXPECT_EQ(pool.GetUsedMemoryInBytes(), 0u);
    system.ReleaseTexture(texture);
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors().front());
}

TEST_F(GlTextureTest, ATexturedQuadShowsItsFourTexelsFromEveryKindOfFile)
{
    // Top row red, green; bottom row blue, yellow; as the file gives them.
    const std::vector<uint32_t> texels = {kRed, kGreen, kBlue, kYellow};
    data.Write("Texture/tga24.tga", Tga(2, 2, 24, false, false, texels));
    data.Write("Texture/tga32.tga", Tga(2, 2, 32, true, true, texels));
    data.Write("Texture/argb.dds", DdsOfPixels(RenderFormat::A8R8G8B8, 2, 2, texels));
    data.Write("Texture/xrgb.dds", DdsOfPixels(RenderFormat::X8R8G8B8, 2, 2, texels));
    const std::vector<uint32_t> expected = {Rgb(kRed), Rgb(kGreen), Rgb(kBlue), Rgb(kYellow)};
    for (const char* name : {"tga24", "tga32", "argb", "xrgb"})
    {
        Texture* texture = Load(name, false);
        EXPECT_EQ(Quarters(DrawFrame(texture)), expected) << name;
        system.ReleaseTexture(texture);
    }

    // One DXT block of pure red: both end colours red, every index 0.
    std::vector<uint8_t> dxt1 = DdsHeader(RenderFormat::DXT1, 4, 4, 0);
    // The end colours are little endian 5:6:5 values, so the bytes 00 F8 make 0xF800, full red.
    // The four zero bytes after them are the indices of the 16 pixels.
    dxt1.insert(dxt1.end(), {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0});
    data.Write("Texture/dxt1.dds", dxt1);
    std::vector<uint8_t> dxt5 = DdsHeader(RenderFormat::DXT5, 4, 4, 0);
    // A DXT5 block starts with 8 bytes of alpha, here both ends 0xFF and every index 0, thus
    // opaque. The colour part follows as in DXT1, with 0x001F for full blue.
    dxt5.insert(dxt5.end(), {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0x1F, 0x00, 0x1F, 0x00, 0, 0, 0, 0});
    data.Write("Texture/dxt5.dds", dxt5);
    for (const auto& [name, colour] : {std::pair<const char*, uint32_t>{"dxt1", kRed}, {"dxt5", kBlue}})
    {
        Texture* texture = Load(name, false);
        EXPECT_EQ(Quarters(DrawFrame(texture)), std::vector<uint32_t>(4, Rgb(colour))) << name;
        // A block covers 16 pixels: 8 bytes give 4 bits per pixel in DXT1, 16 bytes give 8 in
        // DXT5. The std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(texture->GetBitsPerPixel(), name == std::string("dxt1") ? 4 : 8);
        system.ReleaseTexture(texture);
    }
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors().front());
}

TEST_F(GlTextureTest, MipLevelsFollowTheSkipTheRegistryAndTheFileKind)
{
    TextureRegistry registry;
    // The registry is a local, so the old pointer must be put back before the test returns. The
    // checks in between do not end the test early, so the line that restores it is reached.
    TextureRegistry* previousRegistry = g_textureRegistry;
    g_textureRegistry = &registry;
    TextureRegistryInfo capped;
    // The entry is named Rock-c, but the file loaded below is Rock-n. It still keeps all five
    // levels, so the limit of 0 skipped levels reaches it through the related name.
    capped.textureName = "Rock-c";
    capped.maxMipLevelsToSkip = 0;
    registry.AddInfo(capped);

    data.Write("Texture/chain.dds", DdsWithMarkedLevels(RenderFormat::DXT1, 16, 16, 5));
    data.Write("Texture/Rock-n.dds", DdsWithMarkedLevels(RenderFormat::DXT1, 16, 16, 5));
    data.Write("Texture/single.dds", DdsWithMarkedLevels(RenderFormat::DXT1, 16, 16, 0));
    data.Write("Texture/picture.tga", Tga(16, 4, 32, false, true, std::vector<uint32_t>(64, kBlue)));
    // Group 1 at quality 1 skips two levels.
    system.unitTextureQuality.SetValue(1);
    const TextureQualityGroup group = MakeTextureQualityGroup(1);
    // Two skipped levels turn the 16 wide chain into 4, 2 and 1. Memory is counted at half a byte
    // per pixel without rounding up to whole blocks, so these take 8, 2 and 0 bytes. The single
    // level file has nothing to skip to. The TGA gets its smaller levels made from the picture and
    // is not skipped either: 16x4, 8x2, 4x1, 2x1 and 1x1 take 256 + 64 + 16 + 8 + 4 = 348 bytes.
    const struct
    {
        const char* name;
        bool useMipMaps;
        int32_t width, levelCount;
        uint32_t memory;
    } cases[] = {
        {"chain", true, 4, 3, 8 + 2 + 0},
        {"chain", false, 16, 1, 128},
        {"Rock-n", true, 16, 5, 128 + 32 + 8 + 2 + 0},
        {"single", true, 16, 1, 128},
        {"picture", true, 16, 5, 16 * 4 * 4 + 8 * 2 * 4 + 4 * 1 * 4 + 2 * 4 + 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + (c.useMipMaps ? " with mip maps" : " without"));
        Texture* texture = c.useMipMaps ? Load(c.name, true, group) : Load(c.name, false, MakeTextureQualityGroup(0));
        int32_t width = 0;
        int32_t height = 0;
        // Nothing has used the texture yet, so this call makes it load. It must come before the
        // level count, which is 0 until then.
        texture->GetResourceSize(true, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(texture->GetLevelCount(), c.levelCount);
        EXPECT_EQ(AsGl(texture).GetMemorySize(), c.memory);
        texture->ReleaseResource();
        system.ReleaseTexture(texture);
    }
    g_textureRegistry = previousRegistry;
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors().front())
                                  << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(GlTextureTest, ADynamicTextureKeepsItsPixelOrderAndIsRefilledOnceAfterALoss)
{
    Texture* texture = system.CreateDynamicTexture(2, 2);
    ASSERT_NE(texture, nullptr);
    CountingResetCallback callback;
    texture->SetDynamicTextureResetCallback(&callback);
    // Fills the texture for the first time and brings the call count to 1.
    callback.OnDynamicTextureReset(texture);
    const std::vector<uint32_t> expected = {Rgb(kRed), Rgb(kGreen), Rgb(kBlue), Rgb(kYellow)};
    EXPECT_EQ(Quarters(DrawFrame(texture)), expected);

    Gl& gl = scoped.GetGl();
    gl.ForcePresentFailure();
    // The present at the end of this frame fails and marks the device as lost.
    scoped.Device().Render(false);
    ASSERT_TRUE(gl.IsLost());
    // The frame after the failure resets the device.
    scoped.Device().Render(false);
    ASSERT_FALSE(gl.IsLost());
    // One direct call at the start and exactly one after the reset.
    EXPECT_EQ(callback.callCount, 2);
    EXPECT_EQ(Quarters(DrawFrame(texture)), expected);

    // Filling and single pixels go through the same copy.
    texture->LockDynamic();
    texture->FillDynamic(FromArgb(kBlue));
    // Column 1, row 1 is the bottom right texel, so only the last quarter turns red.
    texture->SetDynamicPixel(FromArgb(kRed), 1, 1);
    texture->UnlockDynamic();
    EXPECT_EQ(Quarters(DrawFrame(texture)), (std::vector<uint32_t>{Rgb(kBlue), Rgb(kBlue), Rgb(kBlue), Rgb(kRed)}));
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());

    // Writes off the texture are reported and change nothing.
    texture->LockDynamic();
    // Valid columns are 0 and 1, so column 2 is just past the edge. This comes after the IsClean
    // check because it adds an assert to the same capture.
    texture->SetDynamicPixel(FromArgb(kGreen), 2, 0);
    texture->UnlockDynamic();
    EXPECT_EQ(output.Asserts().size(), 1u);
    system.ReleaseTexture(texture);
}

TEST_F(GlTextureTest, ABrokenFileIsReportedOnceOverManyFramesAndTriedAgainOnRecreation)
{
    std::vector<uint8_t> badHeader = DdsWithMarkedLevels(RenderFormat::DXT1, 8, 8, 0);
    // Byte 84 of a DDS file is the first letter of its four letter format code, so DXT1 now reads
    // QXT1.
    badHeader[84] = 'Q';
    data.Write("Texture/badheader.dds", badHeader);
    std::vector<uint8_t> cut = DdsWithMarkedLevels(RenderFormat::DXT5, 16, 16, 5);
    // Only the last byte of the smallest level is missing; the header is intact.
    cut.resize(cut.size() - 1);
    data.Write("Texture/cut.dds", cut);
    Texture* badHeaderTexture = Load("badheader", false);
    Texture* cutTexture = Load("cut", true);
    // Each texture is asked for five times, yet the count below is two errors and not ten, because
    // a failed load is remembered.
    for (int frame = 0; frame < 5; ++frame)
    {
        EXPECT_EQ(badHeaderTexture->GetDeviceTexture(), nullptr);
        EXPECT_EQ(cutTexture->GetDeviceTexture(), nullptr);
    }
    ASSERT_EQ(output.Errors().size(), 2u);
    EXPECT_EQ(output.Errors()[0], "Texture Image Format is invalid: " + data.Path("Texture/badheader.dds"));
    EXPECT_EQ(output.Errors()[1],
              "Failed to create texture: " + data.Path("Texture/cut.dds") + " (DDS file cut short of its levels)");
    EXPECT_TRUE(system.GetPool(TexturePoolType::MeshMainView).GetActiveTextures().empty());

    // Recreation clears the memory of the failure. Only the cut texture is asked for again
    // afterwards, and the total rises from two to three.
    system.GetPool(TexturePoolType::MeshMainView).RecreateAllResources();
    EXPECT_EQ(cutTexture->GetDeviceTexture(), nullptr);
    EXPECT_EQ(output.Errors().size(), 3u);
    system.ReleaseTexture(badHeaderTexture);
    system.ReleaseTexture(cutTexture);
}

TEST_F(GlTextureTest, AStreamTextureCachesItsBytesAndTheLoaderNoticeIsLogged)
{
    // SetUp has already set the system up with the loader off. The notice is printed during Setup,
    // so the system has to go through it again after the switch is changed.
    system.Teardown();
    system.isBackgroundLoaderEnabled.SetValue(true);
    output.Clear();
    system.Setup();
    const std::vector<std::string> lines = output.PrintedLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "***********************");
    EXPECT_EQ(lines[lines.size() - 2],
              "Background Loading of textures requested but not available. Under construction...");
    EXPECT_EQ(lines[lines.size() - 1], "***********************");

    data.Write("Texture/map.tga", Tga(2, 2, 24, true, false, {kRed, kGreen, kBlue, kYellow}));
    Stream* stream = data.GetDataSystem().OpenStreamToReadInternal(
        data.GetDataSystem().GetAddress("Texture", ".tga", "map", "GlTextureTest", true));
    ASSERT_NE(stream, nullptr);
    Texture* texture = system.CreateStreamTexture(stream);
    // The stream is closed before the first draw, so the picture below can only come from the
    // cached bytes.
    data.GetDataSystem().CloseStream(stream);
    const std::vector<std::string> printed = output.PrintedLines();
    // Of the 31 bytes the TGA header takes 18 and the four texels of 3 bytes take 12.
    EXPECT_NE(std::find(printed.begin(), printed.end(),
                        "D3D9Texture (worldMiniMap.worldMiniMap) is caching stream memory : 31 bytes"),
              printed.end());
    EXPECT_EQ(Quarters(DrawFrame(texture)), (std::vector<uint32_t>{Rgb(kRed), Rgb(kGreen), Rgb(kBlue), Rgb(kYellow)}));
    EXPECT_EQ(texture->GetPool(), nullptr);
    system.ReleaseTexture(texture);
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors().front());
}
}
