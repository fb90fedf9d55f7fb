// The core object's update: steps of the frame clock from a clock the test drives.
#include "Core/Utility/Core.h"

#include "Core/Time/FrameClock.h"
#include "Core/Utility/CoreGame.h"
#include "Core/Utility/CoreRenderHook.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// FrameClock gets its clock as a plain function pointer, so the time to return has to live in a
// global.
uint32_t g_coreTestNow = 0;
uint32_t CoreReadTestClock()
{
    return g_coreTestNow;
}

class CoreRecordingGame : public CoreGame
{
public:
    void OnUpdate(int32_t steps) override { updates.push_back(steps); }
    void OnRender(const RenderParams&) override {}
    void RenderSplashScreen() override {}
    void OnBackBufferResized(int32_t, int32_t) override {}
    std::vector<int32_t> updates;
};

class NamedHook : public CoreRenderHook
{
public:
    // The hooks share one list, which records the order across them. They hold it by reference, so
    // it must outlive them.
    NamedHook(const char* name, std::vector<std::string>& calls)
        : name(name)
        , calls(calls)
    {
    }
    void OnCoreRender() override { calls.push_back(name); }

private:
    const char* name;
    std::vector<std::string>& calls;
};

class CoreTest : public testing::Test
{
protected:
    CoreTest()
    {
        // A start far from zero shows whether the first update sets the base time: counted from
        // zero, 5000 ms would hand out steps.
        g_coreTestNow = 5000;
        g_frameClock = &frameClock;
        core.SetGame(&game);
    }
    // This runs before the members are destroyed, so the global is not left pointing at a dead
    // clock.
    ~CoreTest() override { g_frameClock = nullptr; }

    // Advances the clock by milliseconds, then runs one update.
    void UpdateAfter(uint32_t milliseconds)
    {
        g_coreTestNow += milliseconds;
        core.OnUpdate();
    }

    OutputCapture capture;
    FrameClock frameClock{&CoreReadTestClock};
    CoreRecordingGame game;
    Core core;
};

TEST_F(CoreTest, TheFirstUpdateHandsOutNoStepsButStillUpdatesTheGame)
{
    UpdateAfter(0);
    EXPECT_EQ((std::vector<int32_t>{0}), game.updates);
    EXPECT_EQ(0u, core.GetStepCount());
}

TEST_F(CoreTest, StepsOfTenMillisecondsWithTheRestCarriedOver)
{
    // The rest is carried: 7 ms give no step, 14 give one and leave 4, 11 give one and leave 1, 26
    // give two and leave 6.
    UpdateAfter(0);
    UpdateAfter(7);
    UpdateAfter(7);
    UpdateAfter(7);
    UpdateAfter(25);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 1, 1, 2}), game.updates);
    EXPECT_EQ(4u, core.GetStepCount());
}

TEST_F(CoreTest, APauseIsCaughtUpToTheCapAtFiveStepsAnUpdate)
{
    UpdateAfter(0);
    // 1000 ms would be 100 steps, but 10 are kept: five now and five in the next update. The
    // remainder is dropped, so the third update gets none.
    UpdateAfter(1000);
    UpdateAfter(0);
    UpdateAfter(0);
    UpdateAfter(10);
    EXPECT_EQ((std::vector<int32_t>{0, 5, 5, 0, 1}), game.updates);
    EXPECT_EQ(11u, core.GetStepCount());
}

TEST_F(CoreTest, WithoutGameOrFrameClockTheCoreStillRuns)
{
    core.SetGame(nullptr);
    UpdateAfter(0);
    UpdateAfter(30);
    EXPECT_EQ(3u, core.GetStepCount());
    g_frameClock = nullptr;
    core.SetGame(&game);
    // Without a clock the game is still updated, with zero steps, and the count stays at 3. The
    // earlier updates ran before the game was attached again.
    UpdateAfter(30);
    EXPECT_EQ((std::vector<int32_t>{0}), game.updates);
    EXPECT_EQ(3u, core.GetStepCount());
}

TEST_F(CoreTest, RenderHooksRunInTheOrderTheyWereAdded)
{
    std::vector<std::string> calls;
    NamedHook decals("decals", calls);
    NamedHook textures("textures", calls);
    core.AddRenderHook(&decals);
    core.AddRenderHook(&textures);
    core.OnRender();
    core.RemoveRenderHook(&decals);
    core.OnRender();
    EXPECT_EQ((std::vector<std::string>{"decals", "textures", "textures"}), calls);
    EXPECT_TRUE(capture.IsClean());

    // Adding a hook twice raises an assertion and leaves the list as it was, so it runs once per
    // render. The clean check comes first because this assertion is recorded too.
    core.AddRenderHook(&textures);
    EXPECT_EQ((std::vector<std::string>{"renderHooks.Find(hook) == renderHooks.End()"}), capture.Asserts());
    calls.clear();
    core.OnRender();
    EXPECT_EQ((std::vector<std::string>{"textures"}), calls);
}

TEST_F(CoreTest, TheGameSetUpMarkIsSetOnce)
{
    EXPECT_FALSE(core.IsGameSetup());
    core.MarkGameSetup();
    EXPECT_TRUE(core.IsGameSetup());
}
}
