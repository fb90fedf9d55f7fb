// The game object: its crash-report tags, keys no window trapped, its frame update without and with
// a lock already held, its render, its counters, its user files, and a whole match in one process, the game object
// hosting on 127.0.0.1 and its own client world joining, both driven by the game's frame update alone; and SDL's events
// reaching the window tree through the game's input listeners.
#include "Game/Core/Game.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Debug/Counters.h"
#include "Core/Input/KeyEvent.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderParams.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Setting.h"
#include "Core/Window/RootWindow.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/HeroPreferences.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/DebugOverlayWindow.h"
#include "Game/Input/GameInputs.h"
#include "Game/Input/InputBindingsFile.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Render/MainView.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Hud/Chat/HudChatConfiguration.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/MainViewWindow/MainViewWindow.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/World/WorldChecksum.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/FakeRenderDevice.h"
#include "Support/FakeSoundSystem.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingGameSlots.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedSteam.h"
#include "Support/ScopedTempFolder.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedHeroes.h"
#include "Support/TestENetHost.h"
#include "Support/TestMatchHost.h"
#include "Support/TestSeats.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// The core pieces the game object drives, installed as the program's for one test: the
// floating-point lock, the counter registry and the root window.
class ScopedGameCore
{
public:
    // The initializer list saves the three globals before the body replaces them, so the
    // destructor can put back whatever was installed earlier, null included.
    ScopedGameCore()
        : previousLock(g_determinilisticFloatingPointControl)
        , previousCounters(g_counters)
        , previousRoot(g_rootWindow)
    {
        g_determinilisticFloatingPointControl = &lock;
        g_counters = &counters;
        g_rootWindow = &root;
        // The tests below place their windows against this 200 by 100 area, and the windows the
        // game attaches are expected to take it over.
        root.SetArea(Rect(0, 0, 200, 100));
    }
    ~ScopedGameCore()
    {
        // A destructor's body runs before the members are destroyed, so the globals stop pointing
        // at root, counters and lock while those still exist.
        g_rootWindow = previousRoot;
        g_counters = previousCounters;
        g_determinilisticFloatingPointControl = previousLock;
    }
    // A copy would hold the same saved pointers and restore the globals a second time, at the
    // wrong moment, so copying is ruled out.
    ScopedGameCore(const ScopedGameCore&) = delete;
    ScopedGameCore& operator=(const ScopedGameCore&) = delete;

    DeterminilisticFloatingPointControl lock;
    Counters counters;
    RootWindow root;
    // The program makes its screen library before the game; the HUD's styled windows look their
    // styles up in it.
    ScreenLibrary screenLibrary;
    // Declared after the library it points to, so it is destroyed first and g_screenLibrary lets
    // go before the library itself is gone.
    ScopedGlobal<ScreenLibrary> screenLibraryGlobal{g_screenLibrary, &screenLibrary};

private:
    DeterminilisticFloatingPointControl* previousLock;
    Counters* previousCounters;
    RootWindow* previousRoot;
};

// Asks the game for its tags and copies each one into a std::string, so the result outlives the
// engine's own list and compares directly in the expectations. An empty result means the game had
// no tags to give.
std::vector<std::string> CrashReportLines(const Game& game)
{
    DynamicVector<DynamicString> lines;
    game.GetCrashReportInfo(lines);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < lines.Count(); ++i)
        texts.emplace_back(lines[i].GetBuffer());
    return texts;
}

// Fills in only the key and its direction; the other fields of the event keep their defaults.
KeyEvent Key(KeyboardKey key, bool isDown)
{
    KeyEvent event;
    event.key = key;
    event.isDown = isDown;
    return event;
}

// The sound system of the program for one test, keeping the listener of every update.
class ListenerRecordingSoundSystem : public FakeSoundSystem
{
public:
    // Takes the place of g_soundSystem from construction to destruction, so an instance must be
    // declared in the scope whose updates it should hear.
    ListenerRecordingSoundSystem()
        : previous(g_soundSystem)
    {
        g_soundSystem = this;
    }
    ~ListenerRecordingSoundSystem() override { g_soundSystem = previous; }
    ListenerRecordingSoundSystem(const ListenerRecordingSoundSystem&) = delete;
    ListenerRecordingSoundSystem& operator=(const ListenerRecordingSoundSystem&) = delete;

    // Adds one entry per call and drops the orientation, so an empty list proves the listener was
    // never updated, and back() is the position of the latest update.
    void Update(const Vector3& position, const Matrix33&) override { listenerPositions.push_back(position); }

    std::vector<Vector3> listenerPositions;

private:
    SoundSystem* previous;
};

// The member order matters: the game comes last, so the capture, the core globals and both slot
// objects exist before its constructor runs and are destroyed only after its destructor. A new
// member the game relies on belongs above it.
class GameTest : public testing::Test
{
protected:
    OutputCapture output;
    ScopedGameCore core;
    RecordingGameSlots slots;
    // The front end hears the online service's signals once its windows are attached.
    QorSlots qorSlots;
    ScopedGlobal<QorSlots> qorSlotsGlobal{g_qorSlots, &qorSlots};
    Game game;
};
} // namespace

