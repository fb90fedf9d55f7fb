// The program's own input path into a stress match: the game object as the stress test runs it,
// its windows attached, the SDL input system on the dummy driver as g_inputSystem with the game as
// its listener, and frames of the game's update and render. Once the first client plays, a right
// click pushed as SDL events over open ground of the world view reaches the host as that player's
// move to the clicked ground point, and comes back in the host's batch among the first client's
// queued commands; the same click under an open modal dialog sends nothing. The attack key, then a
// left click, sends the hero's attack-move to the clicked point through the cursor action. Holding
// the score key shows the score window over the first client, and its release hides it. Each press of
// the shop key opens or closes the shop, also a tap whose press and release come between two frames.
// The chat key opens the team chat, whose container is dragged by its top bar and resized by its
// corner with the mouse, and where a long typed line of multi-byte characters goes to the host whole
// and comes back; the streaming chat's key opens its channel, where a typed line is refused while
// the player is not logged in to the streaming service.
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderParams.h"
#include "Core/Window/RootWindow.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Core/Game.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainView.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindow.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/MainViewWindow/MainViewWindow.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/FakeCursor.h"
#include "Support/FakeRenderDevice.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlTestEvents.h"
#include "Support/StressTestGame.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace
{
using namespace std::chrono_literals;

constexpr int32_t kPathScreenWidth = 640;
constexpr int32_t kPathScreenHeight = 360;

// A device whose every scene begins, with the root window's back buffer.
class PathSceneRenderDevice : public FakeRenderDevice
{
public:
    bool BeginScene() override { return true; }
    void GetBackBufferSize(int32_t& width, int32_t& height) const override
    {
        width = kPathScreenWidth;
        height = kPathScreenHeight;
    }
};

// A dialog over the whole screen that keeps every press from what lies behind it.
class CoveringDialog : public Window
{
public:
    CoveringDialog()
        : Window("CoveringDialog")
    {
    }
    bool TrapsMouseInput() const override { return true; }
    void OnParentAreaChanged() override { SetArea(Parent()->Area()); }
};

SDL_Event MotionTo(int32_t x, int32_t y)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

class HudInputPathTest : public testing::Test
{
protected:
    HudInputPathTest()
    {
        input.AddListener(game.game.get());
        game.game->GetGameInputs().Setup();
        game.root.SetArea(Rect(0, 0, kPathScreenWidth, kPathScreenHeight));
        game.game->AttachWindows();
        game.StressTest().clientCount.SetValue(1);
    }
    ~HudInputPathTest() override
    {
        game.StressTest().Teardown();
        game.game->DetachWindows();
        input.RemoveListener(game.game.get());
    }

    // One frame of the frame loop: the update of the steps due, then the drawing.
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
    // A right click at the point, the cursor moved there first and a frame drawn; whether the
    // world view's move input was held between the press and the release, as the game's next
    // frame told it.
    bool RightClickAt(int32_t x, int32_t y)
    {
        Push(MotionTo(x, y));
        Frame(0);
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
        Frame(0);
        const bool wasHeld = game.game->GetGameInputs().IsInputDown(GameInputId::HeroMoveCursor);
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
        Frame(0);
        return wasHeld;
    }
    // Whether the client's queue holds the player's command of the kind to the ground point, not
    // held.
    template <typename GroundCommand>
    static bool HoldsCommandTo(WorldClient& client, const Vector3& ground)
    {
        const int32_t player = client.GetActivePlayer().PlayerIndex();
        QueuedCommands& queued = client.GetQueuedCommands();
        for (auto i = queued.Begin(); i != queued.End(); ++i)
        {
            const QueuedCommand& record = **i;
            const auto* command = dynamic_cast<const GroundCommand*>(record.GetCommand());
            if (command != nullptr && record.PlayerIndex() == player && std::fabs(command->x - ground.x) < 1e-3f &&
                std::fabs(command->z - ground.z) < 1e-3f && !command->isInputTypeHold)
                return true;
        }
        return false;
    }
    static bool HoldsMoveTo(WorldClient& client, const Vector3& ground)
    {
        return HoldsCommandTo<HeroMoveToPositionCommand>(client, ground);
    }
    // Starts the stress match and waits until its first client plays with a hero, shown by the
    // game's main view window with a camera that stays where it is, so that the ground under the
    // cursor is the clicked point. Null when that does not come.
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
        EXPECT_EQ(game.game->GetShownClient(), &first);
        EXPECT_EQ(first.GetMainView(), &game.game->GetMainViewWindow());
        EXPECT_TRUE(game.game->GetMainViewWindow().IsVisible());
        first.GetMainView()->SetCameraMode(WorldClientMainView::CameraMode::Free);
        Frame(1);
        return &first;
    }
    // Until the host's batch brings it back to the client, a frame of a step at a time; the
    // client's packets are taken before its next step runs the batch's ticks.
    bool WaitForQueued(WorldClient& client, const std::function<bool()>& holds)
    {
        return WaitUntil(
            [&] {
                Frame(1);
                client.GetNetwork().Update();
                return holds();
            },
            30s);
    }

    PathSceneRenderDevice device;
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
};
} // namespace

