// The shipped chat on the headless OpenGL device: one container of the General and Combat tabs
// holding a notice and an error line, drawn idle (the lines alone, no top bar), open for team chat
// (the top bar with both tabs, the shown one's title lit, and the entry box with a typed line; then
// its top bar with the cursor over the other tab) and nine seconds after it closed (the lines half
// faded), each against a kept picture.
#include "Core/Render/RenderDevice.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Core/GameSettings.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindow.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedHudFiles.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
constexpr int32_t kPictureWidth = 360;
constexpr int32_t kPictureHeight = 170;

RenderDeviceOptions ChatPictureWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(kPictureWidth, kPictureHeight);
    return options;
}

class HudChatPictureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(drawing.Setup());
        // The device clips a list's partly shown lines to the list with its viewport, as it does in
        // the program.
        deviceGlobal = std::make_unique<ScopedGlobal<RenderDevice>>(g_renderDevice, &drawing.shaders.scoped.Device());
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + ".window";
            drawing.shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        hud.RegisterDefs(registrations);
        styles.Load(drawing.shaders.data);
        strings.LoadTable(ShippedEnglishStrings());
        root.SetArea(Rect(0, 0, kPictureWidth, kPictureHeight));
        hud.GetFramePanel().SetArea(root.Area());
        chat.GetRootWindow().OnParentAreaChanged();
        // One container 4 pixels in from every edge.
        HudChatConfiguration layout;
        HudChatContainerConfiguration& entry = layout.containers.PushBack();
        entry.channelTypes.PushBack(HudChatChannelType::General);
        entry.channelTypes.PushBack(HudChatChannelType::Combat);
        entry.bottomLeftOffset = Point(4, -(kPictureHeight - 4));
        entry.size = Size(kPictureWidth - 8, kPictureHeight - 8);
        chat.ApplyConfiguration(layout);
    }

    void TearDown() override
    {
        chat.ApplyConfiguration(HudChatConfiguration());
        registrations.UnregisterAll();
        styles.Teardown();
        deviceGlobal.reset();
        drawing.Teardown();
    }

    // The chat's windows alone, with the cursor off the picture unless given.
    RenderedImage Draw(const Point& cursor = Point(-1, -1))
    {
        return drawing.DrawFrame(root, chat.GetRootWindow(), cursor);
    }

    void ExpectLooksAsKept(const RenderedImage& image, const std::string& name)
    {
        const std::string drawn = "HudChat-" + name + "-drawn.bmp";
        const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                               "/Tests/Game/Window/Hud/Chat/Fixtures/" + name + ".bmp");
        ASSERT_FALSE(reference.pixels.empty()) << "drawn: " << image.SaveToTemp(drawn);
        EXPECT_EQ("", image.Differences(reference)) << "drawn: " << image.SaveToTemp(drawn);
    }

    OutputCapture capture;
    ScopedTestClock clock;
    ScopedStringSystem strings;
    GameSettings gameSettings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &gameSettings};
    ShippedGlPainter drawing{ChatPictureWindow()};
    std::unique_ptr<ScopedGlobal<RenderDevice>> deviceGlobal;
    ShippedScreenLibrary styles;
    WindowDefRegistrations registrations{styles.defs};
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
    FakeMatchClient client;
    Hud hud{&client};
    HudChatManager& chat = hud.GetChat();
};
} // namespace

TEST_F(HudChatPictureTest, AContainerIdleOpenAndFadingLooksAsKept)
{
    HudChatChannelContainerWindow& container = chat.GetContainer(0);
    ASSERT_EQ(container.Area(), Rect(4, 4, kPictureWidth - 4, kPictureHeight - 4));
    container.AddNotification("Team chat is off.");
    container.AddErrorMessage("You are sending messages too quickly.");
    ExpectLooksAsKept(Draw(), "Idle");

    HudChatChannelWindow& general = chat.GetChannelWindow(HudChatChannelType::General);
    general.Activate(HudChatActivateType::SendToTeam);
    general.GetEntryBox().SetTextUtf8("push mid");
    ASSERT_TRUE(container.IsTopBarShown());
    ExpectLooksAsKept(Draw(), "Open");
    // The cursor over the second tab lights it on the left segment's underlay: the top bar alone.
    const Rect combatTab = container.TabRect(1);
    const Point overCombat((combatTab.left + combatTab.right) / 2, (combatTab.top + combatTab.bottom) / 2);
    ExpectLooksAsKept(Draw(overCombat).Cropped(0, 0, kPictureWidth, combatTab.bottom + 2), "OpenCombatTabHovered");

    general.Deactivate();
    clock.Advance(9000);
    ExpectLooksAsKept(Draw(), "Fading");
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << drawing.shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
    EXPECT_TRUE(capture.Reports().empty()) << capture.Reports()[0];
}
