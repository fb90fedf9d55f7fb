// A ping sent through the program's own input path of a stress match: the game object as the stress
// test runs it, its windows attached, the SDL input system on the dummy driver with the game as its
// listener, and frames of the game's update and render. The Alert ping keys held over the first
// client's world view open the world view's wheel once the reveal delay has passed; released over a
// section of the wheel they send that section's kind; once the host's batch has brought the command
// back and the client executed it, the ping is kept, told in the chat, and its decal and billboard
// are drawn in the following frames.
#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderParams.h"
#include "Core/Window/RootWindow.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/Game.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainView.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBox.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/MainViewWindow/MainViewWindow.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/FakeCursor.h"
#include "Support/FakeRenderDevice.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingPainter.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingPrim3D.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlTestEvents.h"
#include "Support/StressTestGame.h"
#include "Support/TestPaths.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>

namespace
{
using namespace std::chrono_literals;

constexpr int32_t kPingPathScreenWidth = 640;
constexpr int32_t kPingPathScreenHeight = 360;

class PingPathRenderDevice : public FakeRenderDevice
{
public:
    bool BeginScene() override { return true; }
    void GetBackBufferSize(int32_t& width, int32_t& height) const override
    {
        width = kPingPathScreenWidth;
        height = kPingPathScreenHeight;
    }
};

SDL_Event PingPathMotionTo(int32_t x, int32_t y)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

class PingInputPathTest : public testing::Test
{
protected:
    PingInputPathTest()
    {
        input.AddListener(game.game.get());
        game.game->GetGameInputs().Setup();
        game.root.SetArea(Rect(0, 0, kPingPathScreenWidth, kPingPathScreenHeight));
        game.game->AttachWindows();
        game.StressTest().clientCount.SetValue(1);
    }
    ~PingInputPathTest() override
    {
        SDL_SetModState(KMOD_NONE);
        game.StressTest().Teardown();
        game.game->DetachWindows();
        input.RemoveListener(game.game.get());
    }

    void Frame(int32_t steps)
    {
        game.Frame(steps);
        game.game->OnRender(RenderParams());
    }
    void Push(const SDL_Event& event)
    {
        PushSdlEvent(event);
        PumpSdlEvents(input);
    }
    // This game reads no window definitions: the shipped ones the test needs (the wheel's, the
    // chat's) are read as the program reads them.
    template <typename Def>
    static bool ReadShippedDef(Def& def, const char* setName)
    {
        const std::string path = std::string(TestPaths::DataDir()) + "/Window/" + setName + ".window";
        Stream* stream = g_dataSystem != nullptr ? g_dataSystem->OpenFileStreamToRead(path.c_str()) : nullptr;
        Archive* archive = stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, -1, true) : nullptr;
        if (archive == nullptr)
            return false;
        def.Read(*archive);
        g_dataSystem->CloseArchive(archive);
        return true;
    }
    WorldClient* StartAndShowFirstClient()
    {
        GameStressTest& stress = game.StressTest();
        stress.Start();
        if (!stress.IsRunning())
            return nullptr;
        const bool playing = WaitUntil(
            [&] {
                Frame(5);
                return stress.GetFirstClient() != nullptr && stress.GetFirstClient()->IsPlaying() &&
                       stress.GetFirstClient()->GetActivePlayer().HeroUnit() != nullptr;
            },
            60s);
        if (!playing)
            return nullptr;
        WorldClient& first = *stress.GetFirstClient();
        first.GetMainView()->SetCameraMode(WorldClientMainView::CameraMode::Free);
        Frame(1);
        return &first;
    }
    // The General channel's ping lines.
    static int32_t PingLineCount(Hud& hud)
    {
        if (hud.GetChat().FindChannelContainerWindow(HudChatChannelType::General) == nullptr)
            return 0;
        const HudChatChannelReceiveListBox& list =
            hud.GetChat().GetChannelWindow(HudChatChannelType::General).GetReceiveListBox();
        int32_t count = 0;
        for (int32_t i = 0; i < list.LineCount(); ++i)
            count += list.GetLine(i).kind == HudChatMessageType::PlayerPingMessage ? 1 : 0;
        return count;
    }