TEST_F(GameTest, TheInputsAndTheMainViewCameraAreHandedOutWhileTheGameLives)
{
    // These expectations compare addresses, not contents: the inputs, the client, the view and the
    // HUD must refer to the very objects the game owns, since an equal copy would not follow later
    // changes.
    EXPECT_EQ(g_gameInputs, &game.GetGameInputs());
    EXPECT_EQ(game.GetGameInputs().GetWorldClient(), &game.GetWorldClient());
    EXPECT_EQ(game.GetGameInputs().GetTargets().mainViewCamera, &game.GetMainView().GetCamera());
    // The client the program shows holds the main view window and the HUD, which show it.
    EXPECT_EQ(game.GetShownClient(), &game.GetWorldClient());
    EXPECT_EQ(game.GetWorldClient().GetMainView(), &game.GetMainViewWindow());
    EXPECT_EQ(game.GetWorldClient().GetHud(), &game.GetHud());
    EXPECT_EQ(game.GetMainViewWindow().GetMainView(), &game.GetMainView());
    EXPECT_EQ(game.GetHud().GetWorldClient(), &game.GetWorldClient());
    EXPECT_EQ(game.GetGameInputs().GetTargets().hud, &game.GetHud());
    EXPECT_EQ(game.GetGameInputs().GetTargets().mainViewWindow, &game.GetMainViewWindow());
}

TEST_F(GameTest, TheSoundListenerStaysOutsideAMatch)
{
    ListenerRecordingSoundSystem sound;
    // One simulation step with no match set up; the recorder must not have been called at all, as
    // opposed to being called with some default position.
    game.OnUpdate(1);
    EXPECT_TRUE(sound.listenerPositions.empty());
}

TEST_F(GameTest, CrashReportsCarryNoMatchTagsOutsideAMatch)
{
    EXPECT_TRUE(CrashReportLines(game).empty());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameTest, AKeyPressNoWindowTrappedIsSentOnAndItsReleaseIsNot)
{
    // The window writes into this log for as long as it lives, so the log is declared first and
    // destroyed last.
    std::vector<std::string> log;
    RecordingWindow window("window", log, Rect(0, 0, 200, 100));
    core.root.AddChild(window);

    // The return value says whether a window trapped the key. It is false here even though the
    // game sends a signal, because no window took the press.
    EXPECT_FALSE(game.OnKeyPressed(Key(KeyboardKey::A, true)));
    // The release is also untrapped and returns false, but it must add no signal: the count
    // checked next is 1 for the two calls together.
    EXPECT_FALSE(game.OnKeyPressed(Key(KeyboardKey::A, false)));
    ASSERT_EQ(slots.signals.size(), 1u);
    EXPECT_EQ(slots.signals[0].Type(), GameSignalType::UnhandledKeyPressed);
    EXPECT_EQ(slots.signals[0].value, static_cast<int32_t>(KeyboardKey::A));
    EXPECT_EQ((std::vector<std::string>{"window"}), RecordingWindow::WindowsThatGot(log, "OnKeyPressedAnywhere"))
        << "the press reached the whole tree before it was given up";

    // A window that traps the key keeps it from the game's bindings.
    window.traps.insert("OnKeyPressedAnywhere");
    // Another key is used for the trapped press. The result turns true, and the count of signals
    // stays at the 1 left by the first press.
    EXPECT_TRUE(game.OnKeyPressed(Key(KeyboardKey::B, true)));
    EXPECT_EQ(slots.signals.size(), 1u);
    // The window is a local and goes before the fixture's root does, so it is taken out of the
    // tree while both still exist.
    core.root.RemoveChild(window);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameTest, AChangedSettingIsSentOnWithTheSetting)
{
    Setting<bool> setting("isChanged", "GameTest", false);
    game.OnSettingChanged(setting);
    ASSERT_EQ(slots.Types(), (std::vector<GameSignalType>{GameSignalType::SettingChanged}));
    // The signal carries the address of the setting itself, so a receiver can tell which setting
    // changed and read its present value.
    EXPECT_EQ(slots.signals[0].setting, &setting);
}