TEST_F(HudInputPathTest, ARightClickOnTheGroundMovesTheFirstClientsHeroThereAndNotUnderAModalDialog)
{
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    WorldClient& first = *shown;
    MainView* view = first.GetPresentedMainView();
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(RightClickAt(kPathScreenWidth / 2, kPathScreenHeight / 2));
    Vector3 ground;
    ASSERT_TRUE(view->GetCamera().RayCastTerrain(ground));
    EXPECT_TRUE(WaitForQueued(first, [&] { return HoldsMoveTo(first, ground); }))
        << "the move to " << ground.x << ", " << ground.z;

    // Under a modal dialog the same click is the dialog's.
    CoveringDialog dialog;
    game.root.AddChild(dialog);
    game.root.OpenModalDialogs().PushBack(&dialog);
    Frame(1);
    EXPECT_FALSE(RightClickAt(kPathScreenWidth / 2 + 40, kPathScreenHeight / 2 + 20)) << "the dialog took the press";
    Vector3 covered;
    ASSERT_TRUE(view->GetCamera().RayCastTerrain(covered));
    for (int32_t frame = 0; frame < 20; ++frame)
    {
        Frame(1);
        first.GetNetwork().Update();
        EXPECT_FALSE(HoldsMoveTo(first, covered));
    }
    game.root.OpenModalDialogs().Remove(&dialog);
    game.root.RemoveChild(dialog);
}

TEST_F(HudInputPathTest, TheAttackKeyThenALeftClickSendsTheAttackMoveToTheClickedGround)
{
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    WorldClient& first = *shown;
    MainView* view = first.GetPresentedMainView();
    ASSERT_NE(view, nullptr);

    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
    Frame(0);
    Push(SdlTestKeyEvent(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A));
    Frame(0);
    ASSERT_EQ(first.GetCursorAction().GetCurrentState(), &first.GetCursorAction().GetAttackState());
    Push(MotionTo(kPathScreenWidth / 2 - 60, kPathScreenHeight / 2 + 30));
    Frame(0);
    Vector3 ground;
    ASSERT_TRUE(view->GetCamera().RayCastTerrain(ground));
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    Frame(0);
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    Frame(0);
    EXPECT_TRUE(first.GetCursorAction().IsInDefaultState());
    EXPECT_TRUE(WaitForQueued(first, [&] { return HoldsCommandTo<HeroAttackPositionCommand>(first, ground); }))
        << "the attack-move to " << ground.x << ", " << ground.z;
}

TEST_F(HudInputPathTest, HoldingTheScoreKeyShowsTheScoreWindowOverTheFirstClientAndItsReleaseHidesIt)
{
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    ScoreWindow& score = game.game->GetHud().GetScoreWindow();
    EXPECT_FALSE(score.IsVisible());
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB));
    Frame(0);
    EXPECT_TRUE(score.IsVisible());
    // Its friendly block is the first client's team, with that client's player in it.
    bool holdsActivePlayer = false;
    for (int32_t i = 0; i < ScoreWindowTeamPanel::kRowCount; ++i)
        holdsActivePlayer = holdsActivePlayer || score.GetFriendlyTeamPanel().Row(i).IsActivePlayer();
    EXPECT_TRUE(holdsActivePlayer);
    Push(SdlTestKeyEvent(SDL_KEYUP, SDLK_TAB, SDL_SCANCODE_TAB));
    Frame(0);
    EXPECT_FALSE(score.IsVisible());
}

