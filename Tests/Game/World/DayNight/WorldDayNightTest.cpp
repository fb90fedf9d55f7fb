/*
 * Runs the day and night cycle of a world through chosen ticks and checks its state, times,
 * signals, client calls, checksum and saved form. Both worlds of the fixture get a fake script
 * that points at one shared definition, so a test changes the cycle by editing that definition,
 * then starts it and jumps to the ticks of interest. A second is 100 ticks, so a day of 300 s
 * started at tick 0 ends at tick 30000. A client has to be attached before the start when the test
 * looks at the first lighting.
 */
#include "Game/World/DayNight/WorldDayNight.h"

#include "Core/Render/Brush/BrushId.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/DayNight/WorldDayNightDef.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A day of 300 s and a night of 200 s that lead to each other; night halves detection ranges.
WorldDayNightDef MakeCycle()
{
    WorldDayNightDef def;
    // Tests reach the states by index: 0 is the day, 1 the night.
    WorldDayNightStateDef& day = def.stateDefs[0];
    day.duration = 300.0f;
    day.lightName = "Noon";
    day.detectionRangeScalar = 1.0f;
    day.nextState = WorldDayNightState::Night;
    WorldDayNightStateDef& night = def.stateDefs[1];
    night.duration = 200.0f;
    night.lightName = "Moon";
    night.detectionRangeScalar = 0.5f;
    night.nextState = WorldDayNightState::Day;
    def.initialState = WorldDayNightState::Day;
    return def;
}

// Matches on Highmoor whose game mode runs the test's cycle from the tick it starts at.
class WorldDayNightTest : public HighmoorMatch
{
protected:
    WorldDayNightTest()
    {
        StartMatch(other);
        for (World* each : {&world, &other})
        {
            auto* script = new FakeWorldScript();
            // Both scripts share this pointer. Members are initialised before the constructor
            // body, so the definition is already filled here, and later edits by a test reach both
            // worlds.
            script->dayNightDef = &def;
            each->ReplaceScript(script);
        }
    }

    // Starts the cycle at the given tick.
    void Start(World& target, int32_t tick)
    {
        // The tick comes first because the state's times count from it: started at tick 1000, the
        // cycle has run 60 s at tick 7000.
        target.SetTick(tick);
        target.DayNight().OnNewGameStarted();
    }

    // The world's tick as the owner runs it: the tick, then the count.
    static void RunTickAt(World& target, int32_t tick)
    {
        // Jumps straight to the tick; the ones in between are not run.
        target.SetTick(tick);
        target.ExecuteTick();
    }

    // The worlds hold pointers to client and def, which are destroyed right after this body and
    // before the base class. Tearing the worlds down here keeps those pointers valid until the
    // end.
    ~WorldDayNightTest() override { TeardownWorlds(); }

    FakeWorldClient client;
    WorldDayNightDef def = MakeCycle();
};
} // namespace

TEST_F(WorldDayNightTest, AnInitialProgressShortensTheFirstStateByItsShare)
{
    // Half of the 300 s day counts as passed, so the change falls at 150 s, tick 15000. Tick 14999
    // checks that it does not come one tick early.
    def.initialProgressInState = 0.5f;
    Start(world, 0);
    EXPECT_EQ(world.DayNight().GetNextStateTime(), 150.0f);
    RunTickAt(world, 14999);
    EXPECT_EQ(world.GetDayNightState(), WorldDayNightState::Day);
    RunTickAt(world, 15000);
    EXPECT_EQ(world.GetDayNightState(), WorldDayNightState::Night);
    // The night lasts its full length from the change.
    EXPECT_EQ(world.DayNight().GetNextStateTime(), 350.0f);
    EXPECT_EQ(world.DayNight().GetTimeLeftInState(), 200.0f);
    EXPECT_EQ(world.DayNight().GetStateProgress(), 0.0f);
}