TEST_F(GameTest, AnUpdateOfNoStepsRunsEveryStepButTheSimulation)
{
    game.OnRender(RenderParams());
    game.OnRender(RenderParams());
    EXPECT_EQ(game.GetRenderCount(), 2);
    // Read before the update, so the comparison further down shows that zero steps left the host's
    // world where it was.
    const int32_t hostTick = game.GetWorldServer().GetServerWorld().GetTick();

    // Zero steps skip the simulation only. The rest of the frame still runs: the two renders are
    // taken up and their count and time go back to zero, and the floating-point lock is taken and
    // released.
    game.OnUpdate(0);
    EXPECT_EQ(game.GetRenderCount(), 0) << "the renders since the last update were taken into its record";
    EXPECT_EQ(game.GetRenderMilliseconds(), 0u);
    EXPECT_FALSE(core.lock.IsLocked()) << "the floating-point lock was given back";
    EXPECT_EQ(game.GetWorldServer().GetServerWorld().GetTick(), hostTick);
    EXPECT_FALSE(game.GetWorldClient().IsSetup());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameTest, AnUpdateUnderAHeldLockIsReportedAndRunsToItsEnd)
{
    // With the lock already held, the update's own attempt to take it trips the one assert
    // expected below. The update carries on regardless and releases the lock at its end, which is
    // why the test never unlocks it itself.
    core.lock.Lock();
    game.OnRender(RenderParams());
    game.OnUpdate(1);
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"!isLocked"}));
    EXPECT_EQ(game.GetRenderCount(), 0) << "the update ran to its end";
    EXPECT_FALSE(core.lock.IsLocked());
}

// Builds its own scope instead of using the fixture, because the debug object has to be installed
// in g_debug before the game is constructed. The inner block then destroys the game while the
// debug object and the core are still there.
TEST(GameUpdateHistoryTest, EachUpdateAppendsOneRecordOfItsRendersAndTheClientsStepsUnlessPaused)
{
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedGameCore core;
    Debug debug;
    const ScopedGlobal<Debug> debugGlobal(g_debug, &debug);
    {
        Game game;
        game.OnRender(RenderParams());
        game.OnRender(RenderParams());
        game.OnUpdate(0);
        // Held by reference, so the counts read after the later updates show the live history and
        // not a snapshot of it.
        const DebugHud::UpdateHistory& history = debug.GetDebugHud().GetUpdateHistory();
        ASSERT_EQ(history.Count(), 1);
        // The first record covers the update just run: two renders came before it, so it must hold
        // 2, next to the figures the client still reports for that same update.
        const DebugHud::UpdateRecord& record = *history.Begin();
        EXPECT_EQ(record.renderCount, 2);
        EXPECT_GE(record.updateMilliseconds, 0);
        const WorldClient::StepFigures& figures = game.GetWorldClient().GetStepFigures();
        EXPECT_EQ(record.ticksRun, figures.ticksRun);
        EXPECT_EQ(record.ticksBehind, figures.ticksBehind);
        EXPECT_EQ(record.longestTickMilliseconds, static_cast<int32_t>(figures.longestTickMilliseconds));
        // No render comes between this update and the one before, so the second record must show 0
        // where the first showed 2.
        game.OnUpdate(0);
        ASSERT_EQ(history.Count(), 2);
        EXPECT_EQ((++history.Begin())->renderCount, 0) << "the renders were counted afresh";
        // A paused HUD keeps its history frozen: the update below still runs, but the count stays
        // at 2.
        debug.GetDebugHud().isPaused = true;
        game.OnUpdate(0);
        EXPECT_EQ(history.Count(), 2);
        EXPECT_TRUE(output.IsClean());
    }
}

namespace
{
// A device whose scene begins as the test says, counting its scenes.
class SceneCountingRenderDevice : public FakeRenderDevice
{
public:
    bool BeginScene() override
    {
        // Counts the attempts, refused ones included, while endedScenes counts only scenes brought
        // to an end. The gap between the two shows the frames where nothing could be drawn.
        ++begunScenes;
        return canBeginScene;
    }
    void EndScene() override { ++endedScenes; }

    bool canBeginScene = true;
    int32_t begunScenes = 0;
    int32_t endedScenes = 0;
};

// Notes, at each render, which window the root window holds as the one under the cursor.
class CursorWatchingWindow : public Window
{
public:
    using Window::Window;
    void OnRender(const WindowRenderContext&) override
    {
        // The window under the cursor has to be read during the render, since the root window
        // forgets it again afterwards. A missing root is noted as null.
        seenUnderCursor.push_back(g_rootWindow != nullptr ? g_rootWindow->WindowUnderCursor() : nullptr);
    }
    std::vector<Window*> seenUnderCursor;
};
} // namespace

