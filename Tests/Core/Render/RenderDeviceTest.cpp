// The platform-neutral half of the render device: its settings, the request
// built from them, and what follows a request's success or failure.
#include "Core/Render/RenderDevice.h"

#include "Core/Render/RenderDeviceOptionsChangedCallback.h"
#include "Support/FakeRenderDevice.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class CountingOptionsChangedCallback : public RenderDeviceOptionsChangedCallback
{
public:
    explicit CountingOptionsChangedCallback(std::vector<std::string>& calls_, std::string name_)
        : calls(calls_)
        , name(std::move(name_))
    {
    }
    void OnRenderDeviceOptionsChanged() override { calls.push_back(name); }

private:
    std::vector<std::string>& calls;
    std::string name;
};

class RenderDeviceTest : public testing::Test
{
protected:
    RenderDeviceTest() { device.GetSettings().RegisterSettings(); }
    ~RenderDeviceTest() override { device.GetSettings().UnregisterSettings(); }

    ScopedSettingSystem settingSystem;
    FakeRenderDevice device;
    RenderDeviceSettings& settings = device.GetSettings();
};
}

TEST_F(RenderDeviceTest, SettingsStartAtTheirDefaultsInOneGroup)
{
    const SettingGroup* group = settingSystem->GetGroup(0);
    ASSERT_NE(nullptr, group);
    EXPECT_STREQ("Render-Device", group->GetName());
    const char* const names[] = {"WindowType",
                                 "WindowTopLeft",
                                 "WindowSize",
                                 "ShouldFitWindowIntoDesktop",
                                 "ExclusiveFullScreenSize",
                                 "ClipCursorWhenWindowed",
                                 "ClipCursorWhenFullScreen"};
    ASSERT_EQ(RenderDeviceSettings::kSettingCount, group->SettingCount());
    for (int32_t i = 0; i < group->SettingCount(); ++i)
        EXPECT_STREQ(names[i], group->GetSetting(i)->GetName());
    EXPECT_EQ(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen), settings.windowType.GetDefaultValue());
    EXPECT_EQ(Size(1280, 800), settings.windowSize.GetValue());
    EXPECT_EQ(Size(1024, 768), settings.exclusiveFullScreenSize.GetValue());
    EXPECT_TRUE(settings.shouldFitWindowIntoDesktop.GetValue());
    EXPECT_FALSE(settings.clipCursorWhenWindowed.GetValue());
    EXPECT_TRUE(settings.clipCursorWhenFullScreen.GetValue());
    EXPECT_EQ(-1, device.GetOptions().windowType);
}

TEST_F(RenderDeviceTest, WindowSizeBelowOneIsAppliedAsOneHundredWithBothWarnings)
{
    OutputCapture capture;
    settings.windowSize.SetValue(Size(0, -5));
    ASSERT_TRUE(device.ApplySettings());
    ASSERT_EQ(1u, device.requests.size());
    EXPECT_EQ(Size(100, 100), device.requests[0].windowSize);
    const std::vector<std::string> expected = {
        "WARNING *** Invalid RenderDevice WindowSize.width detected. Forcing to reasonable value.\n",
        "WARNING *** Invalid RenderDevice WindowSize.height detected. Forcing to reasonable value.\n",
    };
    std::vector<std::string> warnings;
    for (const std::string& line : capture.Prints())
    {
        if (line.rfind("WARNING", 0) == 0)
            warnings.push_back(line);
    }
    EXPECT_EQ(expected, warnings);
    // The size applied is written back into the setting.
    EXPECT_EQ(Size(100, 100), settings.windowSize.GetValue());
    EXPECT_EQ(Size(100, 100), device.GetOptions().windowSize);
}