TEST_F(WorldDayNightTest, TheGettersFollowTheStateAndTheCycle)
{
    // A start at 10 s, not at zero, shows that elapsed time is measured from the start of the
    // state and not from tick 0.
    Start(world, 1000);
    const WorldDayNight& dayNight = world.DayNight();
    RunTickAt(world, 7000);
    EXPECT_TRUE(dayNight.IsDay());
    EXPECT_EQ(dayNight.GetStateDuration(), 300.0f);
    EXPECT_EQ(dayNight.GetElapsedTimeInState(), 60.0f);
    // 60 / 300 has no exact float form, unlike the other values here, so this one is compared with
    // a tolerance.
    EXPECT_FLOAT_EQ(dayNight.GetStateProgress(), 0.2f);
    EXPECT_EQ(dayNight.GetCycleDuration(), 500.0f);
    // The rest of the day, then the whole night.
    EXPECT_EQ(dayNight.GetTimeUntilInitialState(), 440.0f);
    EXPECT_EQ(dayNight.GetDetectionRangeScalar(), 1.0f);
    ASSERT_NE(dayNight.GetStateIcon(), nullptr);
    EXPECT_STREQ(dayNight.GetStateIcon()->GetName(), "DayNight_DayIcon");
    // Takes effect at once, without a tick. The forced night gets its full 200 s from this moment,
    // and that is also the time until the day returns.
    world.DayNight().ForceDayNightTransition();
    EXPECT_FALSE(dayNight.IsDay());
    EXPECT_EQ(world.GetDetectionRangeScalar(), 0.5f);
    EXPECT_EQ(dayNight.GetTimeUntilInitialState(), 200.0f);
}

TEST_F(WorldDayNightTest, WithoutADefinitionTheWorldStaysInNoStateAndAnswersNeutrally)
{
    Start(world, 0);
    // Removed after the start, so the world has already entered the day when its definition goes
    // away.
    static_cast<FakeWorldScript*>(world.GetScript())->dayNightDef = nullptr;
    const WorldDayNight& dayNight = world.DayNight();
    OutputCapture capture;
    // Asserts and leaves the state alone. The durations then answer 0, while the range scalar
    // answers 1, which as a factor changes nothing.
    world.DayNight().ChangeToNextState();
    EXPECT_EQ(capture.Asserts(), Strings({"def != NULL"}));
    EXPECT_EQ(dayNight.GetState(), WorldDayNightState::Day);
    EXPECT_EQ(dayNight.GetStateDuration(), 0.0f);
    EXPECT_EQ(dayNight.GetStateProgress(), 0.0f);
    EXPECT_EQ(dayNight.GetCycleDuration(), 0.0f);
    EXPECT_EQ(dayNight.GetDetectionRangeScalar(), 1.0f);
    world.DayNight().Reset();
    EXPECT_TRUE(dayNight.IsDay());
    EXPECT_EQ(dayNight.GetStateIcon(), nullptr);
}

TEST_F(WorldDayNightTest, ACycleThatNeverComesBackEndsItsWalk)
{
    // Night leads to night, and a state may lead nowhere: the walks end instead of looping.
    def.stateDefs[1].nextState = WorldDayNightState::Night;
    Start(world, 0);
    // The walk adds day and night, 300 + 200, and stops when the night leads to itself.
    EXPECT_EQ(world.DayNight().GetCycleDuration(), 500.0f);
    world.DayNight().ForceDayNightTransition();
    // The day is not reachable from here, so the answer is just what is left of the night.
    EXPECT_EQ(world.DayNight().GetTimeUntilInitialState(), 200.0f);
    // The definition is edited without a new start, and the sum follows: the duration is worked
    // out from the definition as it stands at the call.
    def.stateDefs[0].nextState = WorldDayNightState::Invalid;
    EXPECT_EQ(world.DayNight().GetCycleDuration(), 300.0f);
    def.stateDefs[0].nextState = WorldDayNightState::Day;
    EXPECT_EQ(world.DayNight().GetCycleDuration(), 300.0f);
}

TEST_F(WorldDayNightTest, AWarningIsMadeOnceAndNotAgainAfterALoad)
{
    world.SetWorldClient(&client, nullptr);
    // The warning belongs to the state about to begin, so it is set on the night but given during
    // the day: 300 - 30 = 270 s, tick 27000.
    def.stateDefs[1].hasWarningMajorAlert = true;
    def.stateDefs[1].warningLeadTime = 30.0f;
    Start(world, 0);
    RecordingGameSlots slots;
    RunTickAt(world, 26999);
    EXPECT_TRUE(slots.signals.empty());
    RunTickAt(world, 27000);
    ASSERT_EQ(slots.Types(), std::vector<GameSignalType>({GameSignalType::ShowMajorAlert}));
    // The signal carries the address of the definition's own alert, not of a copy.
    EXPECT_EQ(slots.signals[0].majorAlertDef, &def.stateDefs[1].warningMajorAlert);
    RunTickAt(world, 27001);
    EXPECT_EQ(slots.signals.size(), 1u);

    // The saved form includes the flag that the warning was made. Tick 27002 still lies in the
    // warning window, so losing the flag in the load would signal a second time.
    const std::string saved = RoundTrip::Write(RoundTrip::Form::TextFloatBits, world.DayNight());
    world.DayNight().Reset();
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::TextFloatBits, saved, world.DayNight()).IsClean());
    RunTickAt(world, 27002);
    EXPECT_EQ(slots.signals.size(), 1u);
    // The next change clears the flag for the warning of the state after.
    RunTickAt(world, 30000);
    EXPECT_EQ(world.GetDayNightState(), WorldDayNightState::Night);
    EXPECT_FALSE(world.DayNight().WasWarningRendered());
}