TEST_F(GameTest, TheRenderWalksTheTreeWithTheWindowUnderTheCursorAndCountsEveryFrame)
{
    SceneCountingRenderDevice device;
    RenderDevice* previousDevice = g_renderDevice;
    Painter painter;
    Painter* previousPainter = g_painter;
    // Both globals point at locals of this test from here on, so they are put back by hand at its
    // end. An early return in between would leave them dangling, hence the use of EXPECT and no
    // ASSERT.
    g_renderDevice = &device;
    g_painter = &painter;
    CursorWatchingWindow panel("panel");
    panel.SetArea(Rect(0, 0, 200, 100));
    CursorWatchingWindow button("button");
    // The button covers only the top left 20 by 20 of the panel. The cursor, which the test never
    // moves, lies inside both, so the render has to choose the deeper of the two.
    button.SetArea(Rect(0, 0, 20, 20));
    panel.AddChild(button);
    core.root.AddChild(panel);

    game.OnRender(RenderParams());
    EXPECT_EQ(device.endedScenes, 1);
    EXPECT_EQ(panel.seenUnderCursor, std::vector<Window*>{&button}) << "the deepest window at the cursor";
    EXPECT_EQ(button.seenUnderCursor, std::vector<Window*>{&button});
    EXPECT_EQ(core.root.WindowUnderCursor(), nullptr) << "held for the render only";

    // Without a scene nothing is drawn, and the frame still counts.
    device.canBeginScene = false;
    // The refused scene raises begunScenes to 2, while endedScenes stays at 1: EndScene may only
    // follow a BeginScene that succeeded. The windows are not walked either, so the button still
    // has a single entry, yet the render count reaches 2.
    game.OnRender(RenderParams());
    EXPECT_EQ(device.begunScenes, 2);
    EXPECT_EQ(device.endedScenes, 1);
    EXPECT_EQ(button.seenUnderCursor.size(), 1u);
    EXPECT_EQ(game.GetRenderCount(), 2);

    // The windows are locals, so the tree is taken apart link by link before they go out of scope.
    core.root.RemoveChild(panel);
    panel.RemoveChild(button);
    g_painter = previousPainter;
    g_renderDevice = previousDevice;
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameTest, TheDebugOverlayCoversTheRootWindowLastAndStaysLastWithoutTakingTheCursor)
{
    SceneCountingRenderDevice device;
    Painter painter;
    RecordingPrim2D prim;
    // These scoped globals are declared after the objects they point to, so they are undone first
    // and an ASSERT that returns early cannot leave a global pointing at a dead device, painter or
    // prim.
    const ScopedGlobal<RenderDevice> renderDeviceGlobal(g_renderDevice, &device);
    const ScopedGlobal<Painter> painterGlobal(g_painter, &painter);
    const ScopedGlobal<Prim2D> prim2DGlobal(g_prim2D, &prim);
    DebugOverlayWindow& overlay = game.GetDebugOverlay();
    UiTipWindow& tips = game.GetUiTipSystem().GetWindow();
    game.AttachWindows();
    // The main view window first, the HUD over it, the front end over the HUD, the tips below the
    // info card and the overlay, hidden until a tip shows.
    ASSERT_EQ(core.root.ChildCount(), 6);
    EXPECT_EQ(core.root.Children()[0], &game.GetMainViewWindow());
    EXPECT_EQ(core.root.Children()[1], &game.GetHud());
    EXPECT_EQ(core.root.Children()[2], &game.GetFrontEnd());
    EXPECT_EQ(core.root.Children()[3], &tips);
    EXPECT_EQ(core.root.Children()[4], &game.GetGameInfoCard()) << "the info card just below the overlay";
    EXPECT_EQ(core.root.Children()[5], &overlay);
    EXPECT_FALSE(game.GetMainViewWindow().IsVisible()) << "no match plays";
    EXPECT_FALSE(game.GetHud().IsVisible());
    EXPECT_EQ(game.GetMainViewWindow().Area(), core.root.Area());
    EXPECT_EQ(game.GetHud().Area(), core.root.Area());
    EXPECT_STREQ(tips.Name(), "UiTipWindow");
    EXPECT_FALSE(tips.IsVisible());
    EXPECT_EQ(tips.Area(), core.root.Area());
    EXPECT_STREQ(overlay.Name(), "DebugOverlayWindow");
    EXPECT_EQ(overlay.Area(), core.root.Area());
    EXPECT_EQ(game.GetGameInfoCard().Area(), core.root.Area());
    // Attaching also prints the order of the root windows on one line; the names searched for
    // below are in the same order as the children checked above.
    const std::vector<std::string> lines = output.PrintedLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Root windows : MainView, Hud, FrontEnd, UiTipWindow, GameInfoCard, DebugOverlayWindow"),
              lines.end());

    CursorWatchingWindow panel("panel");
    panel.SetArea(Rect(0, 0, 200, 100));
    // The panel joins at index 6, behind the overlay at index 5. The next render must swap them,
    // leaving the panel at 5 and the overlay at 6.
    core.root.AddChild(panel);
    game.OnRender(RenderParams());
    ASSERT_EQ(core.root.ChildCount(), 7);
    EXPECT_EQ(core.root.Children()[6], &overlay) << "back on top of the window that joined after it";
    EXPECT_EQ(panel.seenUnderCursor, std::vector<Window*>{&panel}) << "the overlay leaves the cursor to the others";

    // Setting the root's area is followed by a layout pass, after which the overlay must have
    // grown from 200 by 100 to 300 by 150 along with it.
    core.root.SetArea(Rect(0, 0, 300, 150));
    core.root.RefreshLayoutRecursive();
    EXPECT_EQ(overlay.Area(), Rect(0, 0, 300, 150));

    // The panel belongs to the test, not to the game, so it is removed separately. Only then can
    // the detach bring the root's child count down to 0.
    core.root.RemoveChild(panel);
    game.DetachWindows();
    EXPECT_EQ(overlay.Parent(), nullptr);
    EXPECT_EQ(tips.Parent(), nullptr);
    EXPECT_EQ(game.GetGameInfoCard().Parent(), nullptr);
    EXPECT_EQ(core.root.ChildCount(), 0);
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(GameTest, TheClientsTransferCountersComeBeforeTheHostsFour)
{
    // The host world's two path-finder counters joined the registry with the world itself.
    ASSERT_EQ(core.counters.CounterCount(), 2);
    EXPECT_STREQ(core.counters.GetCounter(0)->GetGroup(), "NavMesh");
    // Adds ten counters to the two already there: four of the client at 2 to 5, four of the host
    // at 6 to 9, and two for drawn props at 10 and 11, which makes 12.
    game.RegisterCounters();
    ASSERT_EQ(core.counters.CounterCount(), 12);
    for (int32_t i = 2; i < 10; ++i)
        EXPECT_STREQ(core.counters.GetCounter(i)->GetGroup(), i < 6 ? "Network.Client" : "Network.Server") << i;
    EXPECT_STREQ(core.counters.GetCounter(6)->GetName(), "Sent Bytes /sec");
    EXPECT_STREQ(core.counters.GetCounter(9)->GetName(), "Received Packets /sec");
    // Then the client's drawn props.
    EXPECT_STREQ(core.counters.GetCounter(10)->GetName(), "Prop Meshes");
    EXPECT_STREQ(core.counters.GetCounter(11)->GetName(), "Prop Mesh Batches");
    EXPECT_STREQ(core.counters.GetCounter(11)->GetGroup(), "Rendering");
    // Takes back only what RegisterCounters added. The two path-finder counters stay, because they
    // came with the host's world and not with this call.
    game.UnregisterCounters();
    EXPECT_EQ(core.counters.CounterCount(), 2);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameTest, UserFilesAreSavedOnlyWhenChangedAndLoadBack)
{
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    game.SaveUserFiles();
    ASSERT_EQ(platform.files.size(), 2u) << "nothing changed: only the bindings and the chat layout, always written";
    EXPECT_EQ(platform.files.count(InputBindingsFile::kFileName), 1u);
    EXPECT_EQ(platform.files.count(HudChatConfiguration::kFileName), 1u);

    game.GetHeroPreferences().FindOrAdd("Hero_Tessa").heroKitIndex = 2;
    // The test raises this flag itself after editing the entry directly; the save writes the
    // preferences only when it is set, and clears it afterwards.
    game.GetHeroPreferences().isChanged = true;
    game.SaveUserFiles();
    EXPECT_EQ(platform.files.count(HeroPreferences::kFileName), 1u);
    EXPECT_EQ(platform.files.count(IgnoreList::kFileName), 0u) << "the unchanged list stays unwritten";
    EXPECT_FALSE(game.GetHeroPreferences().isChanged);

    // No flag is set by hand here: adding the account marks the list as changed, as the file
    // written by the next save shows.
    game.GetIgnoreList().AddAccountToIgnore(77);
    game.SaveUserFiles();
    EXPECT_EQ(platform.files.count(IgnoreList::kFileName), 1u);
    EXPECT_FALSE(game.GetIgnoreList().isChanged);

    // A tip shown is remembered in the cloud too.
    game.GetUiTipSystem().GetRegistry().MarkShown(UiTipType::HudRecall);
    game.SaveUserFiles();
    EXPECT_EQ(platform.files.count("ui_tips.json"), 1u);

    // Empties both in memory without saving, so the hero kit and the ignored account found after
    // the load can only have come from the stored files.
    game.GetHeroPreferences().heroInfos.Clear();
    game.GetIgnoreList().RemoveAccountToIgnore(77);
    game.LoadUserFiles();
    // An ASSERT, because the next line dereferences the result of the same search.
    ASSERT_NE(game.GetHeroPreferences().Find("Hero_Tessa"), nullptr);
    EXPECT_EQ(game.GetHeroPreferences().Find("Hero_Tessa")->heroKitIndex, 2);
    EXPECT_TRUE(game.GetIgnoreList().IsIgnored(77));
    EXPECT_TRUE(output.Asserts().empty()) << testing::PrintToString(output.Asserts());
    EXPECT_TRUE(output.Errors().empty()) << testing::PrintToString(output.Errors());
}