TEST_F(RenderDeviceTest, OptionsChangedCallbacksFollowOnlyASuccess)
{
    std::vector<std::string> calls;
    CountingOptionsChangedCallback first(calls, "first");
    CountingOptionsChangedCallback second(calls, "second");
    device.AddOptionsChangedCallback(&first);
    device.AddOptionsChangedCallback(&second);

    RenderDeviceOptions request;
    request.windowType = static_cast<int32_t>(RenderDeviceWindowType::ExclusiveFullScreen);
    request.windowSize = Size(800, 600);
    device.acceptsRequests = false;
    EXPECT_FALSE(device.ApplyOptions(request));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(-1, device.GetOptions().windowType);
    EXPECT_EQ(Size(1280, 800), settings.windowSize.GetValue());

    device.acceptsRequests = true;
    EXPECT_TRUE(device.ApplyOptions(request));
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
    EXPECT_EQ(request.windowType, device.GetOptions().windowType);
    EXPECT_EQ(request.windowType, settings.windowType.GetValue());
    EXPECT_EQ(Size(800, 600), settings.windowSize.GetValue());
}

TEST_F(RenderDeviceTest, OptionsChangedCallbackIsAddedOnce)
{
    OutputCapture capture;
    std::vector<std::string> calls;
    CountingOptionsChangedCallback callback(calls, "callback");
    device.AddOptionsChangedCallback(&callback);
    device.AddOptionsChangedCallback(&callback);
    device.AddOptionsChangedCallback(nullptr);
    EXPECT_EQ(2u, capture.Asserts().size());
    EXPECT_TRUE(device.ApplySettings());
    EXPECT_EQ((std::vector<std::string>{"callback"}), calls);
}

TEST_F(RenderDeviceTest, WindowPlacementIsRememberedForANormalWindowOnly)
{
    device.hasPlacement = true;
    device.placementTopLeft = Point(30, 40);
    device.placementSize = Size(900, 700);

    settings.windowType.SetValue(static_cast<int32_t>(RenderDeviceWindowType::VirtualFullScreen));
    device.RememberWindowPlacement();
    EXPECT_EQ(Point(0, 0), settings.windowTopLeft.GetValue());
    EXPECT_TRUE(device.calls.empty());

    // A maximised window has no placement to give: nothing is stored.
    settings.windowType.SetValue(static_cast<int32_t>(RenderDeviceWindowType::Normal));
    device.hasPlacement = false;
    device.RememberWindowPlacement();
    EXPECT_EQ(Point(0, 0), settings.windowTopLeft.GetValue());

    device.hasPlacement = true;
    device.RememberWindowPlacement();
    EXPECT_EQ(Point(30, 40), settings.windowTopLeft.GetValue());
    EXPECT_EQ(Size(900, 700), settings.windowSize.GetValue());
    EXPECT_TRUE(settings.windowSize.IsChanged());
}

TEST_F(RenderDeviceTest, CursorClippingTogglesTheSettingOfTheAppliedWindowType)
{
    struct Case
    {
        RenderDeviceWindowType windowType;
        bool isFullScreenSettingFlipped;
    };
    const Case cases[] = {
        {RenderDeviceWindowType::Normal, false},
        {RenderDeviceWindowType::VirtualFullScreen, true},
        {RenderDeviceWindowType::ExclusiveFullScreen, true},
        {RenderDeviceWindowType::Child, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.windowType));
        RenderDeviceOptions request;
        request.windowType = static_cast<int32_t>(c.windowType);
        request.windowSize = Size(800, 600);
        request.clipCursorWhenFullScreen = true;
        ASSERT_TRUE(device.ApplyOptions(request));
        const bool wasClipped = device.IsCursorClipEnabled();
        device.ToggleCursorClipping();
        EXPECT_NE(wasClipped, device.IsCursorClipEnabled());
        EXPECT_EQ(!c.isFullScreenSettingFlipped, settings.clipCursorWhenFullScreen.GetValue());
        EXPECT_EQ(!c.isFullScreenSettingFlipped, settings.clipCursorWhenWindowed.GetValue());
    }
}
