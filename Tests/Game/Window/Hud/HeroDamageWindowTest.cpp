// The hero damage window's levels and timings: the bands pick a level, a bigger hit replaces a
// smaller one at once, a smaller one waits until the shown one is half faded, the fade runs on
// the given world time, and a game start or a client teardown clears the display.
#include "Game/Window/Hud/HeroDamageWindow.h"

#include "Game/Core/GameSignal.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
class HeroDamageWindowTest : public testing::Test
{
protected:
    HeroDamageWindowTest()
    {
        HeroDamageWindowDef& def = window.GetDef();
        def.fadeOutDuration = 2.0f;
        const float bands[3][3] = {{5.0f, 15.0f, 0.5f}, {15.0f, 30.0f, 0.75f}, {30.0f, 1000.0f, 1.0f}};
        for (int32_t i = 0; i < HeroDamageWindowDef::kLevelCount; ++i)
        {
            def.levels[i].minDamagePercentageThreshold = bands[i][0];
            def.levels[i].maxDamagePercentageThreshold = bands[i][1];
            def.levels[i].fadeOutDelay = bands[i][2];
        }
    }

    // A draw at now of the hero whose last hit came at time with that size.
    void Draw(float now, float time, float size) { window.CalculateRenderValues(now, true, time, size); }

    HeroDamageWindow window;
};

TEST_F(HeroDamageWindowTest, TheBandsPickTheLevel)
{
    struct Case
    {
        float size;
        int32_t level;
    };
    for (const Case& hit : {Case{4.0f, -1}, Case{5.0f, 0}, Case{14.9f, 0}, Case{15.0f, 1}, Case{30.0f, 2},
                            Case{999.0f, 2}, Case{1000.0f, -1}, Case{0.0f, -1}})
    {
        SCOPED_TRACE(hit.size);
        HeroDamageWindow fresh;
        fresh.GetDef() = window.GetDef();
        fresh.CalculateRenderValues(10.0f, true, 10.0f, hit.size);
        EXPECT_EQ(fresh.CurrentLevel(), hit.level);
        EXPECT_EQ(fresh.DamageAlpha(), hit.level == -1 ? 0.0f : 1.0f);
    }
    // No hero: nothing is taken up.
    window.CalculateRenderValues(10.0f, false, 10.0f, 50.0f);
    EXPECT_EQ(window.CurrentLevel(), -1);
}

TEST_F(HeroDamageWindowTest, TheHighLevelHoldsForItsDelayAndFadesOverTheSharedDuration)
{
    struct Step
    {
        float now;
        int32_t level;
        float alpha;
    };
    Draw(10.0f, 10.0f, 50.0f);
    for (const Step& step : {Step{10.5f, 2, 1.0f}, Step{11.0f, 2, 1.0f}, Step{12.0f, 2, 0.5f}, Step{12.5f, 2, 0.25f},
                             Step{13.0f, -1, 0.0f}, Step{14.0f, -1, 0.0f}})
    {
        SCOPED_TRACE(step.now);
        Draw(step.now, 10.0f, 50.0f);
        EXPECT_EQ(window.CurrentLevel(), step.level);
        EXPECT_FLOAT_EQ(window.DamageAlpha(), step.alpha);
    }
    EXPECT_EQ(window.ShownDamageTime(), 0.0f) << "the same hit is not taken again once it ended";
}

TEST_F(HeroDamageWindowTest, ABiggerHitReplacesAtOnceAndASmallerOneWaitsForHalfTheFade)
{
    Draw(10.0f, 10.0f, 20.0f);
    ASSERT_EQ(window.CurrentLevel(), 1);
    Draw(10.5f, 10.5f, 40.0f);
    EXPECT_EQ(window.CurrentLevel(), 2) << "High over Medium at once";
    EXPECT_EQ(window.ShownDamageTime(), 10.5f) << "its timing from its own hit";

    // High: delay 1 and fade 2, so a smaller hit waits until more than 2 s after the High hit.
    Draw(12.0f, 12.0f, 6.0f);
    EXPECT_EQ(window.CurrentLevel(), 2) << "1.5 s after: the Low hit waits";
    Draw(12.5f, 12.0f, 6.0f);
    EXPECT_EQ(window.CurrentLevel(), 2) << "exactly 2 s after: still waiting";
    Draw(12.51f, 12.0f, 6.0f);
    EXPECT_EQ(window.CurrentLevel(), 0) << "the same Low hit, taken once half the fade has passed";
    EXPECT_EQ(window.ShownDamageTime(), 12.0f);
    // Low: delay 0.5, counted from its own hit, so it is already fading.
    EXPECT_NEAR(window.DamageAlpha(), 1.0f - (0.51f - 0.5f) / 2.0f, 1e-4f);
}

TEST_F(HeroDamageWindowTest, AGameStartAndAClientTeardownClearTheDisplay)
{
    for (GameSignalType type : {GameSignalType::GameStarted, GameSignalType::WorldClientTornDown})
    {
        SCOPED_TRACE(static_cast<int32_t>(type));
        Draw(10.0f, 10.0f, 50.0f);
        ASSERT_EQ(window.CurrentLevel(), 2);
        window.OnSignal(GameSignal(type));
        EXPECT_EQ(window.CurrentLevel(), -1);
        EXPECT_EQ(window.DamageAlpha(), 0.0f);
        EXPECT_EQ(window.ShownDamageTime(), 0.0f);
        // The hit shown before is newer than the cleared time: the next draw takes it up again.
        Draw(11.0f, 10.0f, 50.0f);
        EXPECT_EQ(window.CurrentLevel(), 2);
        window.OnSignal(GameSignal(type));
    }
    OutputCapture capture;
    window.OnSignal(GameSignal(GameSignalType::UnitKilled));
    EXPECT_EQ(capture.Asserts().size(), 1u) << "a signal it does not watch";
    EXPECT_TRUE(window.IgnoresMouse(Point(0, 0)));
}
} // namespace
