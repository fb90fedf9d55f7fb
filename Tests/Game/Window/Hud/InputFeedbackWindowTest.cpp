// The HUD's two input feedback windows over a client of a Highmoor match and an input feedback
// system with a game and a shop entry: each draws only its own channel's latest message (the shop's
// only while the shop shows), at full alpha for the fader's display time from the feedback's world
// time, then fading, then nothing; they are placed by their layout and never take the mouse.
#include "Game/Window/Hud/InputFeedbackWindow.h"

#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/World/World.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

namespace
{
// The two ids only need to differ: the fixture overwrites the context of each, and that context,
// not the kind of purchase failure, decides which window shows the message.
constexpr InputFeedbackId kGameFeedback = InputFeedbackId::PurchaseFailedNotEnoughGold;
constexpr InputFeedbackId kShopFeedback = InputFeedbackId::PurchaseFailedNotNearShop;

class InputFeedbackWindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { SharedHighmoorWorld::Start(); }
    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    // The shared world outlives each test, so its tick is noted before a test can advance it, and
    // the destructor sets it back.
    InputFeedbackWindowTest()
        : savedTick(SharedHighmoorWorld::Get().GetTick())
    {
        client.world = &SharedHighmoorWorld::Get();
        client.isGameStarted = true;
        feedback.GetDef().At(kGameFeedback).context = InputFeedbackContextType::Game;
        feedback.GetDef().At(kShopFeedback).context = InputFeedbackContextType::Shop;
        for (InputFeedbackWindow* window : {&gameWindow, &shopWindow})
        {
            window->SetSources(&client, &feedback);
            InputFeedbackWindowDef& def = window->GetDef();
            def.layout.isValid = true;
            // In the 800 by 600 root this centres the 400 wide window from x 200 to 600, with its
            // bottom 100 above the root's, at 500, and its top at 460.
            def.layout.anchors = WindowAnchors(WindowAnchors::Sides::Bottom);
            def.layout.size = Point(400, 40);
            def.layout.margins.bottom = 100;
            def.fader.displayDuration = 2.0f;
            def.fader.fadeDuration = 1.0f;
            bed.Attach(*window);
        }
    }
    ~InputFeedbackWindowTest() override { SharedHighmoorWorld::Get().SetTick(savedTick); }

    void Feed(InputFeedbackId id)
    {
        feedback.BeginFeedback();
        feedback.AddFeedback(id, nullptr);
        feedback.EndFeedback("test");
    }
    // A world second is 100 ticks. Adding 0.5 before the cast rounds a positive step to the
    // nearest tick, so 0.25 s gives 25 ticks even if the product comes out slightly low.
    void AdvanceWorldSeconds(float seconds)
    {
        World& world = SharedHighmoorWorld::Get();
        world.SetTick(world.GetTick() + static_cast<int32_t>(seconds * 100.0f + 0.5f));
    }

    // The order of these members matters: the sound system exists before the global that points to
    // it, the client before the feedback system that is given it, and the windows before the bed
    // they are attached to, so the bed is destroyed first.
    OutputCapture capture;
    RecordingSoundSystem sound;
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sound};
    int32_t savedTick;
    FakeMatchClient client;
    InputFeedbackSystem feedback{&client};
    InputFeedbackWindow gameWindow{InputFeedbackWindow::kGameChannel};
    InputFeedbackWindow shopWindow{InputFeedbackWindow::kShopChannel};
    WindowTestBed bed{800, 600};
};
} // namespace

TEST_F(InputFeedbackWindowTest, EachWindowShowsOnlyItsChannelAndTheShopsOnlyWhileTheShopShows)
{
    EXPECT_STREQ(gameWindow.Name(), "InputFeedbackWindow");
    EXPECT_EQ(gameWindow.Area(), Rect(200, 460, 600, 500));
    EXPECT_FLOAT_EQ(gameWindow.MessageAlpha(), 0.0f) << "no feedback yet";
    Feed(kGameFeedback);
    EXPECT_FLOAT_EQ(gameWindow.MessageAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(shopWindow.MessageAlpha(), 0.0f);
    Feed(kShopFeedback);
    EXPECT_FLOAT_EQ(gameWindow.MessageAlpha(), 0.0f) << "the latest feedback is the shop's";
    EXPECT_FLOAT_EQ(shopWindow.MessageAlpha(), 0.0f) << "the shop is closed";
    shopWindow.SetShopShown(true);
    EXPECT_FLOAT_EQ(shopWindow.MessageAlpha(), 1.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << (capture.Asserts().empty() ? "" : capture.Asserts()[0]);
}

TEST_F(InputFeedbackWindowTest, AMessageShowsForItsDisplayTimeThenFadesOnTheWorldsTime)
{
    Feed(kGameFeedback);
    struct Step
    {
        float seconds;
        float alpha;
    };
    // The seconds add up to 1, 2, 2.5, 2.75, 3.25 and 13.25 since the feedback. Alpha is 1 up to
    // and including 2 s, then falls by the time past 2 s over the 1 s fade, so 2.75 s gives 0.25,
    // and it stays at 0 once 3 s have passed.
    const Step steps[] = {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.25f, 0.25f}, {0.5f, 0.0f}, {10.0f, 0.0f}};
    for (const Step& step : steps)
    {
        AdvanceWorldSeconds(step.seconds);
        EXPECT_NEAR(gameWindow.MessageAlpha(), step.alpha, 1e-3f) << "after " << step.seconds << " s more";
    }
    bed.Render();
    feedback.Reset();
    EXPECT_FLOAT_EQ(gameWindow.MessageAlpha(), 0.0f);
}

TEST_F(InputFeedbackWindowTest, ItNeverTakesTheMouse)
{
    Feed(kGameFeedback);
    // The point is the centre of the window's area and the message is at full alpha, so a window
    // that took part in the hit test would be found here.
    bed.Render(Point(400, 480));
    EXPECT_NE(bed.Root().FindWindowUnderCursor(Point(400, 480), bed.Root()), &gameWindow);
    EXPECT_FALSE(bed.Click(MouseButton::Left, Point(400, 480)));
}
