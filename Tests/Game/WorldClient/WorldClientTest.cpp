// The match client on the shipped data: its offline modes, its lock-step pacing, its commands, the
// checksum comparison, leaving and tearing down, and the host's packets that it must refuse.
#include "Game/WorldClient/WorldClient.h"

#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/File/FileSystem.h"
#include "Game/Command/CommandClickFeedback.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Effect/PointEffectParams.h"
#include "Game/Effect/WorldEffects.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/ChangePlayerGameRewardStatePacket.h"
#include "Game/Network/Packets/JoinGameReplyPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/Render/GameViewCommandClickFeedback.h"
#include "Game/Render/GameViewDamagePresentation.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecordPlaybackerSnapshots.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldPlayers.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedShippedEffects.h"
#include "Support/ScopedTestClock.h"
#include "Support/TestEffectHook.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Bounds the frames spent waiting for a start, so that a client stuck in its loading fails the
// test instead of hanging it.
constexpr int32_t kFrameBudget = 60;
constexpr const char* kHero = "Hero_Marrowind";

PlayerSlotHumanDetails LocalHuman()
{
    PlayerSlotHumanDetails human;
    human.accountId = 42;
    human.playerName.Append("Ada");
    return human;
}

int32_t CountLinesStartingWith(const OutputCapture& capture, const std::string& start)
{
    const std::vector<std::string> lines = capture.PrintedLines();
    // With a start position of 0, rfind looks at the beginning of the line only. Comparing just
    // the start lets lines match whose ends vary, such as those that name a tick.
    return static_cast<int32_t>(std::count_if(lines.begin(), lines.end(),
                                              [&start](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

// Runs a whole client without a server. The tests drive it by calling Update with the number of
// steps for one frame, and read back the list of ticks that the test client records.
class WorldClientTest : public testing::Test
{
protected:
    // The common base of all modes here: a test that needs another mode applies its preset on top,
    // which keeps the switched-off signals and the capture file.
    WorldClientSetupParams TryHeroParams() const
    {
        WorldClientSetupParams params;
        EntityDefId hero;
        hero.SetName(kHero);
        params.SetupForTryHero(hero, EntityDefId(), Qor::HeroKit(), LocalHuman());
        params.ShouldSendGameSignals = false;
        // Gives the match an event capture file, so that the teardown has something to close.
        params.EventCaptureFileName = CapturePath().c_str();
        return params;
    }

    std::string CapturePath() const
    {
        FilePath folder;
        g_fileSystem->GetUserFilePath(folder, "Capture");
        // Creates the folder when it is missing and does nothing when it is there.
        std::filesystem::create_directories(folder.GetBuffer());
        return std::string(folder.GetBuffer()) + "/client.ecap";
    }

    // Frames of one step each until the game has started; false when the budget ran out.
    bool RunUntilStarted()
    {
        // The start is checked before each frame, so the loop stops right after the frame that
        // starts the game, and a client already started takes no step.
        for (int32_t frame = 0; frame < kFrameBudget && !client.IsGameStarted(); ++frame)
            client.Update(1);
        return client.IsGameStarted();
    }

    // The tick at which the world's executed commands reached count, or -1.
    int32_t TickOfExecutedCount(uint32_t count) const
    {
        // The count is a running total and the ticks are in order, so the first match is the tick
        // that ran the command. With a total of 4 before the sending, asking for 5 gives the tick
        // of the next command to run.
        for (const TestWorldClient::Tick& tick : client.ticks)
            if (tick.executedCommands >= count)
                return tick.tick;
        return -1;
    }

    // Declared before the client so that the systems are there when it is built and until it is
    // destroyed.
    ClientMatchSystems systems;
    TestWorldClient client;
};
} // namespace

TEST(WorldClientTicksTest, CalculateTicksToExecuteKeepsAReserveAndCatchesUpAtMostAHundred)
{
    struct Case
    {
        int32_t ticksBehind;
        int32_t jitter;
        int32_t expected;
    };
    // Without jitter the rows fit a reserve of 4 ticks: 5 behind runs 1, 6 behind runs 2, and 105
    // would run 101 but is held to 100. With jitter 50 the reserve is 9: 10 behind runs 1, 11 runs
    // 2, 109 runs 100. A client that is behind at all runs at least one tick (6 behind, jitter
    // 50), and one that is level or ahead runs none.
    const Case cases[] = {{0, 0, 0},     {-3, 0, 0},  {1, 0, 1},   {5, 0, 1},  {6, 0, 2},     {105, 0, 100},
                          {200, 0, 100}, {10, 50, 1}, {11, 50, 2}, {6, 50, 1}, {109, 50, 100}};
    for (const Case& each : cases)
        EXPECT_EQ(WorldClient::CalculateTicksToExecute(each.ticksBehind, each.jitter), each.expected)
            << each.ticksBehind << " behind, jitter " << each.jitter;
}

TEST_F(WorldClientTest, EachOfflineModeStartsOnTheShippedDataAndRunsACommandAtTheNextTick)
{
    struct Mode
    {
        const char* name;
        std::function<void(WorldClientSetupParams&)> prepare;
        bool needsOfflineLobbyFinished;
    };
    // Each preset is applied over the try-hero set-up and overrides its type; the try-hero row
    // therefore has nothing to do.
    const Mode modes[] = {
        {"try-hero", [](WorldClientSetupParams&) {}, false},
        {"tutorial",
         [](WorldClientSetupParams& params) { params.SetupForTutorial(Qor::TutorialType::PracticeDuel, LocalHuman()); },
         true},
        {"last-hit challenge",
         [](WorldClientSetupParams& params) {
             EntityDefId hero;
             hero.SetName(kHero);
             params.SetupForLastHitChallenge(LocalHuman(), hero, EntityDefId());
         },
         true},
    };
    for (const Mode& mode : modes)
    {
        SCOPED_TRACE(mode.name);
        OutputCapture capture;
        WorldClientSetupParams params = TryHeroParams();
        mode.prepare(params);
        client.Setup(params);
        ASSERT_TRUE(client.IsSetup());
        if (mode.needsOfflineLobbyFinished)
        {
            // A frame without the lobby being finished must not start the game; only then is the
            // lobby finished by hand.
            client.Update(1);
            EXPECT_FALSE(client.IsGameStarted()) << "waits for the offline lobby";
            client.GetLobby().FinishOfflineSetup();
        }
        ASSERT_TRUE(RunUntilStarted());
        // No server has sent a seed, so the loading must have kept the fixed one for games without
        // a server.
        EXPECT_EQ(client.GetLoading().GetRandomSeed(), WorldClientLoading::kNoServerRandomSeed);
        EXPECT_NE(client.GetActivePlayer().PlayerIndex(), -1);
        // Runs some ticks first, so that the list of ticks is not empty when its last entry is
        // read below.
        client.Update(3);

        const int32_t sentAt = client.GetWorld()->GetTick();
        const uint32_t executedBefore = client.ticks.back().executedCommands;
        HeroStopCommand stop;
        client.SendCommand(stop);
        // Two ticks, though one should do: a command that ran a tick late would then be found at
        // the wrong tick rather than not at all.
        client.Update(2);
        EXPECT_EQ(TickOfExecutedCount(executedBefore + 1), sentAt + 1);
        // The text after << is built only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();

        client.Teardown("test");
        // One client serves all the modes, and ticks of an earlier match would mislead
        // TickOfExecutedCount in the next.
        client.ticks.clear();
    }
}

TEST_F(WorldClientTest, ACommandSentWhilePausedRunsAtTheFirstTickAfterThePause)
{
    OutputCapture capture;
    client.Setup(TryHeroParams());
    ASSERT_TRUE(RunUntilStarted());
    // Paused as soon as the game has started, before the test asks for any further step.
    client.GetPause().SetServerPaused(true);
    const int32_t sentAt = client.GetWorld()->GetTick();
    // The game may have started without having run a tick yet; the total is then 0.
    const uint32_t executedBefore = client.ticks.empty() ? 0 : client.ticks.back().executedCommands;
    HeroStopCommand stop;
    client.SendCommand(stop);
    // Five steps under the pause must not move the world, nor lose the command that waits.
    client.Update(5);
    EXPECT_EQ(client.GetWorld()->GetTick(), sentAt);
    client.GetPause().SetServerPaused(false);
    client.Update(1);
    // The pause does not count: a command sent at tick 20 runs at tick 21, however many steps
    // passed in between.
    EXPECT_EQ(TickOfExecutedCount(executedBefore + 1), sentAt + 1);
}

TEST_F(WorldClientTest, ACheckpointStartsAtOnceAndTicksOnceItsCountdownIsOver)
{
    // The countdown follows the clock, so the test moves the time by hand instead of waiting.
    ScopedTestClock clock;
    OutputCapture capture;
    WorldClientSetupParams challenge = TryHeroParams();
    EntityDefId hero;
    hero.SetName(kHero);
    challenge.SetupForLastHitChallenge(LocalHuman(), hero, EntityDefId());
    client.Setup(challenge);
    // A challenge played from its beginning waits for the offline lobby; the checkpoint further
    // down does not.
    client.GetLobby().FinishOfflineSetup();
    ASSERT_TRUE(RunUntilStarted());
    client.Update(10);
    const FilePath save = WorldRecordPlaybacker::GetDiagnosticsPath("checkpoint.save");
    // The folder must exist before the world is saved into it.
    std::filesystem::create_directories(std::filesystem::path(save.GetBuffer()).parent_path());
    client.GetWorld()->SaveGame(save.GetBuffer());
    // Must be read before the teardown, which unloads the world.
    const int32_t savedTick = client.GetWorld()->GetTick();
    client.Teardown("test");

    WorldClientSetupParams checkpoint = TryHeroParams();
    checkpoint.SetupForLastHitChallengeCheckpoint(LocalHuman(), save.GetBuffer());
    client.Setup(checkpoint);
    // No frame has run yet: the set-up itself loads the save and starts the game.
    ASSERT_TRUE(client.IsGameStarted());
    EXPECT_EQ(client.GetWorld()->GetTick(), savedTick);
    client.Update(3);
    EXPECT_EQ(client.GetWorld()->GetTick(), savedTick) << "held by the start countdown";
    // Moves the clock 5 s on, past the countdown; from then on each step runs one tick again.
    clock.Advance(5000);
    client.Update(3);
    EXPECT_EQ(client.GetWorld()->GetTick(), savedTick + 3);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldClientTest, AnOfflineModeWithoutItsGameModeIsReportedAndTornDown)
{
    OutputCapture capture;
    EntityDefId hero;
    hero.SetName(kHero);
    // Points the hero's try-hero world at a name that the data lacks, so the set-up finds no game
    // mode to load.
    hero.GetProxyEntity()->IUnit()->Def()->hero.tryHero.worldName = "Nowhere";
    client.Setup(TryHeroParams());
    // The set-up gives up by itself: it reports one error, raises no assert and has torn the
    // client down by the time it returns.
    EXPECT_FALSE(client.IsSetup());
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient Teardown complete"), 1);
}

TEST_F(WorldClientTest, AChecksumMismatchSavesAndReportsOnceAndTheMatchGoesOn)
{
    OutputCapture capture;
    client.Setup(TryHeroParams());
    ASSERT_TRUE(RunUntilStarted());
    WorldChecksum matching = client.GetWorld()->CalculateChecksum(WorldChecksumParams());
    // A checksum of the world as it stands must pass without a report; this shows that the later
    // errors come from the altered fields.
    client.ValidateChecksum(matching);
    EXPECT_TRUE(capture.Errors().empty());

    WorldChecksum wrong = matching;
    // One field off by one is enough for a mismatch; the tick stays that of the matching checksum.
    ++wrong.entities;
    client.ValidateChecksum(wrong);
    client.Update(1);
    wrong = client.GetWorld()->CalculateChecksum(WorldChecksumParams());
    // Differs in another field and at a later tick, and still adds no second report, since the
    // match has already reported one.
    ++wrong.random;
    client.ValidateChecksum(wrong);

    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Client checksum does not match Server or Recorded checksum!"),
              std::string::npos);
    // The save is named after the tick of the first mismatch, which is the tick of the matching
    // checksum it was copied from.
    const std::string saved = "Checksum-Client(" + std::to_string(matching.tick) + ").save";
    EXPECT_TRUE(std::filesystem::exists(WorldRecordPlaybacker::GetDiagnosticsPath(saved.c_str()).GetBuffer()));
    // Each call logs its line whether it matches or not: one match and two mismatches make three.
    EXPECT_EQ(CountLinesStartingWith(capture, "Validating Checksum. Tick:"), 3);
    EXPECT_TRUE(client.IsSetup());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(WorldClientTest, LeavingTwiceLeavesOnceAndTearingDownWhatIsNotSetUpLogsNothing)
{
    {
        OutputCapture capture;
        client.Teardown("nothing");
        EXPECT_TRUE(capture.Prints().empty());
    }
    OutputCapture capture;
    WorldClientSetupParams params = TryHeroParams();
    // With no post-game to show, leaving tears the client down at once, and the teardown names
    // this value as its context.
    params.PostGameBehavoir = WorldClientPostGameBehavoir::None;
    client.Setup(params);
    ASSERT_TRUE(RunUntilStarted());
    client.LeaveGame();
    // The client is no longer set up here, so the second call must not log another teardown.
    client.LeaveGame();
    EXPECT_FALSE(client.IsSetup());
    EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient Teardown. context=WorldClientPostGameBehavoir::None"), 1);
}

TEST_F(WorldClientTest, TeardownFromEachSetUpStateLeavesNothingBehind)
{
    struct State
    {
        const char* name;
        std::function<void()> reach;
    };
    // How to bring a client that has just been set up to each state from which the teardown is
    // tried.
    const State states[] = {
        {"just set up", [] {}},
        {"loading, its teams made",
         [this] {
             // One loading step a frame: the package, then the new game's first two steps.
             for (int32_t frame = 0; frame < 3; ++frame)
                 client.Update(0);
         }},
        {"started with commands queued",
         [this] {
             // An ASSERT leaves only the function it stands in, here the lambda; the test goes on
             // to its teardown even when the start failed.
             ASSERT_TRUE(RunUntilStarted());
             HeroStopCommand stop;
             client.SendCommand(stop);
         }},
        {"in post-game",
         [this] {
             ASSERT_TRUE(RunUntilStarted());
             client.LeaveGame();
         }},
    };
    for (const State& state : states)
    {
        SCOPED_TRACE(state.name);
        OutputCapture capture;
        // The same client goes through every state, so anything left over from one would also
        // disturb the next.
        client.Setup(TryHeroParams());
        state.reach();
        client.Teardown("test");
        EXPECT_FALSE(client.IsSetup());
        EXPECT_EQ(client.GetQueuedCommands().Count(), 0);
        EXPECT_FALSE(client.GetEventCapture().IsOpen());
        EXPECT_FALSE(client.GetNetwork().GetThread().IsConnectingOrConnected());
        EXPECT_FALSE(client.GetWorld()->IsWorldLoaded());
        // A new game cut off halfway has made its teams and players already.
        EXPECT_TRUE(client.GetWorld()->Entities().Teams().IsEmpty());
        EXPECT_TRUE(client.GetWorld()->Entities().Players().IsEmpty());
        EXPECT_EQ(client.GetLoading().GetLoadingState(), WorldClientLoading::LoadingState::Invalid);
        // -1 stands for no complete tick, so the next match does not begin with the last one's
        // progress.
        EXPECT_EQ(client.GetLastCompleteTick(), -1);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
        EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient Teardown complete"), 1);
    }
}

// The world of a client that shows its matches shows its world effects: made with the first set-up,
// advanced by every tick, told of a unit that leaves, emptied when the match is torn down. A
// client that draws nothing has none.
TEST_F(WorldClientTest, TheWorldEffectsOfAShowingClientRunWithItsTicksAndGoWithItsMatch)
{
    OutputCapture capture;
    // The fixture's client draws nothing, so neither it nor its world may have world effects.
    client.Setup(TryHeroParams());
    EXPECT_EQ(client.GetWorldEffects(), nullptr);
    EXPECT_EQ(client.GetWorld()->GetWorldEffects(), nullptr);
    client.Teardown("test");

    // The second argument makes this a client that shows its matches.
    TestWorldClient shown(nullptr, true);
    shown.Setup(TryHeroParams());
    WorldEffects* effects = shown.GetWorldEffects();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(shown.GetWorld()->GetWorldEffects(), effects);
    for (int32_t frame = 0; frame < kFrameBudget && !shown.IsGameStarted(); ++frame)
        shown.Update(1);
    ASSERT_TRUE(shown.IsGameStarted());
    // With neither an effect nor a delay there is nothing to wait for, so one tick must remove it.
    effects->CreatePointEffect(PointEffectParams(nullptr, nullptr, WorldEffectBasis()));
    shown.Update(1);
    EXPECT_EQ(effects->GetPointEffects().Count(), 0) << "an effect of nothing ends at the tick that starts it";

    Entity* hero = shown.GetActivePlayer().HeroUnit();
    ASSERT_NE(hero, nullptr);
    WorldEffectBasis onHero;
    onHero.SetEntity(hero);
    PointEffectParams waiting(nullptr, nullptr, onHero);
    // The long delay keeps the effect waiting, so it is still there when its unit leaves.
    waiting.delay = 60.0f;
    effects->CreatePointEffect(waiting);
    // Taken before the release, as the effect must stay where the hero stood at that moment.
    const Vector3 where = hero->IUnit()->basis.GetRenderBasis().position;
    shown.OnUnitReleased(*hero);
    // The effect is cut loose from the unit: its placement turns into a fixed point in the world
    // and no longer refers to the entity, which may soon be gone.
    const WorldEffectBasis& frozen = effects->GetPointEffects().Begin()->GetPlacement();
    EXPECT_EQ(frozen.PositionSpace(), WorldEffectBasisSpace::World);
    EXPECT_EQ(frozen.GetEntity(), nullptr);
    EXPECT_FLOAT_EQ(frozen.Position().x, where.x);
    EXPECT_FLOAT_EQ(frozen.Position().z, where.z);

    shown.Teardown("test");
    // The pointer from the set-up can still be used, since the teardown empties the effects object
    // without destroying it.
    EXPECT_EQ(effects->GetPointEffects().Count(), 0);
    EXPECT_EQ(shown.GetWorldEffects(), effects) << "kept for the next match";
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

// A client plays effects exactly when its set-up asks for them: one that shows nothing (as the stress
// test's hidden clients) has no effect system to place its units' effects in.
TEST_F(WorldClientTest, TheEffectSystemIsMadeOnlyWhenTheSetUpAsksForEffects)
{
    OutputCapture capture;
    ScopedShippedEffects effects;
    // With effects first, then without, on the same client: the second set-up must not find a
    // system left by the first.
    for (const bool hasEffects : {true, false})
    {
        SCOPED_TRACE(hasEffects);
        WorldClientSetupParams params = TryHeroParams();
        params.HasEffects = hasEffects;
        client.Setup(params);
        EXPECT_EQ(client.GetEffectSystem() != nullptr, hasEffects);
        ASSERT_TRUE(RunUntilStarted());
        // Lets the match run for some ticks, so that the units also go through their updates with
        // no effect system there.
        for (int32_t frame = 0; frame < 20; ++frame)
            client.Update(1);
        client.Teardown("test");
        EXPECT_EQ(client.GetEffectSystem(), nullptr);
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// A playback's jump reloads the world from a snapshot: the alerts and the effects of the ticks left
// behind go with the state they belong to, and the watched player is the active one again.
TEST_F(WorldClientTest, AJumpToASnapshotDropsTheAlertsAndEffectsOfTheTicksLeftBehind)
{
    OutputCapture capture;
    ScopedShippedEffects effects;
    TestWorldClient shown(nullptr, true);
    shown.Setup(TryHeroParams());
    for (int32_t frame = 0; frame < kFrameBudget && !shown.IsGameStarted(); ++frame)
        shown.Update(1);
    ASSERT_TRUE(shown.IsGameStarted());
    ASSERT_NE(shown.GetEffectSystem(), nullptr);
    ASSERT_NE(shown.GetWorldEffects(), nullptr);
    WorldRecordPlaybackerSnapshots snapshots;
    const int32_t snapshotTick = shown.GetWorld()->GetTick();
    // Taken before the alert and the effects are made, so none of them belongs to the state it
    // holds.
    ASSERT_TRUE(snapshots.AddSnapshot(*shown.GetWorld(), WorldChecksumParams::Whole()));
    for (int32_t frame = 0; frame < 30; ++frame)
        shown.Update(1);
    const int32_t playerIndex = shown.GetActivePlayer().PlayerIndex();
    ASSERT_NE(playerIndex, -1);

    shown.GetAlerts().AddPositionAlert(Vector3(10.0f, 0.0f, 10.0f));
    ASSERT_EQ(shown.GetAlerts().Alerts().Count(), 1);
    PointEffectParams waiting(nullptr, nullptr, WorldEffectBasis());
    // Long enough for the effect to be still waiting at the jump; had it ended by itself, the
    // later count of 0 would prove nothing.
    waiting.delay = 60.0f;
    shown.GetWorldEffects()->CreatePointEffect(waiting);
    ASSERT_EQ(shown.GetWorldEffects()->GetPointEffects().Count(), 1);
    // The hook shows the end from outside: once its effect is dropped, it must hold none.
    TestEffectHook hook;
    ASSERT_TRUE(shown.GetEffectSystem()->CreateEffect(effects.registry.FindOrLoadEffectDef("Looping_Aura"), &hook));
    // Makes sure that there are particles to lose before the jump is judged by their absence.
    ASSERT_GT(shown.GetEffectSystem()->GetParticleEffectSystem().GetEffects().Count(), 0);

    // Goes back the 30 ticks run since the snapshot.
    ASSERT_TRUE(shown.ReloadFromSnapshot(snapshots, snapshotTick));
    EXPECT_EQ(shown.GetWorld()->GetTick(), snapshotTick);
    EXPECT_EQ(shown.GetAlerts().Alerts().Count(), 0);
    // -1 means that no alert is on display; an index kept from before would point into the emptied
    // list.
    EXPECT_EQ(shown.GetAlerts().GetDisplayIndex(), -1);
    EXPECT_EQ(shown.GetWorldEffects()->GetPointEffects().Count(), 0);
    EXPECT_EQ(shown.GetEffectSystem()->GetParticleEffectSystem().GetEffects().Count(), 0);
    EXPECT_EQ(hook.GetEffect(), nullptr);
    // The player index was noted before the jump, so this checks that the reload chose the same
    // player again.
    EXPECT_EQ(shown.GetActivePlayer().PlayerIndex(), playerIndex);
    // The match goes on from there.
    shown.Update(1);
    EXPECT_EQ(shown.GetWorld()->GetTick(), snapshotTick + 1);
    snapshots.Clear();
    shown.Teardown("test");
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// The view of a client that shows its matches answers the commands' click feedback and the damage
// presentation from its making to its end, through every match; a client that draws nothing leaves
// the neutral ones. The input feedback a match showed goes with its teardown.
TEST_F(WorldClientTest, AShowingClientsViewAnswersClicksAndDamageWhileItLives)
{
    OutputCapture capture;
    // Taken while no showing client exists. The addresses serve at the end to tell that the same
    // objects are back.
    CommandClickFeedback& neutralClicks = GetCommandClickFeedback();
    DamagePresentation& neutralDamage = GetDamagePresentation();
    // Asking for the view's own type tells which implementation is in place at the moment.
    ASSERT_EQ(dynamic_cast<GameViewCommandClickFeedback*>(&neutralClicks), nullptr);
    ASSERT_EQ(dynamic_cast<GameViewDamagePresentation*>(&neutralDamage), nullptr);
    // The feedback's sound is played.
    FakeSoundSystem sounds;
    // The sound system is a global, so the former one is kept and put back at the end; otherwise
    // it would point to a local object that is gone.
    SoundSystem* previousSounds = g_soundSystem;
    g_soundSystem = &sounds;
    {
        // The inner scope ends the client's life before the neutral objects are checked again.
        TestWorldClient shown(nullptr, true);
        EXPECT_NE(dynamic_cast<GameViewCommandClickFeedback*>(&GetCommandClickFeedback()), nullptr);
        EXPECT_NE(dynamic_cast<GameViewDamagePresentation*>(&GetDamagePresentation()), nullptr);
        InputFeedbackSystem feedback(&shown);
        shown.SetInputFeedbackSystem(&feedback);
        shown.Setup(TryHeroParams());
        shown.ShowInputFeedback(InputFeedbackId::SendPingFailed);
        EXPECT_EQ(feedback.GetLastId(), InputFeedbackId::SendPingFailed);
        shown.Teardown("test");
        EXPECT_EQ(feedback.GetLastId(), InputFeedbackId::Invalid) << "reset with the match";
        EXPECT_NE(dynamic_cast<GameViewCommandClickFeedback*>(&GetCommandClickFeedback()), nullptr)
            << "kept for the next match";
        EXPECT_NE(dynamic_cast<GameViewDamagePresentation*>(&GetDamagePresentation()), nullptr);
        // The feedback was made after the client and is destroyed before it, so the client must
        // drop its pointer first.
        shown.SetInputFeedbackSystem(nullptr);
    }
    EXPECT_EQ(&GetCommandClickFeedback(), &neutralClicks);
    EXPECT_EQ(&GetDamagePresentation(), &neutralDamage);
    g_soundSystem = previousSounds;
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

// The host's packets that do not fit the client's state are logged and dropped, never asserted on.
class WorldClientPacketFaultTest : public WorldClientTest
{
protected:
    void StartOffline()
    {
        client.Setup(TryHeroParams());
        // A failed start leaves only this function; the failure is recorded, and the calling test
        // carries on.
        ASSERT_TRUE(RunUntilStarted());
    }
};

TEST_F(WorldClientPacketFaultTest, ARewardStateForNoPlayerIsDropped)
{
    StartOffline();
    // Begun after the start, so that only the lines caused by the packets are counted.
    OutputCapture capture;
    // The game has no player at any of these indexes, whether negative, far too large or simply
    // unoccupied, and all four packets must be dropped alike.
    for (const int32_t index : {-1, 16, 1000, 15})
    {
        ChangePlayerGameRewardStatePacket change;
        change.playerIndex = index;
        client.HandlePacket(change);
    }
    EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient dropped a reward state for no player"), 4);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(WorldClientPacketFaultTest, AWorldSetupDuringTheLoadingAndAStartAfterTheStartAreRefused)
{
    OutputCapture capture;
    client.Setup(TryHeroParams());
    // Two frames bring the client into its loading but not to the start.
    client.Update(2);
    SetupWorldWithNewGamePacket newGame;
    // Names another mode than the one being loaded, so that the mode found after the start tells
    // whether the packet was obeyed.
    newGame.worldGameModeId = "Highmoor_Open";
    newGame.randomSeed = 9;
    client.HandlePacket(newGame);
    EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient refused SetupWorldWithNewGame"), 1);
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_STREQ(client.GetWorld()->GetLoadedWorldGameModeId(), "Highmoor_TryHero");

    // The game already runs here, so a further start must be refused with one line and without an
    // assert.
    StartGamePacket start;
    client.HandlePacket(start);
    EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient refused StartGame"), 1);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldClientPacketFaultTest, ASecondSuccessfulJoinReplyIsRefused)
{
    StartOffline();
    OutputCapture capture;
    JoinGameReplyPacket reply;
    reply.result = JoinGameResult::Success;
    reply.serverDescription = "first";
    client.HandlePacket(reply);
    // The two replies differ only in their description; the one that is kept shows which reply
    // counted.
    reply.serverDescription = "second";
    client.HandlePacket(reply);
    EXPECT_STREQ(client.GetNetwork().GetServerDescription(), "first");
    EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient refused a second JoinGameReply"), 1);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(WorldClientPacketFaultTest, ABatchOfCommandsOutOfTickOrderIsDroppedWhole)
{
    StartOffline();
    HeroStopCommand stop;
    struct Case
    {
        const char* name;
        std::vector<int32_t> ticks;
        int32_t nextTick;
        bool isQueued;
    };
    // Well ahead of the world, so that no tick of a batch lies in the past.
    const int32_t base = client.GetWorld()->GetTick() + 10;
    // The rows build on one another. With base 110, the first batch holds ticks 111, 112 and 112,
    // as equal ticks are allowed, and moves the last complete tick to 115. The other two begin
    // above that, so each has a single fault: 117 is followed by 116, and 126 lies past the
    // batch's own next tick, 125.
    const Case cases[] = {
        {"in order", {base + 1, base + 2, base + 2}, base + 5, true},
        {"going down", {base + 7, base + 6}, base + 10, false},
        {"past its own next tick", {base + 11, base + 16}, base + 15, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture capture;
        // Read anew for each row, since an accepted batch moves both values on.
        const int32_t lastComplete = client.GetLastCompleteTick();
        const int32_t queued = client.GetQueuedCommands().Count();
        AddCommandsPacket batch;
        batch.nextTick = each.nextTick;
        // As a packet read fills them: a record at a time, in the order the bytes give.
        for (const int32_t tick : each.ticks)
            batch.ReadCommands().AddEmpty().Setup(tick, 0, stop);
        client.HandlePacket(batch);
        // A refused batch must add nothing at all, not even its first command, which would fit by
        // itself.
        EXPECT_EQ(client.GetQueuedCommands().Count() - queued, each.isQueued ? 3 : 0);
        // The last complete tick may move only with an accepted batch, or the client would run on
        // past commands it never received.
        EXPECT_EQ(client.GetLastCompleteTick(), each.isQueued ? each.nextTick : lastComplete);
        EXPECT_EQ(CountLinesStartingWith(capture, "WorldClient dropped a batch of commands"), each.isQueued ? 0 : 1);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    }
}
