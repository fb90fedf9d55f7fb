#include "Core/Render/RenderCallbacks.h"

#include "Core/Utility/Core.h"
#include "Core/Utility/CoreGame.h"
#include "Core/Utility/CoreRenderHook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class RecordingGame : public CoreGame, public CoreRenderHook
{
public:
    void OnUpdate(int32_t) override {}
    void OnRender(const RenderParams& frame) override
    {
        calls.push_back("game");
        renderedFrames.push_back(&frame);
    }
    void RenderSplashScreen() override { calls.push_back("splash"); }
    void OnBackBufferResized(int32_t width, int32_t height) override
    {
        calls.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
    }
    void OnCoreRender() override { calls.push_back("core"); }
    std::vector<std::string> calls;
    std::vector<const RenderParams*> renderedFrames;
};

class RenderCallbacksTest : public testing::Test
{
protected:
    RenderCallbacksTest()
    {
        core.SetGame(&game);
        core.AddRenderHook(&game);
        g_core = &core;
    }
    ~RenderCallbacksTest() override { g_core = nullptr; }

    Core core;
    RecordingGame game;
    RenderCallbacks callbacks;
    // The frame is only passed on by reference; the render device alone knows its contents.
    int32_t frameStorage = 0;
    const RenderParams& frame = *reinterpret_cast<const RenderParams*>(&frameStorage);
};

TEST_F(RenderCallbacksTest, TheSplashScreenStandsInUntilTheGameIsSetUp)
{
    callbacks.OnRender(frame);
    core.MarkGameSetup();
    callbacks.OnRender(frame);
    callbacks.AfterPresent();
    EXPECT_EQ((std::vector<std::string>{"splash", "core", "game"}), game.calls);
    EXPECT_EQ((std::vector<const RenderParams*>{&frame}), game.renderedFrames);
}

TEST_F(RenderCallbacksTest, TheRootWindowTakesTheNewBackBufferSize)
{
    callbacks.OnResize(1280, 720);
    EXPECT_EQ((std::vector<std::string>{"resize 1280x720"}), game.calls);
}

TEST_F(RenderCallbacksTest, NothingIsDrawnWithoutAGame)
{
    core.SetGame(nullptr);
    core.MarkGameSetup();
    callbacks.OnRender(frame);
    callbacks.OnResize(10, 10);
    g_core = nullptr;
    callbacks.OnRender(frame);
    EXPECT_TRUE(game.calls.empty());
}
}