TEST_F(HudInputPathTest, ALeftDoubleClickOnTheHeroStatusPortraitTurnsTheCameraToTheHero)
{
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    MainView* view = shown->GetPresentedMainView();
    ASSERT_NE(view, nullptr);
    const Entity* hero = shown->GetActivePlayer().HeroUnit();
    const auto& history = hero->IUnit()->basis.History();
    ASSERT_GT(history.Count(), 0);
    const Vector3 heroAt = history[history.Count() - 1].basis.position;
    // This game reads no window definitions: the frame fills the HUD and the portrait sits where
    // the test puts it.
    Hud& hud = game.game->GetHud();
    hud.GetFramePanel().SetArea(hud.Area());
    HeroStatusWindow& status = hud.GetHeroStatusWindow();
    status.SetArea(Rect(100, 300, 400, 428));
    status.GetPortraitPanel().SetArea(Rect(108, 308, 204, 404));
    const Rect portrait = status.GetPortraitPanel().Area();
    const Point inside((portrait.left + portrait.right) / 2, (portrait.top + portrait.bottom) / 2);
    const Point outside(portrait.right + 200, inside.y);
    // Two clicks of the button at the point, no step run between them, so the hero stands still.
    const auto doubleClick = [&](uint8_t button, const Point& at) {
        Push(MotionTo(at.x, at.y));
        Frame(0);
        for (int32_t click = 1; click <= 2; ++click)
        {
            Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, button, static_cast<uint8_t>(click)));
            Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, button, static_cast<uint8_t>(click)));
        }
        Frame(0);
    };
    const auto distanceToHero = [&] {
        const Vector3& focus = view->GetCamera().GetFocusPosition();
        return std::hypot(focus.x - heroAt.x, focus.z - heroAt.z);
    };
    const Vector3 away(heroAt.x + 30.0f, heroAt.y, heroAt.z + 30.0f);
    view->GetCamera().SetFocusPosition(away);
    const float awayDistance = distanceToHero();
    ASSERT_GT(awayDistance, 1.0f);
    doubleClick(SDL_BUTTON_RIGHT, inside);
    EXPECT_FLOAT_EQ(distanceToHero(), awayDistance) << "a right double click";
    doubleClick(SDL_BUTTON_LEFT, outside);
    EXPECT_FLOAT_EQ(distanceToHero(), awayDistance) << "a left double click beside the portrait";
    doubleClick(SDL_BUTTON_LEFT, inside);
    EXPECT_LT(distanceToHero(), 0.01f) << "a left double click on the portrait";
}

TEST_F(HudInputPathTest, EachPressOfTheShopKeyOpensOrClosesTheShopOverTheFirstClient)
{
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    Hud& hud = game.game->GetHud();
    ShopWindow& shop = hud.GetShopWindow();
    const ToggleShopWindowButton& button = hud.GetHeroBottomBar().GetInventoryWindow().GetToggleShopWindowButton();
    ASSERT_FALSE(shop.IsVisible());
    ASSERT_TRUE(button.IsGlowing());
    const auto pressShopKey = [&] {
        Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_p, SDL_SCANCODE_P));
        Frame(0);
        Push(SdlTestKeyEvent(SDL_KEYUP, SDLK_p, SDL_SCANCODE_P));
        Frame(0);
    };
    pressShopKey();
    EXPECT_TRUE(shop.IsVisible()) << "the first press";
    EXPECT_FALSE(button.IsGlowing());
    pressShopKey();
    EXPECT_FALSE(shop.IsVisible()) << "the second press";
    pressShopKey();
    EXPECT_TRUE(shop.IsVisible()) << "the third press";
}

TEST_F(HudInputPathTest, AShopKeyTappedBetweenTwoFramesOpensTheShop)
{
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    ShopWindow& shop = game.game->GetHud().GetShopWindow();
    PushSdlEvent(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_p, SDL_SCANCODE_P));
    PushSdlEvent(SdlTestTextEvent("p"));
    PushSdlEvent(SdlTestKeyEvent(SDL_KEYUP, SDLK_p, SDL_SCANCODE_P));
    PumpSdlEvents(input);
    Frame(0);
    EXPECT_TRUE(shop.IsVisible());
}