namespace
{
constexpr int64_t kLoopbackAccount = 9100;
constexpr int32_t kLoopbackMatchTicks = 300;
constexpr int32_t kLobbyStepsPerUpdate = 5;
constexpr int32_t kHostListenAttempts = 5;

// The game object's own host and client in one match over ENet on 127.0.0.1: the match systems of
// the small package "Fen" come from a test host that itself never listens.
class GameLoopbackTest : public testing::Test
{
protected:
    // The members are built before this body runs, the game among them, so the game's constructor
    // still sees the earlier random stream and only what follows uses the test's own.
    GameLoopbackTest()
        : previousStream(g_randomStream)
    {
        g_randomStream = &stream;
    }
    ~GameLoopbackTest() override
    {
        // Destroys the game while the test's stream is still installed. Left to the members' own
        // destruction, it would go only after the global had been put back.
        game.reset();
        g_randomStream = previousStream;
    }

    // Two a side: the account at seat 0, computer players at the others, every seat with a hero.
    static Lobby MatchLobby()
    {
        Lobby lobby = TestMatchHost::GivenSeatsLobby({kLoopbackAccount});
        // Each seat takes the name at its own index, so the list must hold at least as many heroes
        // as the lobby has slots.
        const std::vector<const char*> heroes = ShippedHeroNames();
        for (int32_t seat = 0; seat < lobby.playerSlots.Count(); ++seat)
            lobby.playerSlots.Slot(seat)._heroState._heroDefId.SetName(heroes[static_cast<size_t>(seat)]);
        return lobby;
    }