    PingPathRenderDevice device;
    ScopedGlobal<RenderDevice> deviceGlobal{g_renderDevice, &device};
    RecordingPrim2D prim;
    ScopedGlobal<Prim2D> primGlobal{g_prim2D, &prim};
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    RecordingPainter brushes{{"Hud_Ping_Icon", "Hud_Ping_NameUnderlay"}};
    RecordingShaderSystem shaders;
    RecordingPrim3DTri tris;
    ScopedGlobal<Prim3DTri> trisGlobal{g_prim3DTri, &tris};
    Painter painter;
    ScopedGlobal<Painter> painterGlobal{g_painter, &painter};
    FakeCursor cursor;
    ScopedSdlVideo video;
    SdlInputSystem input{nullptr};
    ScopedGlobal<InputSystem> inputGlobal{g_inputSystem, &input};
    StressTestGame game;
};
} // namespace

TEST_F(PingInputPathTest, TheHeldAlertKeysOpenTheWheelAndItsChoiceIsPingedKeptToldAndDrawn)
{
    Hud& hud = game.game->GetHud();
    PingCommandWindow& wheel = hud.GetMainViewPingWindow();
    ASSERT_TRUE(ReadShippedDef(wheel.GetWindowDef(), PingCommandWindow::kMainViewSetName));
    ASSERT_TRUE(ReadShippedDef(hud.GetChat().GetDef(), "Hud-Chat"));
    ASSERT_EQ(wheel.GetWindowDef().pingSections.Count(), PingCommandWindowDef::kMaxSectionCount);
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    // This game loads no texts and no brushes: the chat's line and the ping's icon get their own.
    const WorldPingChatData& onMyWay =
        g_worldConst->userInterface.worldPingChatDatas[static_cast<int32_t>(WorldPingType::OnMyWay)];
    strings.LoadTable({{hud.GetChat().GetDef().channelWindowDef.messageFromPlayerToTeamFormat.GetId(), "{0}: {1}"},
                       {onMyWay.positionChatText.GetId(), "on my way"}});
    hud.GetChat().ResetConfiguration();
    const PingManager& pings = hud.GetPingManager();
    EXPECT_FALSE(pings.HasPings());

    const Point press(kPingPathScreenWidth / 2, kPingPathScreenHeight / 2);
    Push(PingPathMotionTo(press.x, press.y));
    Frame(0);
    SDL_SetModState(KMOD_LALT);
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    ASSERT_TRUE(WaitUntil(
        [&] {
            Frame(0);
            return wheel.IsVisible();
        },
        10s))
        << "the wheel opens once the press was held past the reveal delay";
    EXPECT_EQ(wheel.GetCentre(), press);
    EXPECT_FALSE(hud.GetMiniMapPingWindow().IsVisible()) << "a press on the world opens the world's wheel";

    // Up and to the right of the centre lies the shipped wheel's OnMyWay section.
    const Point chosen(press.x + 50, press.y - 29);
    Push(PingPathMotionTo(chosen.x, chosen.y));
    Frame(0);
    ASSERT_EQ(wheel.HoveredPingType(chosen), WorldPingType::OnMyWay);
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    SDL_SetModState(KMOD_NONE);
    Frame(0);
    EXPECT_FALSE(wheel.IsVisible());

    const int32_t decalsBefore = pings.DrawnCount(PingRenderType::Decal);
    const int32_t billboardsBefore = pings.DrawnCount(PingRenderType::Billboard);
    ASSERT_TRUE(WaitUntil(
        [&] {
            Frame(1);
            shown->GetNetwork().Update();
            return pings.HasPings();
        },
        30s))
        << "the ping comes back in the host's batch and is executed on the client";
    const PingInstance& ping = pings.GetQueue(shown->GetActivePlayer().GetPlayer()->IPlayer()->playerIndexOnTeam)[0];
    EXPECT_EQ(ping.pingType, WorldPingType::OnMyWay);
    EXPECT_EQ(PingLineCount(hud), 1);
    EXPECT_TRUE(WaitUntil(
        [&] {
            Frame(1);
            return pings.DrawnCount(PingRenderType::Decal) > decalsBefore &&
                   pings.DrawnCount(PingRenderType::Billboard) > billboardsBefore;
        },
        10s))
        << "its decal and billboard are drawn in the frames that follow: refreshed " << pings.RenderUpdateCount()
        << ", passes " << pings.PassCount(PingRenderCategory::PreUnitMeshes) << " "
        << pings.PassCount(PingRenderCategory::PostMainViewOverlays) << ", stamp " << ping._tick << " of frame "
        << ping.CurrentFrame() << ", seen " << ping._isVisibleInMainView << ", drawn "
        << pings.DrawnCount(PingRenderType::Decal) << " " << pings.DrawnCount(PingRenderType::Billboard);
    EXPECT_FALSE(tris.draws.empty());
}
