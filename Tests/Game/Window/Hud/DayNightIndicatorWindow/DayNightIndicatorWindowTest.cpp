// The minimap's day and night indicator on a cycle of a 300 s day and a 180 s night starting at
// day: the state image through each state's opening animation, still and closing animation (the
// day's before any state), the hand's turn over the cycle, the time queries without a client
// world, and the card's times.
#include "Game/Window/Hud/DayNightIndicatorWindow/DayNightIndicatorWindow.h"

#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/World.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedDataFolder.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Each state names the other as its next, so the cycle closes after 300 + 180 = 480 seconds. Index
// 0 holds the day and index 1 the night.
WorldDayNightDef MakeCycle()
{
    WorldDayNightDef def;
    WorldDayNightStateDef& day = def.stateDefs[0];
    day.duration = 300.0f;
    day.detectionRangeScalar = 1.0f;
    day.nextState = WorldDayNightState::Night;
    WorldDayNightStateDef& night = def.stateDefs[1];
    night.duration = 180.0f;
    night.detectionRangeScalar = 1.0f;
    night.nextState = WorldDayNightState::Day;
    def.initialState = WorldDayNightState::Day;
    return def;
}

// Each state's animations last a second: ten frames at ten a second.
BrushAnimationText OneSecondAnimation()
{
    BrushAnimationText text;
    text.framesPerSecond = "10";
    return text;
}

// A window's owner that disables it.
class Disabled : public WindowFlagCallback
{
public:
    // The answer is the same for whichever window asks, so one object can serve any of them.
    bool Answer(const Window&) const override { return false; }
};

// The same names serve as animation files, as manifest entries and as the names set in the
// window's definition, so all three have to agree.
const std::vector<std::string> kAnimationNames = {"DayStart", "DayEnd", "NightStart", "NightEnd"};

// The window gets its world through the HUD and its client, so a test can take the world away by
// clearing one pointer. The state image is compared by brush pointer, either a still brush of the
// recording painter or a frame of a loaded animation.
class DayNightIndicatorWindowTest : public HighmoorMatch
{
protected:
    DayNightIndicatorWindowTest()
    {
        auto* script = new FakeWorldScript();
        // The script points at the fixture's own cycle rather than a copy, so a test can change
        // the durations while the world runs.
        script->dayNightDef = &cycle;
        world.ReplaceScript(script);
        client.world = &world;
        client.isGameStarted = true;
        data.Write("Texture/sheet.tga", "not read by the fake textures");
        for (const std::string& name : kAnimationNames)
            WriteBrushAnimation(data, name, OneSecondAnimation().Text());
        WriteBrushAnimationManifest(data, kAnimationNames);
        // Setup comes after the animation files and the manifest are written, since the animations
        // are to be found by name from here on.
        animations.Setup();
        DayNightIndicatorWindowDef& def = window.GetIndicatorDef();
        def.underlay.SetName("Underlay");
        def.dynamicUnderlayLayout = WholeAreaLayout();
        def.dayUnderlayData.stateStartingAnimation.SetName("DayStart");
        def.dayUnderlayData.stateUnderlay.SetName("Day");
        def.dayUnderlayData.stateEndingAnimation.SetName("DayEnd");
        def.nightUnderlayData.stateStartingAnimation.SetName("NightStart");
        def.nightUnderlayData.stateUnderlay.SetName("Night");
        def.nightUnderlayData.stateEndingAnimation.SetName("NightEnd");
        def.rotatingBrushLayout = WholeAreaLayout();
        def.rotatingBrush.SetName("Hand");
        // The area is 40 by 40 pixels, and both layouts fill it whole, so the state image is
        // expected at exactly this rectangle.
        window.SetArea(Rect(10, 10, 50, 50));
    }
    // The world belongs to the base class and would outlive the cycle its script points at, so the
    // worlds are torn down here, while the cycle still exists.
    ~DayNightIndicatorWindowTest() override
    {
        animations.Teardown();
        TeardownWorlds();
    }

    // The world at the tick, run as its owner runs it, so that a state ends on time.
    void RunTickAt(int32_t tick)
    {
        // The tick is set first because ExecuteTick works on the current one. There are 100 ticks
        // to a second: the 300 second day ends at tick 30000.
        world.SetTick(tick);
        world.ExecuteTick();
    }

    // Gives null for an unknown animation or for an index past its last frame.
    static Brush* Frame(const char* animation, int32_t index)
    {
        BrushAnimation* found = BrushAnimationId(animation).GetAnimation();
        return found != nullptr && index < found->FrameCount() ? &found->GetFrame(index) : nullptr;
    }

