// The game object: its crash-report tags, keys no window trapped, its frame update without and with
// a lock already held, and its counters.
#include "Game/Core/Game.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Debug/Counters.h"
#include "Core/Input/KeyEvent.h"
#include "Core/Render/RenderParams.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Window/RootWindow.h"
#include "Game/Core/GameSignal.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The core pieces the game object drives, installed as the program's for one test: the
// floating-point lock, the counter registry and the root window.
class ScopedGameCore
{
public:
    ScopedGameCore()
        : previousLock(g_determinilisticFloatingPointControl)
        , previousCounters(g_counters)
        , previousRoot(g_rootWindow)
    {
        g_determinilisticFloatingPointControl = &lock;
        g_counters = &counters;
        g_rootWindow = &root;
        root.SetArea(Rect(0, 0, 200, 100));
    }
    ~ScopedGameCore()
    {
        g_rootWindow = previousRoot;
        g_counters = previousCounters;
        g_determinilisticFloatingPointControl = previousLock;
    }
    ScopedGameCore(const ScopedGameCore&) = delete;
    ScopedGameCore& operator=(const ScopedGameCore&) = delete;

    DeterminilisticFloatingPointControl lock;
    Counters counters;
    RootWindow root;

private:
    DeterminilisticFloatingPointControl* previousLock;
    Counters* previousCounters;
    RootWindow* previousRoot;
};

std::vector<std::string> CrashReportLines(const Game& game)
{
    DynamicVector<DynamicString> lines;
    game.GetCrashReportInfo(lines);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < lines.Count(); ++i)
        texts.emplace_back(lines[i].GetBuffer());
    return texts;
}

KeyEvent Key(KeyboardKey key, bool isDown)
{
    KeyEvent event;
    event.key = key;
    event.isDown = isDown;
    return event;
}

class GameTest : public testing::Test
{
protected:
    OutputCapture output;
    ScopedGameCore core;
    RecordingGameSlots slots;
    Game game;
};
} // namespace

TEST_F(GameTest, CrashReportsCarryNoMatchTagsOutsideAMatch)
{
    EXPECT_TRUE(CrashReportLines(game).empty());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameTest, AKeyPressNoWindowTrappedIsSentOnAndItsReleaseIsNot)
{
    std::vector<std::string> log;
    RecordingWindow window("window", log, Rect(0, 0, 200, 100));
    core.root.AddChild(window);

    EXPECT_FALSE(game.OnKeyPressed(Key(KeyboardKey::A, true)));
    EXPECT_FALSE(game.OnKeyPressed(Key(KeyboardKey::A, false)));
    ASSERT_EQ(slots.signals.size(), 1u);
    EXPECT_EQ(slots.signals[0].Type(), GameSignalType::UnhandledKeyPressed);
    EXPECT_EQ(slots.signals[0].value, static_cast<int32_t>(KeyboardKey::A));
    EXPECT_EQ((std::vector<std::string>{"window"}), RecordingWindow::WindowsThatGot(log, "OnKeyPressedAnywhere"))
        << "the press reached the whole tree before it was given up";

    // A window that traps the key keeps it from the game's bindings.
    window.traps.insert("OnKeyPressedAnywhere");
    EXPECT_TRUE(game.OnKeyPressed(Key(KeyboardKey::B, true)));
    EXPECT_EQ(slots.signals.size(), 1u);
    core.root.RemoveChild(window);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(GameTest, AnUpdateOfNoStepsRunsEveryStepButTheSimulation)
{
    game.OnRender(RenderParams());
    game.OnRender(RenderParams());
    EXPECT_EQ(game.GetRenderCount(), 2);
    const int32_t hostTick = game.GetWorldServer().GetServerWorld().GetTick();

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
    core.lock.Lock();
    game.OnRender(RenderParams());
    game.OnUpdate(1);
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"!isLocked"}));
    EXPECT_EQ(game.GetRenderCount(), 0) << "the update ran to its end";
    EXPECT_FALSE(core.lock.IsLocked());
}

TEST_F(GameTest, TheClientsTransferCountersComeBeforeTheHostsFour)
{
    // The host world's two path-finder counters joined the registry with the world itself.
    ASSERT_EQ(core.counters.CounterCount(), 2);
    EXPECT_STREQ(core.counters.GetCounter(0)->GetGroup(), "NavMesh");
    game.RegisterCounters();
    ASSERT_EQ(core.counters.CounterCount(), 10);
    for (int32_t i = 2; i < 10; ++i)
        EXPECT_STREQ(core.counters.GetCounter(i)->GetGroup(), i < 6 ? "Network.Client" : "Network.Server") << i;
    EXPECT_STREQ(core.counters.GetCounter(6)->GetName(), "Sent Bytes /sec");
    EXPECT_STREQ(core.counters.GetCounter(9)->GetName(), "Received Packets /sec");
    game.UnregisterCounters();
    EXPECT_EQ(core.counters.CounterCount(), 2);
    EXPECT_TRUE(output.IsClean());
}