    // Starts the game's own host on a free local port and returns true once it listens, or false
    // after five failed attempts. It must succeed before JoinParams is called, which reads the
    // port chosen here.
    bool StartHost()
    {
        // A reference, so the port and the lobby stay in the shared setup after this method
        // returns.
        WorldServerSetupParams& setup = systems.setup;
        setup.lobby = MatchLobby();
        // One checksum in five ticks is validated; the match test derives the number of
        // validations it expects from this interval.
        setup.ChecksumParams.SetInterval(5);
        setup.ChecksumParams.first = true;
        setup.ConnectionTimeout = 10.0f;
        setup.SetWorldEventLogFileName(HostEventLogPath().c_str());
        for (int32_t attempt = 0; attempt < kHostListenAttempts; ++attempt)
        {
            // A port that was unused when asked for can be taken by another process before the
            // host binds it, so every attempt asks for a new one.
            setup.Port = TestENetHost::UnusedPort();
            game->GetWorldServer().Setup(setup);
            if (game->GetWorldServer().GetNetwork().IsListening())
                return true;
            // The failed setup is undone before the next attempt, so that Setup does not run on
            // top of a half-started host.
            game->GetWorldServer().Teardown();
        }
        return false;
    }

    // The game id, password and account must match what the host was given, because the client
    // joins over a real connection and not through shared memory.
    WorldClientSetupParams JoinParams() const
    {
        WorldClientSetupParams params;
        params.SetupType = WorldClientSetupType::JoinGame;
        params.HasConnection = true;
        params.ConnectionEndPoint = IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), systems.setup.Port);
        params.GameId = TestMatchHost::kGameId;
        params.Password = TestMatchHost::kPassword;
        params.player.accountId = kLoopbackAccount;
        params.player.playerName.Append("Wren");
        params.ShouldSendGameSignals = false;
        params.HasEffects = false;
        params.connectionTimeoutSeconds = 10.0f;
        params.SetWorldEventLog(ClientEventLogPath().c_str());
        return params;
    }

    // The same paths are handed to the worlds for writing and used again by the test to read the
    // logs back.
    std::string HostEventLogPath() const { return userFolder.Path() + "/host.events.txt"; }
    std::string ClientEventLogPath() const { return userFolder.Path() + "/client.events.txt"; }

    // One frame of the game; the host's checksum of every tick it ran is kept.
    void Update(int32_t steps)
    {
        World& hostWorld = game->GetWorldServer().GetServerWorld();
        const int32_t before = hostWorld.GetTick();
        game->OnUpdate(steps);
        // The checksum is filed under the tick reached after the update. With one step per update
        // every tick run gets an entry; when one update runs several, only the last of them does.
        // A tick that did not move, or a state that is not valid, adds nothing.
        if (hostWorld.GetTick() != before && hostWorld.IsStateValid())
            hostChecksums[hostWorld.GetTick()] = hostWorld.CalculateChecksum(WorldChecksumParams::Whole());
    }

    // Runs whole game frames until the condition holds, and returns false if 30 seconds pass
    // first. The condition is tested after a frame, so at least one update always runs.
    template <typename Condition>
    bool UpdateUntil(int32_t steps, Condition&& condition)
    {
        return WaitUntil(
            [&] {
                Update(steps);
                return condition();
            },
            30s);
    }

    // Declared first and so destroyed last: the game that writes its logs into this folder is gone
    // by then.
    ScopedTempFolder userFolder{true};
    ScopedGameCore core;
    ListenerRecordingSoundSystem sound;
    TestMatchHost systems;
    RandomStream stream;
    RandomStream* previousStream;
    // Held by pointer so that the destructor can end the game at a chosen moment, ahead of the
    // other members.
    std::unique_ptr<Game> game = std::make_unique<Game>();
    // Keyed by tick, because the client may be behind the host and has to be compared with the
    // host's state at the client's own tick.
    std::map<int32_t, WorldChecksum> hostChecksums;
};
} // namespace