    // What one frame of the window queued, in order.
    std::vector<RecordingPainter::DrawnBrush> Render()
    {
        // Only what is drawn between Start and Finish counts as this frame.
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        window.OnRender(context);
        recording.Finish();
        return recording.drawnBrushes;
    }

    OutputCapture capture;
    ScopedDataFolder data;
    // The painter is given a pointer to the data folder, so the folder must be declared before it.
    // In the same way the client stands before the HUD and the HUD before the window.
    RecordingPainter recording{{"Underlay", "Day", "Night", "Hand"}, &data};
    BrushAnimationSystem animations;
    ScopedGlobal<BrushAnimationSystem> animationsGlobal{g_brushAnimationSystem, &animations};
    WorldDayNightDef cycle = MakeCycle();
    FakeMatchClient client;
    Hud hud{&client};
    DayNightIndicatorWindow window{&hud};
};
} // namespace

TEST_F(DayNightIndicatorWindowTest, TheStateImageOpensAndClosesEachStateAndStaysStillBetween)
{
    EXPECT_STREQ(window.Name(), "DayNightIndicatorWindow");
    // No state exists until OnNewGameStarted runs, and the window then falls back to the first
    // frame of the day's opening.
    EXPECT_EQ(window.StateImage(), Frame("DayStart", 0)) << "the day's images before any state is set";
    world.SetTick(0);
    world.DayNight().OnNewGameStarted();
    // Proves that all ten frames were loaded. Without it a missing frame would be null in the
    // table, and a window that gave null would pass.
    ASSERT_NE(Frame("DayStart", 9), nullptr);
    struct Case
    {
        int32_t tick;
        WorldDayNightState state;
        Brush* image;
    };
    // In the order of the ticks: the world runs forward through them.
    const Case cases[] = {
        {0, WorldDayNightState::Day, Frame("DayStart", 0)},
        {50, WorldDayNightState::Day, Frame("DayStart", 5)},
        {150, WorldDayNightState::Day, recording.FindBrush("Day")},
        {15000, WorldDayNightState::Day, recording.FindBrush("Day")},
        {29900, WorldDayNightState::Day, Frame("DayEnd", 0)},
        {29950, WorldDayNightState::Day, Frame("DayEnd", 5)},
        {29995, WorldDayNightState::Day, Frame("DayEnd", 9)},
        {30000, WorldDayNightState::Night, Frame("NightStart", 0)},
        {30035, WorldDayNightState::Night, Frame("NightStart", 3)},
        {30200, WorldDayNightState::Night, recording.FindBrush("Night")},
        {47995, WorldDayNightState::Night, Frame("NightEnd", 9)},
        {48000, WorldDayNightState::Day, Frame("DayStart", 0)},
    };
    for (const Case& each : cases)
    {
        // Ten frames a second at 100 ticks a second make one frame last 10 ticks. Tick 30035 is 35
        // ticks into the night, so frame 3 shows. The closing animation starts 100 ticks before
        // the state ends: tick 29950 is 50 ticks into it, frame 5, and tick 29995 still shows the
        // last frame, 9.
        RunTickAt(each.tick);
        ASSERT_EQ(world.DayNight().GetState(), each.state) << each.tick;
        EXPECT_EQ(window.StateImage(), each.image) << each.tick;
        const std::vector<RecordingPainter::DrawnBrush> drawn = Render();
        // The order of drawing matters: the underlay first, the state image over it and the hand
        // on top.
        ASSERT_EQ(drawn.size(), 3u) << each.tick;
        EXPECT_EQ(drawn[0].brush, recording.FindBrush("Underlay"));
        EXPECT_EQ(drawn[1].brush, each.image) << each.tick;
        EXPECT_EQ(drawn[1].rect, Rect(10, 10, 50, 50));
        EXPECT_EQ(drawn[2].brush, recording.FindBrush("Hand"));
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// The hand's angle is the elapsed share of the whole cycle times a full turn in radians, so it
// does not start over when day changes to night.
TEST_F(DayNightIndicatorWindowTest, TheHandTurnsOncePerCycleWithTheWindowsAlphaAndState)
{
    world.SetTick(0);
    world.DayNight().OnNewGameStarted();
    window.SetAlpha(0.5f);
    std::vector<RecordingPainter::DrawnBrush> drawn = Render();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].rotation, 0.0f) << "at the start of the cycle";
    EXPECT_EQ(drawn[2].color.a, 0.5f);
    EXPECT_EQ(drawn[2].state, static_cast<int32_t>(BrushState::Normal));

    RunTickAt(30000);
    ASSERT_EQ(world.DayNight().GetState(), WorldDayNightState::Night);
    // 300 of 480 seconds are over, a progress of 0.625.
    EXPECT_FLOAT_EQ(window.CycleProgress(), 300.0f / 480.0f) << "the whole day of the cycle is over at nightfall";
    const Disabled disabled;
    // The callback is a local of this test while the window belongs to the fixture, so it is taken
    // off again below before the local goes away.
    window.SetEnabledCallback(&disabled);
    drawn = Render();
    ASSERT_EQ(drawn.size(), 3u);
    // 0.625 of a full turn is about 3.927 radians.
    EXPECT_FLOAT_EQ(drawn[2].rotation, 300.0f / 480.0f * 6.2831855f);
    EXPECT_EQ(drawn[2].state, static_cast<int32_t>(BrushState::Disabled));
    window.SetEnabledCallback(nullptr);
    // The change of state falls exactly on tick 30000, so the night has its full 180 seconds left
    // and none of the day's time carries over.
    EXPECT_EQ(window.TimeElapsedInState(), 0.0f);
    EXPECT_EQ(window.TimeRemainingInState(), 180.0f);

    // A cycle without length does not turn the hand.
    cycle.stateDefs[0].duration = 0.0f;
    // With both durations at zero the cycle's length is zero too, and the progress has to be 0
    // instead of the result of a division by zero.
    cycle.stateDefs[1].duration = 0.0f;
    EXPECT_EQ(window.CycleProgress(), 0.0f);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// Having no world is a normal condition and gives zeros without a report, while having no HUD
// gives zero and an assert as well.
TEST_F(DayNightIndicatorWindowTest, WithoutAClientWorldTheTimesAreNoneAndWithoutAHudThatIsReported)
{
    world.SetTick(0);
    world.DayNight().OnNewGameStarted();
    RunTickAt(7000);
    // Tick 7000 is 70 seconds into the day, which leaves 300 - 70 = 230.
    EXPECT_EQ(window.TimeElapsedInState(), 70.0f);
    EXPECT_EQ(window.TimeRemainingInState(), 230.0f);
    client.world = nullptr;
    EXPECT_EQ(window.TimeElapsedInState(), 0.0f);
    EXPECT_EQ(window.TimeRemainingInState(), 0.0f);
    EXPECT_EQ(window.CycleProgress(), 0.0f);
    // Checked before the window without a HUD is made, because that one is meant to leave an
    // assert in the capture.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    DayNightIndicatorWindow orphan(nullptr);
    EXPECT_EQ(orphan.CycleProgress(), 0.0f);
    EXPECT_FALSE(capture.Asserts().empty()) << "a window without a HUD is a fault of its maker";
}

// The anchor tells whether the card was filled: FillGameInfoCard sets it only when there is a
// state to tell about.
TEST_F(DayNightIndicatorWindowTest, TheCardTellsTheStatesTimesInMinutesAndSecondsOnlyForDayOrNight)
{
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // Rendering to null lets the card be filled without a painter, and the anchor can still be
    // read afterwards.
    renderer.BeginRenderToNull(1.0f, 1.0f);
    window.FillGameInfoCard(card, Point(20, 20));
    renderer.EndRenderToNull();
    EXPECT_NE(renderer.GetAnchorType(), GameInfoCardAnchorType::MainViewBottomRight) << "no card before a state is set";

    world.SetTick(0);
    world.DayNight().OnNewGameStarted();
    // Tick 7525 is 75.25 seconds into the day, the same value the table below formats as " 1:15".
    RunTickAt(7525);
    renderer.BeginRenderToNull(1.0f, 1.0f);
    window.FillGameInfoCard(card, Point(20, 20));
    renderer.EndRenderToNull();
    EXPECT_EQ(renderer.GetAnchorType(), GameInfoCardAnchorType::MainViewBottomRight);
    // The card is anchored to the window's whole area, not to the cursor point passed in.
    EXPECT_EQ(renderer.GetAnchorArea(), window.Area());

    struct Case
    {
        float seconds;
        const char* text;
    };
    // Hours fold into the minutes; a fraction of a second never rounds up to sixty.
    const Case cases[] = {{0.0f, " 0:00"},  {75.25f, " 1:15"},  {300.0f, " 5:00"},
                          {59.6f, " 0:59"}, {3725.0f, "62:05"}, {-1.0f, " 0:00"}};
    // Seconds are cut to whole ones before they are split, so 59.6 gives 59, and 3725 gives 62
    // minutes and 5 seconds. Minutes below ten get a leading space to keep the width, seconds get
    // a leading zero, and a negative time shows as zero.
    for (const Case& each : cases)
    {
        FixedString<32> text;
        DayNightIndicatorWindow::FormatMinutesAndSeconds(each.seconds, text);
        EXPECT_STREQ(text.GetBuffer(), each.text) << each.seconds;
    }
}
