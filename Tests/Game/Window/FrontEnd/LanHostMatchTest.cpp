// The main road of a person without the online service, through the program's own input path: the
// game object on the shipped data with its shipped window definitions, styles and brushes, its
// windows attached, the SDL input system on the dummy driver as g_inputSystem with the game as its
// listener, and frames of the game's update and render on a device whose every scene begins. The
// front end shows the LAN page with the log-in failure over it; a left click on OK closes the
// message, a left click on the page's Host button hosts a match in this process and joins it. The
// loading screen draws, then the match starts and the HUD's frame draws over it, and nothing of it
// made an error or assertion report.
#include "Core/Data/FileWatcher.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderParams.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefSystem.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/Game.h"
#include "Game/Input/GameInputs.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/FakeCursor.h"
#include "Support/FakeRenderDevice.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/StressTestGame.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace
{
using namespace std::chrono_literals;

constexpr int32_t kScreenWidth = 1280;
constexpr int32_t kScreenHeight = 720;

class MatchSceneRenderDevice : public FakeRenderDevice
{
public:
    bool BeginScene() override { return true; }
    void GetBackBufferSize(int32_t& width, int32_t& height) const override
    {
        width = kScreenWidth;
        height = kScreenHeight;
    }
};

// The window definitions and the brushes over the game's data root, the shipped data, as the
// program reads them.
class ShippedWindowData
{
public:
    ShippedWindowData() { brushes.Setup(); }
    ~ShippedWindowData() { brushes.Teardown(); }
    ShippedWindowData(const ShippedWindowData&) = delete;
    ShippedWindowData& operator=(const ShippedWindowData&) = delete;

    BrushSystem brushes;
    ScopedGlobal<BrushSystem> brushesGlobal{g_brushSystem, &brushes};
    FileWatcher watcher;
    ScopedGlobal<FileWatcher> watcherGlobal{g_fileWatcher, &watcher};
    WindowDefSystem defs;
    ScopedGlobal<WindowDefSystem> defsGlobal{g_windowDefSystem, &defs};
    ScreenLibrary library;
    ScopedGlobal<ScreenLibrary> libraryGlobal{g_screenLibrary, &library};
};

class LanHostMatchTest : public testing::Test
{
protected:
    LanHostMatchTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        input.AddListener(game.game.get());
        game.game->GetGameInputs().Setup();
        game.root.SetArea(Rect(0, 0, kScreenWidth, kScreenHeight));
        game.game->RegisterWindowDefs();
        game.game->AttachWindows();
    }
    ~LanHostMatchTest() override
    {
        game.game->GetWorldClient().Teardown("LanHostMatchTest");
        game.game->DetachWindows();
        game.game->UnregisterWindowDefs();
        input.RemoveListener(game.game.get());
    }

    void Frame(int32_t steps)
    {
        game.Frame(steps);
        RenderParams frame;
        frame.elapsedSeconds = 0.01f * static_cast<float>(steps);
        game.game->OnRender(frame);
    }
    // A left click in the middle of the window's area, the cursor moved there first, a frame after
    // each event.
    void ClickOn(const Window& window)
    {
        const Rect area = window.Area();
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = (area.left + area.right) / 2;
        motion.motion.y = (area.top + area.bottom) / 2;
        for (const SDL_Event& event : {motion, SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                                       SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)})
        {
            PushSdlEvent(event);
            PumpSdlEvents(input);
            Frame(0);
        }
    }

    MatchSceneRenderDevice device;
    ScopedGlobal<RenderDevice> deviceGlobal{g_renderDevice, &device};
    RecordingPrim2D prim;
    ScopedGlobal<Prim2D> primGlobal{g_prim2D, &prim};
    Painter painter;
    ScopedGlobal<Painter> painterGlobal{g_painter, &painter};
    FakeCursor cursor;
    ScopedSdlVideo video;
    SdlInputSystem input{nullptr};
    ScopedGlobal<InputSystem> inputGlobal{g_inputSystem, &input};
    StressTestGame game;
    ScopedStringSystem strings;
    ShippedWindowData windowData;
};
} // namespace

TEST_F(LanHostMatchTest, OkOnTheLoginFailureThenHostPlaysAMatchThroughTheLoadingScreenAndTheHud)
{
    FrontEnd& frontEnd = game.game->GetFrontEnd();
    LanPanel& lan = frontEnd.GetLanPanel();
    WorldClient& client = game.game->GetWorldClient();
    QorSignal failed(QorSignalType::LoginFailed);
    failed.loginFailedReason = QorLoginFailedReason::FailedToConnect;
    frontEnd.OnSignal(failed);
    Frame(0);
    ASSERT_TRUE(lan.IsVisible()) << "a LAN front end shows the portal's page";
    ASSERT_TRUE(frontEnd.GetMessageDialog().IsVisible());
    EXPECT_GT(lan.GetDrawnFrameCount(), 0);
    EXPECT_GT(frontEnd.GetMessageDialog().GetDrawnFrameCount(), 0);

    ClickOn(frontEnd.GetMessageDialog().GetOkButton());
    ASSERT_FALSE(frontEnd.GetMessageDialog().IsVisible());
    ClickOn(lan.HostButton());
    ASSERT_TRUE(client.IsSetup());
    ASSERT_TRUE(game.game->GetWorldServer().IsSetup());

    const bool started = WaitUntil(
        [&] {
            Frame(5);
            return client.IsGameStarted();
        },
        60s);
    ASSERT_TRUE(started);
    EXPECT_GT(frontEnd.GetLoadPanel().GetClearFillBeforeGameCount(), 0) << "the loading screen showed";
    EXPECT_FALSE(lan.IsVisible()) << "the running match hides the front end's page";
    const int32_t hudFramesBefore = game.game->GetHud().GetFramePanel().UnderlayDrawCount();
    for (int32_t i = 0; i < 5; ++i)
        Frame(5);
    EXPECT_TRUE(client.IsPlaying());
    EXPECT_GT(game.game->GetHud().GetFramePanel().UnderlayDrawCount(), hudFramesBefore);
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
    EXPECT_TRUE(game.Asserts().empty()) << game.Asserts().front();
}