TEST_F(GameLoopbackTest, BothWorldsRunInLockStepUnderTheGamesUpdateAndEndCleanly)
{
    ASSERT_TRUE(StartHost());
    WorldServer& host = game->GetWorldServer();
    WorldClient& client = game->GetWorldClient();
    // The host must already be listening, since the parameters carry the port it settled on.
    client.Setup(JoinParams());
    ASSERT_TRUE(UpdateUntil(kLobbyStepsPerUpdate, [&] { return client.GetNetwork().HasJoinedGame(); }));
    // In the lobby there are two tags, the game id first; a third, the player's name, comes only
    // with the running match.
    const std::vector<std::string> inLobby = CrashReportLines(*game);
    ASSERT_EQ(inLobby.size(), 2u) << testing::PrintToString(inLobby);
    EXPECT_EQ(inLobby[0], "GameId:" + std::to_string(TestMatchHost::kGameId));

    // Starting waits for the join, so the account at seat 0 is connected when the match begins.
    ASSERT_TRUE(host.StartGame());
    ASSERT_TRUE(
        UpdateUntil(1, [&] { return client.IsPlaying() && client.GetWorld()->GetTick() >= kLoopbackMatchTicks; }));

    // The host validated every fifth tick, and the client found each validation equal.
    EXPECT_FALSE(client.HasSavedChecksumMismatch());
    const std::vector<std::string> lines = systems.Lines();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    const auto validations = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Validating Checksum. Tick:", 0) == 0;
    });
    // 300 ticks at one validation in five give 60. Two fewer, 58, are enough, which leaves room
    // for validations not yet through at either end of the run.
    EXPECT_GE(validations, kLoopbackMatchTicks / 5 - 2);
    const std::vector<std::string> errors = systems.Errors();
    // Looks only for the mismatch report, so other errors among these lines do not fail the test
    // here.
    EXPECT_TRUE(std::none_of(errors.begin(), errors.end(), [](const std::string& error) {
        return error.rfind("Client checksum does not match", 0) == 0;
    })) << testing::PrintToString(errors);
    World& clientWorld = *client.GetWorld();
    // The client's present tick must be one the host has run with its checksum kept, which holds
    // because the match was driven one step per update.
    const auto kept = hostChecksums.find(clientWorld.GetTick());
    ASSERT_NE(kept, hostChecksums.end());
    EXPECT_TRUE(WorldChecksum::IsEqual(kept->second, clientWorld.CalculateChecksum(WorldChecksumParams::Whole())));

    const std::vector<std::string> inMatch = CrashReportLines(*game);
    ASSERT_EQ(inMatch.size(), 3u) << testing::PrintToString(inMatch);
    EXPECT_EQ(inMatch[1], "WorldTick:" + std::to_string(clientWorld.GetTick()));
    EXPECT_EQ(inMatch[2], "PlayerName:Wren");

    // While the match plays every update places the sound listener above the main view's camera.
    ASSERT_FALSE(sound.listenerPositions.empty());
    // No update has run since the last recorded position, so the camera is still where it was then
    // and the coordinates can be compared exactly.
    const Vector3 listener = game->GetMainView().GetCamera().GetListenerBasis().position;
    EXPECT_EQ(sound.listenerPositions.back().x, listener.x);
    EXPECT_EQ(sound.listenerPositions.back().y, listener.y);
    EXPECT_EQ(sound.listenerPositions.back().z, listener.z);

    // The client's step moves the main view's camera through the main view window, by the step's
    // time.
    MainViewCamera& camera = game->GetMainView().GetCamera();
    const float yawBefore = camera.GetYaw();
    // A yaw velocity of 10 over the 0.1 passed to Update should turn the camera by 1.0, which is
    // the difference checked below with a small tolerance for rounding.
    camera.yawVelocity = 10.0f;
    game->GetMainViewWindow().Update(0.1f);
    EXPECT_NEAR(camera.GetYaw(), yawBefore + 1.0f, 0.01f);
    SceneCountingRenderDevice device;
    RenderDevice* previousDevice = g_renderDevice;
    g_renderDevice = &device;
    RenderParams frame;
    frame.elapsedSeconds = 0.1f;
    // The first render of this test, so the view and its window must each count exactly one frame,
    // however many updates came before.
    game->OnRender(frame);
    g_renderDevice = previousDevice;
    EXPECT_EQ(device.endedScenes, 1);
    // The frame draws the playing client's view through the main view window, which the client
    // holds as its view.
    EXPECT_EQ(game->GetMainView().GetFrameCount(), 1);
    EXPECT_EQ(game->GetMainViewWindow().RenderedFrameCount(), 1);
    EXPECT_EQ(game->GetWorldClient().GetMainView(), &game->GetMainViewWindow());

    // What the worlds logged reaches the disk at a flush, before either log is closed: the files
    // end with a whole line, where the file's buffer alone would cut one.
    game->FlushLogs();
    for (const std::string& path : {HostEventLogPath(), ClientEventLogPath()})
    {
        std::ifstream file(path, std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Stops here on an empty file, because back() on an empty string is undefined.
        ASSERT_FALSE(text.empty()) << path;
        EXPECT_EQ(text.back(), '\n') << path;
    }

    // The client's teardown ends the host this program runs for it; then no thread or socket is left.
    client.Teardown("GameLoopbackTest");
    host.Teardown();
    EXPECT_FALSE(client.IsSetup());
    EXPECT_FALSE(host.IsSetup());
    EXPECT_FALSE(client.GetNetwork().GetThread().IsConnectingOrConnected());
    EXPECT_FALSE(host.GetNetwork().GetThread().IsRunning());
    EXPECT_FALSE(host.GetNetwork().IsListening());
    // With the match gone the crash tags must go too, back to the empty list of a game that never
    // joined one.
    EXPECT_TRUE(CrashReportLines(*game).empty());
}