// With no client attached there is no signal, yet the flag is set. It is part of the checksum, so
// a world with a client and one without must agree on it.
TEST_F(WorldDayNightTest, AHostWorldNotesTheWarningWithoutSignallingIt)
{
    def.stateDefs[1].hasWarningMajorAlert = true;
    def.stateDefs[1].warningLeadTime = 30.0f;
    Start(world, 0);
    RecordingGameSlots slots;
    RunTickAt(world, 27000);
    EXPECT_TRUE(slots.signals.empty());
    EXPECT_TRUE(world.DayNight().WasWarningRendered());
}

TEST_F(WorldDayNightTest, AClientBlendsTheLightOverTheTransitionWindow)
{
    client.hasTerrainLight = true;
    client.lightNames = {"Noon", "Moon"};
    world.SetWorldClient(&client, nullptr);
    // The window is the last 100 s of the day, from 200 s to 300 s. At 190 s it has not opened; at
    // 250 s half of it has passed, which gives a blend of 0.5.
    def.stateDefs[0].transitionDuration = 100.0f;
    Start(world, 0);
    // The start itself applies the light once, before any tick runs.
    ASSERT_EQ(client.appliedLights.size(), 1u);
    EXPECT_EQ(client.appliedLights[0].from, "Noon");
    EXPECT_EQ(client.appliedLights[0].blend, 0.0f);
    // Before the window nothing changes.
    RunTickAt(world, 19000);
    EXPECT_EQ(client.appliedLights.size(), 1u);
    RunTickAt(world, 25000);
    ASSERT_EQ(client.appliedLights.size(), 2u);
    EXPECT_EQ(client.appliedLights[1].to, "Moon");
    EXPECT_EQ(client.appliedLights[1].blend, 0.5f);
}

TEST_F(WorldDayNightTest, ATransitionLongerThanTheStateBlendsFromItsStart)
{
    client.hasTerrainLight = true;
    client.lightNames = {"Noon", "Moon"};
    world.SetWorldClient(&client, nullptr);
    // The blend is counted back from the end of the state. With 300 s left of a 600 s transition
    // it is already half done when the day starts.
    def.stateDefs[0].transitionDuration = 600.0f;
    Start(world, 0);
    ASSERT_EQ(client.appliedLights.size(), 1u);
    EXPECT_EQ(client.appliedLights[0].to, "Moon");
    EXPECT_EQ(client.appliedLights[0].blend, 0.5f);
}

TEST_F(WorldDayNightTest, AMissingLightIsReportedAndLeavesTheLighting)
{
    client.hasTerrainLight = true;
    client.lightNames = {"Noon"};
    world.SetWorldClient(&client, nullptr);
    // With the blend open from the start, the night's light is needed at once, and the client does
    // not know "Moon". Neither light is applied then, not even the known one.
    def.stateDefs[0].transitionDuration = 600.0f;
    OutputCapture capture;
    Start(world, 0);
    EXPECT_EQ(capture.Asserts(), Strings({"currentLightDef != NULL && nextLightDef != NULL"}));
    EXPECT_TRUE(client.appliedLights.empty());
}

TEST_F(WorldDayNightTest, AClientHearsTheEnteredStatesSoundAndItsHeroCommentsOnTheChange)
{
    Entity* hero = CreateUnit(world, "Hero_Marrowind", 0, 64.5f, 40.5f);
    client.heroUnit = hero;
    world.SetWorldClient(&client, nullptr);
    def.stateDefs[1].enterStateSound = SoundId("Night_Falls");
    Start(world, 0);
    // Goes from day to night, and the next call goes back. The exact counts below also show that
    // the start adds no sound and no comment of its own.
    world.DayNight().ChangeToNextState();
    world.DayNight().ChangeToNextState();
    // Both changes reach the client, though only the night was given a sound.
    EXPECT_EQ(client.sounds2d, Strings({"Night_Falls", ""}));
    ASSERT_EQ(client.dialogs.size(), 2u);
    EXPECT_EQ(client.dialogs[0].unit, hero);
    EXPECT_EQ(client.dialogs[0].type, UnitDialogType::DayToNight);
    EXPECT_EQ(client.dialogs[1].type, UnitDialogType::NightToDay);
}

