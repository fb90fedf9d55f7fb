// The choice of device settings over adapter lists built by hand.
#include "CorePlatform/OpenGl/GlEnum.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace
{
// An empty depthStencils list stands for a combination that offers no depth buffer, which the
// windowed test relies on.
GlDeviceCombo EnumCombo(RenderFormat adapterFormat, bool isWindowed, std::initializer_list<RenderFormat> depthStencils)
{
    GlDeviceCombo combo;
    combo.adapterFormat = adapterFormat;
    combo.backBufferFormat = RenderFormat::A8R8G8B8;
    combo.isWindowed = isWindowed;
    for (RenderFormat format : depthStencils)
        combo.depthStencilFormats.PushBack(format);
    combo.presentIntervals.PushBack(GlPresentInterval::Default);
    return combo;
}

GlDisplayMode EnumMode(int32_t width, int32_t height, int32_t refreshRate, RenderFormat format = RenderFormat::X8R8G8B8)
{
    GlDisplayMode mode;
    mode.width = width;
    mode.height = height;
    mode.refreshRate = refreshRate;
    mode.format = format;
    return mode;
}

// One display on the desktop mode 1920 x 1080 X8R8G8B8, with one HAL device of the given combinations.
GlAdapterInfo EnumAdapter(int32_t ordinal, const char* description, std::vector<GlDeviceCombo> combos)
{
    GlAdapterInfo adapter;
    adapter.adapterOrdinal = ordinal;
    adapter.description = description;
    adapter.hasDesktopDisplayMode = true;
    adapter.desktopDisplayMode = EnumMode(1920, 1080, 60);
    adapter.displayModes = {EnumMode(1280, 720, 60), EnumMode(1920, 1080, 60)};
    adapter.adapterFormats.PushBack(RenderFormat::X8R8G8B8);
    GlDeviceInfo device;
    device.deviceType = GlDeviceType::HAL;
    device.hasHardwareTransformAndLight = true;
    // The list was taken by value, so it can be moved; it is not read again afterwards.
    device.deviceCombos = std::move(combos);
    adapter.deviceInfos.PushBack(device);
    return adapter;
}
}

TEST(GlEnumTest, PerfHudAdapterWinsAndIsMadeAsReference)
{
    // The two adapters differ only in number and description. The second can therefore win only by
    // its name, not by a better score or an earlier place.
    const std::vector<GlAdapterInfo> adapters = {
        EnumAdapter(0, "Display 0 (fast renderer)", {EnumCombo(RenderFormat::X8R8G8B8, true, {RenderFormat::D24S8})}),
        EnumAdapter(1, "Display 1 PerfHUD", {EnumCombo(RenderFormat::X8R8G8B8, true, {RenderFormat::D24S8})}),
    };
    GlUserSettings request;
    GlDeviceSettings settings;
    ASSERT_TRUE(GlEnum::FindBestDeviceSettings(request, adapters, settings));
    EXPECT_EQ(1, settings.adapterOrdinal);
    // EnumAdapter lists only a HAL device, so REF comes from the rule for this adapter and not
    // from the lists.
    EXPECT_EQ(GlDeviceType::REF, settings.deviceType);
    EXPECT_STREQ("Display 1 PerfHUD", settings.adapterDescription);
}