namespace
{
// The game listening to the platform's input system on SDL's dummy driver, over a panel with a
// focus controller and its focused field.
class GameSdlEventTest : public testing::Test
{
protected:
    // The game is registered as a listener here and must be removed again before it is destroyed,
    // because the input system is declared earlier and outlives it.
    GameSdlEventTest()
        : previousInput(g_inputSystem)
    {
        g_inputSystem = &input;
        input.AddListener(&game);
        panel.CreateFocusController(false);
        // Set before the field joins the panel, which already has its focus controller. The tests
        // never ask for focus explicitly, yet expect the field to receive the keys first.
        field.focusable = true;
        panel.AddChild(field);
        core.root.AddChild(panel);
        // Drops whatever the windows logged while being put together, so a test starts from an
        // empty log.
        log.clear();
    }
    ~GameSdlEventTest() override
    {
        // Undoes the constructor while all members still exist: the panel leaves the tree, the
        // game stops listening, and the global goes back to the earlier input system.
        core.root.RemoveChild(panel);
        input.RemoveListener(&game);
        g_inputSystem = previousInput;
    }

    // Only queues the event; no window hears of it until Pump runs.
    void Push(SDL_Event event) { PushSdlEvent(event); }

    // Takes every queued event into the input system, as the main window does, and gives back
    // what the tree received meanwhile.
    std::vector<std::string> Pump()
    {
        // Cleared first, so each call returns just the calls caused by the events queued since the
        // previous one.
        log.clear();
        PumpSdlEvents(input);
        return log;
    }

    OutputCapture output;
    ScopedSdlVideo video;
    ScopedGameCore core;
    RecordingGameSlots slots;
    SdlInputSystem input{nullptr};
    InputSystem* previousInput;
    Game game;
    // Both windows write into this log, so it has to be declared before them.
    std::vector<std::string> log;
    RecordingWindow panel{"panel", log, Rect(0, 0, 200, 100)};
    RecordingWindow field{"field", log, Rect(0, 0, 100, 50)};
};
} // namespace

TEST_F(GameSdlEventTest, PlatformEventsReachTheWindowTreeThroughTheGame)
{
    // Press and release are queued together and handled by one Pump. The press goes from the
    // focused field up to the panel, then is offered to the whole tree; the release adds no entry
    // and no signal, so exactly one signal is expected.
    Push(SdlTestKeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
    Push(SdlTestKeyEvent(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A));
    EXPECT_EQ((std::vector<std::string>{"field:OnKeyPressed", "panel:OnKeyPressed", "field:OnKeyPressedAnywhere",
                                        "panel:OnKeyPressedAnywhere"}),
              Pump());
    EXPECT_EQ(slots.Types(), (std::vector<GameSignalType>{GameSignalType::UnhandledKeyPressed}));

    // Typed text follows the focus from the field to its panel, but is not offered to the whole
    // tree as an untrapped key is.
    Push(SdlTestTextEvent("x"));
    EXPECT_EQ((std::vector<std::string>{"field:OnCharacterTyped", "panel:OnCharacterTyped"}), Pump());

    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    // Mouse input can make windows log other calls as well, so the result is kept and filtered for
    // the one call of interest.
    const std::vector<std::string> pressed = Pump();
    EXPECT_EQ((std::vector<std::string>{"field", "panel"}),
              RecordingWindow::WindowsThatGot(pressed, "OnMouseButtonPressed"));
    Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    const std::vector<std::string> released = Pump();
    EXPECT_EQ((std::vector<std::string>{"field", "panel"}),
              RecordingWindow::WindowsThatGot(released, "OnMouseButtonReleased"));

    Push(SdlTestWheelEvent(1, 1.0f));
    const std::vector<std::string> wheeled = Pump();
    EXPECT_EQ((std::vector<std::string>{"field", "panel"}),
              RecordingWindow::WindowsThatGot(wheeled, "OnMouseWheelMoved"));

    // The loss of focus travels from the panel down to the field, the reverse of the order in
    // which keys, text and mouse input climb.
    Push(SdlTestWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ((std::vector<std::string>{"panel:OnInputFocusLost", "field:OnInputFocusLost"}), Pump());
    EXPECT_TRUE(output.IsClean());
}