TEST_F(WorldDayNightTest, NightScalesDetectionUnlessTheUnitIgnoresIt)
{
    Start(world, 0);
    Entity* hero = CreateUnit(world, "Hero_Marrowind", 0, 95.5f, 25.5f);
    Entity* watcher = CreateUnit(world, "Hero_Sedgeborn", 1, 90.5f, 20.5f);
    OutputCapture capture;
    watcher->IUnit()->traits.AddDynamicTrait(UnitTrait::IgnoreNightDetectionRangeReduction);
    ASSERT_EQ(hero->IUnit()->detect.LastDetectRadius(), 9);
    world.DayNight().ChangeToNextState();
    // No tick is run here, so detection is updated by hand to take in the new scalar.
    for (Entity* unit : {hero, watcher})
        unit->IUnit()->detect.UpdateStandardDetection();
    // Half of 9 is 4.5, and the radius comes out as 4.
    EXPECT_EQ(hero->IUnit()->detect.LastDetectRadius(), 4);
    EXPECT_EQ(watcher->IUnit()->detect.LastDetectRadius(), 9);
    const int32_t width = world.GetDetectGrid().TileCounts().width;
    // Cells are numbered x + y * width. The hero stands on tile 95, 25, so tile 99 lies 4 away and
    // is still seen, while tile 100 lies 5 away and has lost its count. A count of 1 shows that
    // the daytime area was taken out before the smaller one was added.
    EXPECT_EQ(world.GetDetectGrid().GetRefCount(0, 99 + 25 * width), 1);
    EXPECT_EQ(world.GetDetectGrid().GetRefCount(0, 100 + 25 * width), 0);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(WorldDayNightTest, TwoWorldsChangeStateAtTheSameTickWithEqualChecksums)
{
    WorldChecksumParams params;
    params.includeSystems = true;
    params.includeEntityContents = true;
    params.includeGrids = true;
    for (World* each : {&world, &other})
    {
        Start(*each, 0);
        CreateUnit(*each, "Hero_Marrowind", 0, 64.5f, 40.5f);
    }
    // Runs each tick on both sides of the change at 30000, and stops at the first one where the
    // worlds differ.
    for (int32_t tick = 29990; tick <= 30010; ++tick)
    {
        RunTickAt(world, tick);
        RunTickAt(other, tick);
        ASSERT_TRUE(HaveEqualChecksums(world, other, params)) << tick;
    }
    EXPECT_EQ(other.GetDayNightState(), WorldDayNightState::Night);
    // The state's checksum part: the state, the time's bits and the flag.
    int32_t checksum = 0;
    world.DayNight().GetChecksum(checksum);
    // Night adds 1, the next change at 300 + 200 = 500 s adds its Fletcher sum, and the flag adds
    // 0 because no warning is set.
    EXPECT_EQ(static_cast<uint32_t>(checksum), 1u + ComputeFletcher32(500.0f));
}

TEST_F(WorldDayNightTest, TheDefinitionReadsItsKeysAndTheWarningOnlyWhenSet)
{
    def.stateDefs[1].hasWarningMajorAlert = true;
    def.stateDefs[1].warningLeadTime = 30.0f;
    def.stateDefs[1].warningMajorAlert.alertLifetime = 4.0f;
    def.initialProgressInState = 0.25f;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    for (const char* key : {"DayStateDef", "NightStateDef", "initialState \"Day\"", "nextState \"Night\"",
                            "warningMajorAlert", "initialProgressInState"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // The day has no warning: its lead time is not written.
    EXPECT_EQ(text.find("warningLeadTime"), text.rfind("warningLeadTime"));
    WorldDayNightDef read;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, read).IsClean());
    // Writing the read definition again and comparing the texts covers the written fields
    // together, without naming them one by one.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
    EXPECT_EQ(read.stateDefs[1].warningMajorAlert.alertLifetime, 4.0f);
}