TEST_F(HudInputPathTest, TheChatOpensByItsKeysMovesWithTheMouseAndSendsWhatIsTypedOrRefusesIt)
{
    WorldClient* shown = StartAndShowFirstClient();
    ASSERT_NE(shown, nullptr);
    // This game reads no window definitions: the chat's look and one container of two tabs are
    // given here, [100, 60, 400, 210] on the screen, in the frame that fills the HUD.
    Hud& hud = game.game->GetHud();
    hud.GetFramePanel().SetArea(hud.Area());
    HudChatManager& chat = hud.GetChat();
    chat.GetRootWindow().OnParentAreaChanged();
    HudChatChannelContainerWindowDef& look = chat.GetDef().channelContainerWindowDef;
    look.topBarHeight = 30;
    look.tabButtonSize = Size(100, 26);
    look.startResizeHotSpotEdgeWidth = 6;
    HudChatConfiguration layout;
    HudChatContainerConfiguration& general = layout.containers.PushBack();
    general.channelTypes.PushBack(HudChatChannelType::General);
    general.channelTypes.PushBack(HudChatChannelType::Combat);
    general.bottomLeftOffset = Point(100, -300);
    general.size = Size(300, 150);
    HudChatContainerConfiguration& twitch = layout.containers.PushBack();
    twitch.channelTypes.PushBack(HudChatChannelType::Twitch);
    twitch.bottomLeftOffset = Point(420, -300);
    twitch.size = Size(200, 150);
    chat.ApplyConfiguration(layout);
    HudChatChannelContainerWindow& container = chat.GetContainer(0);
    ASSERT_EQ(container.Area(), Rect(100, 60, 400, 210));
    // The texts of a player's line and of the streaming chat's refusal, as the shipped tables give them.
    ScopedStringSystem strings;
    strings.LoadTable({{"T_Team", "{0}: {1}"}, {"T_NotLoggedIn", "Not logged in to the stream."}});
    chat.GetDef().channelWindowDef.messageFromPlayerToTeamFormat.SetId("T_Team");
    chat.GetDef().channelWindowDef.notLoggedIntoTwitchMessage.SetId("T_NotLoggedIn");
    const auto tapKey = [&](SDL_Keycode key, SDL_Scancode scancode, uint16_t mod) {
        Push(SdlTestKeyEvent(SDL_KEYDOWN, key, scancode, mod));
        Frame(0);
        Push(SdlTestKeyEvent(SDL_KEYUP, key, scancode, mod));
        Frame(0);
    };
    // A press at from, the cursor moved to to with a frame drawn, and the release there.
    const auto pressAndMove = [&](const Point& from, const Point& to) {
        Push(MotionTo(from.x, from.y));
        Frame(0);
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        Frame(0);
        Push(MotionTo(to.x, to.y));
        Frame(0);
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        Frame(0);
    };

    tapKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE);
    HudChatChannelWindow& generalChannel = chat.GetChannelWindow(HudChatChannelType::General);
    ASSERT_TRUE(generalChannel.IsActive()) << "the chat key opens the team chat";
    ASSERT_TRUE(container.IsTopBarShown());
    pressAndMove(Point(350, 70), Point(300, 40));
    EXPECT_EQ(container.Area(), Rect(50, 30, 350, 180)) << "dragged by the bar right of the tabs";
    pressAndMove(Point(348, 178), Point(400, 250));
    EXPECT_EQ(container.Area(), Rect(50, 30, 402, 252)) << "resized by the bottom-right corner";
    EXPECT_EQ(container.BottomLeftOffset(), Point(50, -330));
    pressAndMove(Point(52, 100), Point(800, 100));
    EXPECT_EQ(container.Area(), Rect(202, 30, 402, 252)) << "the left edge stops at the two tabs' width";
    EXPECT_TRUE(generalChannel.IsActive()) << "presses inside keep the entry open";

    // A line of 256 three-byte characters typed as SDL's text events bring it (ten to an event)
    // goes to the host whole and comes back as the player's own line.
    std::string euros;
    for (int32_t typed = 0; typed < 256; typed += 10)
    {
        std::string part;
        for (int32_t i = typed; i < std::min(typed + 10, 256); ++i)
            part += "\xE2\x82\xAC";
        Push(SdlTestTextEvent(part.c_str()));
        euros += part;
    }
    Frame(0);
    tapKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE);
    EXPECT_FALSE(generalChannel.IsActive()) << "sent";
    const HudChatChannelReceiveListBox& generalLines = generalChannel.GetReceiveListBox();
    const auto hasOwnLine = [&] {
        for (int32_t i = 0; i < generalLines.LineCount(); ++i)
        {
            const std::string line = generalLines.GetLine(i).lineText;
            if (line.size() > euros.size() && line.compare(line.size() - euros.size(), euros.size(), euros) == 0)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(WaitUntil(
        [&] {
            Frame(1);
            shown->GetNetwork().Update();
            return hasOwnLine();
        },
        30s));

    tapKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE);
    ASSERT_TRUE(generalChannel.IsActive());
    tapKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE);
    EXPECT_FALSE(generalChannel.IsActive());
    EXPECT_FALSE(container.IsTopBarShown());

    // Shift+J, the shift held for the modifier queries as SDL keeps it.
    SDL_SetModState(KMOD_LSHIFT);
    tapKey(SDLK_j, SDL_SCANCODE_J, KMOD_LSHIFT);
    SDL_SetModState(KMOD_NONE);
    HudChatChannelWindow& twitchChannel = chat.GetChannelWindow(HudChatChannelType::Twitch);
    ASSERT_TRUE(twitchChannel.IsActive());
    Push(SdlTestTextEvent("hello stream"));
    Frame(0);
    tapKey(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE);
    const HudChatChannelReceiveListBox& lines = twitchChannel.GetReceiveListBox();
    ASSERT_EQ(lines.LineCount(), 1);
    EXPECT_STREQ(lines.GetLine(0).lineText, "Not logged in to the stream.");
    EXPECT_EQ(lines.GetLine(0).kind, HudChatMessageType::Error);
    EXPECT_TRUE(twitchChannel.IsActive()) << "the refused line keeps the entry open";
}