TEST(GlEnumTest, WindowedRequestKeepsToTheDesktopFormat)
{
    // The 16-bit combination matches the request better, but a window takes the desktop's format.
    const std::vector<GlAdapterInfo> adapters = {EnumAdapter(
        0, "Display 0",
        {EnumCombo(RenderFormat::R5G6B5, true, {RenderFormat::D16}), EnumCombo(RenderFormat::X8R8G8B8, true, {})})};
    GlUserSettings request;
    request.adapterFormat = RenderFormat::R5G6B5;
    request.depthStencilFormat = RenderFormat::D16;
    GlDeviceSettings settings;
    ASSERT_TRUE(GlEnum::FindBestDeviceSettings(request, adapters, settings));
    EXPECT_EQ(RenderFormat::X8R8G8B8, settings.adapterFormat);
    // The chosen combination lists no depth format, so automatic depth is off although the request
    // named D16.
    EXPECT_FALSE(settings.presentParameters.enableAutoDepthStencil);
    // Neither the request nor the adapter's modes, 1280 x 720 and 1920 x 1080, name this size
    // here: it is the default of the settings, and a window is not fitted to a display mode.
    EXPECT_EQ(Size(640, 480),
              Size(settings.presentParameters.backBufferWidth, settings.presentParameters.backBufferHeight));

    // With only the other format on offer nothing is chosen.
    const std::vector<GlAdapterInfo> otherFormatOnly = {
        EnumAdapter(0, "Display 0", {EnumCombo(RenderFormat::R5G6B5, true, {RenderFormat::D16})})};
    EXPECT_FALSE(GlEnum::FindBestDeviceSettings(request, otherFormatOnly, settings));
}

TEST(GlEnumTest, FullScreenTakesTheNearestDisplayMode)
{
    std::vector<GlAdapterInfo> adapters = {
        EnumAdapter(0, "Display 0", {EnumCombo(RenderFormat::X8R8G8B8, false, {RenderFormat::D24S8})})};
    // No mode matches the requested 1366 x 768. 1360 x 768 is off by 6 in width only, while 1280 x
    // 720 is off by 86 and 48.
    adapters[0].displayModes = {EnumMode(1280, 720, 60), EnumMode(1360, 768, 60)};
    GlUserSettings request;
    request.isWindowed = false;
    request.width = 1366;
    request.height = 768;
    GlDeviceSettings settings;
    ASSERT_TRUE(GlEnum::FindBestDeviceSettings(request, adapters, settings));
    const GlPresentParameters& present = settings.presentParameters;
    EXPECT_FALSE(present.windowed);
    EXPECT_EQ(Size(1360, 768), Size(present.backBufferWidth, present.backBufferHeight));
    EXPECT_EQ(60, present.fullScreenRefreshRate);
    EXPECT_EQ(kGlCreateHardwareVertexProcessing, settings.behaviorFlags);
    EXPECT_EQ(2, present.backBufferCount);
    EXPECT_EQ(GlSwapEffect::Discard, present.swapEffect);
}

TEST(GlEnumTest, MissingDepthStencilFallsBackToTheNearestBits)
{
    struct Case
    {
        std::vector<RenderFormat> offered;
        RenderFormat expected;
    };
    // The default request wants D24S8. In the second case D16 lacks 8 depth bits as well as the
    // stencil, so D24X8 is nearer; in the third the exact format wins from the middle of the list.
    const Case cases[] = {
        // D24X4S4 is 4 + 1 away from D24S8, D24X8 8 + 1.
        {{RenderFormat::D24X8, RenderFormat::D24X4S4}, RenderFormat::D24X4S4},
        {{RenderFormat::D16, RenderFormat::D24X8}, RenderFormat::D24X8},
        {{RenderFormat::D16, RenderFormat::D24S8, RenderFormat::D32}, RenderFormat::D24S8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.expected));
        GlDeviceCombo combo = EnumCombo(RenderFormat::X8R8G8B8, true, {});
        for (RenderFormat format : c.offered)
            combo.depthStencilFormats.PushBack(format);
        const std::vector<GlAdapterInfo> adapters = {EnumAdapter(0, "Display 0", {combo})};
        GlDeviceSettings settings;
        ASSERT_TRUE(GlEnum::FindBestDeviceSettings(GlUserSettings(), adapters, settings));
        EXPECT_TRUE(settings.presentParameters.enableAutoDepthStencil);
        EXPECT_EQ(c.expected, settings.presentParameters.autoDepthStencilFormat);
        EXPECT_EQ(kGlPresentFlagDiscardDepthStencil, settings.presentParameters.flags);
    }
}

TEST(GlEnumTest, DisplayModeSizesListEachSizeOnce)
{
    std::vector<GlAdapterInfo> adapters = {EnumAdapter(0, "Display 0", {}), EnumAdapter(1, "Display 1", {})};
    // 640 x 480 lies below the minimum. The 800 x 600 modes differ in format or refresh rate only
    // and must give one entry. 1024 x 600 passes, as its height equals the minimum.
    adapters[0].displayModes = {EnumMode(640, 480, 60),  EnumMode(800, 600, 60, RenderFormat::R5G6B5),
                                EnumMode(800, 600, 60),  EnumMode(800, 600, 75),
                                EnumMode(1024, 600, 60), EnumMode(1024, 768, 60)};
    adapters[1].displayModes = {EnumMode(2560, 1440, 60)};
    // The list starts with a size that the adapter also offers: it must stay in front and not be
    // added again.
    std::vector<Size> sizes = {Size(1024, 768)};
    GlEnum::GetDisplayModeSizes(adapters, Size(800, 600), sizes);
    // The 2560 x 1440 of the second adapter is absent, so its modes play no part; new sizes follow
    // in the order of the first adapter's list.
    EXPECT_EQ((std::vector<Size>{Size(1024, 768), Size(800, 600), Size(1024, 600)}), sizes);

    std::vector<Size> none;
    GlEnum::GetDisplayModeSizes({}, Size(800, 600), none);
    EXPECT_TRUE(none.empty());
}

TEST(GlEnumTest, FormatMatchScoresTheChannelDepthDistance)
{
    struct Case
    {
        RenderFormat requested;
        RenderFormat offered;
        float expected;
    };
    // With weight 2, an equal format scores 2 x 1 and a different one of the same channel depth 2
    // x 0.9. Otherwise the depth difference, divided by the requested depth, is taken off first: 8
    // against 5 bits gives 2 x (0.9 - 0.375) = 1.05. A negative result becomes 0.
    const Case cases[] = {
        {RenderFormat::X8R8G8B8, RenderFormat::X8R8G8B8, 2.0f},
        {RenderFormat::X8R8G8B8, RenderFormat::A8R8G8B8, 1.8f},
        {RenderFormat::R5G6B5, RenderFormat::X1R5G5B5, 1.8f},
        // 0.9 - 3/8.
        {RenderFormat::X8R8G8B8, RenderFormat::R5G6B5, 1.05f},
        // 0.9 - 5/5 is below 0.
        {RenderFormat::R5G6B5, RenderFormat::A2R10G10B10, 0.0f},
        // Outside the classes: nothing to divide by, no score.
        {RenderFormat::D16, RenderFormat::X8R8G8B8, 0.0f},
        {RenderFormat::Invalid, RenderFormat::R5G6B5, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.requested)) + " " + ToString(c.offered));
        EXPECT_FLOAT_EQ(c.expected, GlEnum::FormatMatch(c.requested, c.offered, 2.0f));
    }
}

TEST(GlEnumTest, BehaviorFlagsTextNamesEachSetFlagInOrder)
{
    char text[GlEnum::kBehaviorFlagsTextCapacity];
    // The flags are passed in another order than they are printed: the order of the text is fixed
    // by the function. A blank follows each name, the last one included.
    GlEnum::BehaviorFlagsText(kGlCreateSoftwareVertexProcessing | kGlCreateFpuPreserve | kGlCreateMultithreaded, text,
                              sizeof(text));
    EXPECT_STREQ("FPU_PRESERVE MULTITHREADED SOFTWARE_VERTEXPROCESSING ", text);
    // The buffer still holds the previous names, so an empty result shows that the text is ended
    // even when no flag is set.
    GlEnum::BehaviorFlagsText(0, text, sizeof(text));
    EXPECT_STREQ("", text);
    EXPECT_STREQ("SW", GlEnum::DeviceTypeName(GlDeviceType::SW));
    EXPECT_STREQ("???", GlEnum::DeviceTypeName(GlDeviceType::Invalid));
}
