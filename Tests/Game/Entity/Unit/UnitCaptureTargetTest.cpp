// A capture target: its two phases, rewards and decay on the shipped shrine of Highmoor, a
// capture under way saved and read back, and the progress effect it shows where the world has a
// view.
#include "Game/Entity/Unit/UnitCaptureTarget.h"

#include "Core/Effect/Effect.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitCaptureEvents.h"
#include "Game/World/WorldChecksum.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ChecksumOf.h"
#include "Support/EffectUnitWorld.h"
#include "Support/HeroPlayers.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// What both sides' buffs hear; like the capture ability's buff, the capturer lets go at once.
class RecordingCaptureEvents : public UnitCaptureEvents
{
public:
    // Registration goes to a single global slot, so one recorder at a time can listen. Tests keep
    // it as a local, which clears the slot before the fixture and its world are torn down.
    RecordingCaptureEvents() { SetUnitCaptureEvents(this); }
    ~RecordingCaptureEvents() override { SetUnitCaptureEvents(nullptr); }
    // The two callbacks take their entities in opposite order: target first here, source first in
    // the one below. Both strings name the objective first and the capturer second, so a swapped
    // call shows up as swapped ids.
    void OnCaptureFinished(Entity& target, Entity& source) override
    {
        heard.push_back("finished " + std::to_string(target.GetId()) + " by " + std::to_string(source.GetId()));
    }
    void OnTargetCaptureFinishedByCurrentSpawner(Entity& source, Entity& target) override
    {
        heard.push_back("captured " + std::to_string(target.GetId()) + " by " + std::to_string(source.GetId()));
        // This runs from inside the objective's own Update, so the code that raises the event must
        // cope with its capture source turning null before the call returns.
        if (detaches)
            target.IUnit()->captureTarget.SetCaptureSource(nullptr);
    }

    // With false the capturer stays attached after completion, which lets a test watch what
    // further updates do.
    bool detaches = true;
    Strings heard;
};

// The shipped shrine in the middle of Highmoor: 3 percent over 1 s, the rest over 5 s, decay over 20 s,
// 150 gold and 100 experience. Player 3 plays on team 0, player 4 on team 1.
class UnitCaptureTargetTest : public HighmoorHeroesMatch
{
protected:
    // The result may be null, so every test asserts on shrine before it touches Capture().
    UnitCaptureTargetTest() { shrine = FindShrine(world); }

    static Entity* FindShrine(const World& target)
    {
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            // The def's flag decides, not a unit name, and the first match wins. The same search
            // therefore finds the counterpart in another world.
            if ((*i)->IUnit()->Def()->captureTarget.isCaptureTarget)
                return *i;
        }
        return nullptr;
    }

    UnitCaptureTarget& Capture() { return shrine->IUnit()->captureTarget; }

    // The capture pass alone, tick by tick, up to tick end.
    void RunUntil(int32_t end)
    {
        // The end is an absolute tick, so callers add their count to GetTick(). An end that has
        // already been reached runs nothing.
        World::RandModifiableScope simulating(world);
        while (world.GetTick() < end)
        {
            // The tick moves before Update, so each update sees the new time. The first update
            // after an attach is already one tick into the slow phase.
            world.SetTick(world.GetTick() + 1);
            Capture().Update();
        }
    }

    // The tick at which the shrine changes to teamIndex, running at most limit ticks; -1 when it does not.
    int32_t RunUntilOwnedBy(int32_t teamIndex, int32_t limit)
    {
        World::RandModifiableScope simulating(world);
        // Unlike RunUntil, the limit counts ticks from now, while the value returned is the
        // world's tick. A caller that wants a duration subtracts its own start tick.
        for (int32_t i = 0; i < limit; ++i)
        {
            world.SetTick(world.GetTick() + 1);
            Capture().Update();
            // Ownership is read only after an update, so a shrine that already belongs to the team
            // still costs one tick.
            if (shrine->IUnit()->ownership.TeamIndex() == teamIndex)
                return world.GetTick();
        }
        return -1;
    }

    void Attach(Entity* source)
    {
        // Asserts raised by the call are collected here, so an attach or detach that trips one
        // fails the test with its text. A null source detaches.
        OutputCapture capture;
        Capture().SetCaptureSource(source);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }

    Entity* shrine = nullptr;
};
} // namespace

TEST_F(UnitCaptureTargetTest, ACaptureRunsBothPhasesPaysAndIsTakenBackByTheOtherTeam)
{
    ASSERT_NE(shrine, nullptr);
    // Team -1 means that nobody owns the shrine. The capturing team uses the same value when there
    // is no progress.
    ASSERT_EQ(shrine->IUnit()->ownership.TeamIndex(), -1);
    RecordingCaptureEvents events;
    const int32_t start = world.GetTick();
    const float goldBefore = player->IPlayer()->economy.GetGold();
    const float experienceBefore = hero->IUnit()->experience.ExperiencePoints();
    Attach(hero);
    // One SetCaptureSource call must set both directions of the link, since nothing else is called
    // on the hero.
    EXPECT_EQ(hero->IUnit()->captureSource.CaptureTarget(), shrine);
    EXPECT_EQ(Capture().CapturingTeamIndex(), 0);

    // The world runs 100 ticks to the second, so this is exactly the 1 s slow phase, which ends at
    // 3 percent.
    RunUntil(start + 100);
    EXPECT_NEAR(Capture().CapturePercentage(), 0.03f, 0.001f) << "the slow phase";
    // About 500 ticks remain of the 600, so the limit of 1000 leaves room and a -1 means the
    // capture really stalled.
    const int32_t captured = RunUntilOwnedBy(0, 1000);
    EXPECT_NEAR(captured - start, 600, 1) << "1 s slow and 5 s normal";
    // Completion leaves the progress full even though the recorder has already detached the
    // capturer. The decay below starts from this 1.0.
    EXPECT_EQ(Capture().CapturePercentage(), 1.0f);
    EXPECT_EQ(events.heard,
              (Strings{"finished " + std::to_string(shrine->GetId()) + " by " + std::to_string(hero->GetId()),
                       "captured " + std::to_string(shrine->GetId()) + " by " + std::to_string(hero->GetId())}));
    EXPECT_EQ(Capture().CaptureSource(), nullptr) << "the capturer's buff let go";
    EXPECT_EQ(hero->IUnit()->captureSource.CaptureTarget(), nullptr);
    EXPECT_EQ(player->IPlayer()->economy.GetGold(), goldBefore + 150.0f);
    EXPECT_GT(hero->IUnit()->experience.ExperiencePoints(), experienceBefore);

    // Left alone the progress decays: half in 10 s.
    const int32_t left = world.GetTick();
    // 1000 ticks are 10 s of the 20 s decay, so 1.0 falls by 10 / 20 to 0.5. The capturing team
    // stays 0 for as long as progress is left.
    RunUntil(left + 1000);
    EXPECT_NEAR(Capture().CapturePercentage(), 0.5f, 0.001f);
    EXPECT_EQ(Capture().CapturingTeamIndex(), 0);

    // The other team starts from nothing; leaving and coming back keeps its own progress.
    const float enemyGoldBefore = enemyPlayer->IPlayer()->economy.GetGold();
    // Attaching a capturer of another team drops the remaining 0.5 at once, before any update
    // runs.
    Attach(enemyHero);
    EXPECT_EQ(Capture().CapturePercentage(), 0.0f);
    EXPECT_EQ(Capture().CapturingTeamIndex(), 1);
    // 300 ticks cover the 1 s slow phase and 2 s of the normal phase's 5 s, so the progress is
    // past 3 percent but well short of completion.
    RunUntil(world.GetTick() + 300);
    const float progress = Capture().CapturePercentage();
    EXPECT_GT(progress, 0.03f);
    // No tick passes between letting go and coming back, so nothing decays and the progress can be
    // compared exactly.
    Attach(nullptr);
    Attach(enemyHero);
    EXPECT_EQ(Capture().CapturePercentage(), progress);
    EXPECT_GT(RunUntilOwnedBy(1, 1000), 0);
    EXPECT_EQ(enemyPlayer->IPlayer()->economy.GetGold(), enemyGoldBefore + 150.0f);
}

TEST_F(UnitCaptureTargetTest, TheChecksumFollowsTheCaptureTickByTick)
{
    ASSERT_NE(shrine, nullptr);
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // The order matters, as each step works on the state the one before it left. Attach and detach
    // run no tick, so they must change the checksum by themselves.
    const Step steps[] = {
        {"attach", [&] { Attach(hero); }},
        {"slow tick", [&] { RunUntil(world.GetTick() + 1); }},
        {"next tick", [&] { RunUntil(world.GetTick() + 1); }},
        {"detach", [&] { Attach(nullptr); }},
        {"decay", [&] { RunUntil(world.GetTick() + 1); }},
    };
    for (const Step& step : steps)
    {
        // Taken anew for each step, so a failure names the one change that the checksum missed.
        const int32_t before = ChecksumOf(Capture());
        step.change();
        EXPECT_NE(ChecksumOf(Capture()), before) << step.name;
    }
}

TEST_F(UnitCaptureTargetTest, WithoutAPlayerNoRewardAndWithoutDecayNoProgressKept)
{
    ASSERT_NE(shrine, nullptr);
    RecordingCaptureEvents events;
    // The unit belongs to team 1 but to no player, which separates what a capture gives the team
    // from what it pays a player.
    Entity* stray = CreateUnit("Hero_Sedgeborn", 1, 64.0f, 60.0f);
    ASSERT_FALSE(stray->IUnit()->ownership.HasPlayer());
    const float experienceBefore = stray->IUnit()->experience.ExperiencePoints();
    Attach(stray);
    EXPECT_GT(RunUntilOwnedBy(1, 1000), 0) << "the capture completes all the same";
    EXPECT_EQ(stray->IUnit()->experience.ExperiencePoints(), experienceBefore) << "no player, no reward at all";

    // Without decay a capture left alone loses everything at the next update.
    UnitCaptureTargetDef& def = shrine->IUnit()->Def()->captureTarget;
    // This changes the def rather than the unit, so it has to be put back at the end. The checks
    // in between are EXPECTs, which let a failing test still reach that line.
    def.hasProgressDecay = false;
    // The shrine now belongs to team 1, so the hero of team 0 has something to capture.
    Attach(hero);
    RunUntil(world.GetTick() + 200);
    EXPECT_GT(Capture().CapturePercentage(), 0.0f);
    EXPECT_FALSE(Capture().ShouldShowProgress()) << "no client sees the capturer";
    Attach(nullptr);
    // Detaching alone does not clear the progress; the update after it does, and resets the
    // capturing team to -1 as well.
    RunUntil(world.GetTick() + 1);
    EXPECT_EQ(Capture().CapturePercentage(), 0.0f);
    EXPECT_EQ(Capture().CapturingTeamIndex(), -1);
    def.hasProgressDecay = true;
}

TEST_F(UnitCaptureTargetTest, CompletionRepeatsWhileTheCapturerStays)
{
    ASSERT_NE(shrine, nullptr);
    RecordingCaptureEvents events;
    events.detaches = false;
    UnitCaptureTargetDef& def = shrine->IUnit()->Def()->captureTarget;
    const float slow = def.slowCaptureRateTime;
    const float normal = def.normalCaptureRateTime;
    // Phases that are not positive complete in one tick.
    def.slowCaptureRateTime = -1.0f;
    def.normalCaptureRateTime = 0.0f;
    Attach(hero);
    // The first update passes both phases and completes, and the next two complete again although
    // team 0 already owns the shrine. Three updates with two events each make six.
    RunUntil(world.GetTick() + 3);
    EXPECT_EQ(events.heard.size(), 6u) << "each update completes again";
    EXPECT_EQ(shrine->IUnit()->ownership.TeamIndex(), 0);
    Attach(nullptr);
    def.slowCaptureRateTime = slow;
    def.normalCaptureRateTime = normal;
}

// Either side of a capture may leave the world while it runs: the other keeps no reference to it.
TEST_F(UnitCaptureTargetTest, AReleasedCapturerOrObjectiveIsForgottenByTheOtherSide)
{
    ASSERT_NE(shrine, nullptr);
    Entity* capturer = CreateUnit("Hero_Sedgeborn", 1, 64.0f, 60.0f);
    Attach(capturer);
    // 150 ticks are 1.5 s, half a second into the normal phase, so there is progress to keep when
    // the capturer goes.
    RunUntil(world.GetTick() + 150);
    ASSERT_GT(Capture().CapturePercentage(), 0.0f);
    {
        OutputCapture capture;
        // A unit is prepared for release first and released second. By the end of the pair the
        // shrine must have dropped its pointer to the capturer.
        world.Entities().PrepareUnitRelease(capturer);
        world.Entities().ReleaseEntity(capturer);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
    EXPECT_EQ(Capture().CaptureSource(), nullptr);
    EXPECT_GT(Capture().CapturePercentage(), 0.0f) << "the shrine keeps the progress to decay";

    Attach(hero);
    ASSERT_EQ(hero->IUnit()->captureSource.CaptureTarget(), shrine);
    {
        OutputCapture capture;
        world.Entities().PrepareUnitRelease(shrine);
        world.Entities().ReleaseEntity(shrine);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
    // The entity is gone, so the fixture's pointer is cleared and Capture() may not be called from
    // here on. Only the hero's side can still be checked.
    shrine = nullptr;
    EXPECT_EQ(hero->IUnit()->captureSource.CaptureTarget(), nullptr);
}

TEST_F(UnitCaptureTargetTest, ACaptureUnderWayReloadsToTheSameChecksum)
{
    ASSERT_NE(shrine, nullptr);
    Attach(hero);
    // 2.5 s in, the capture is in its normal phase, so the saved state holds partial progress and
    // a live capturer.
    RunUntil(world.GetTick() + 250);
    OutputCapture capture;
    const std::string text = WriteWorldState(world, RoundTrip::Form::Text);
    // The text form is checked only for its layout: the block's name, its nesting and the line
    // ends. The binary form is the one read back.
    EXPECT_NE(text.find("\tcaptureTarget\r\n\t\t\tslowCaptureStartTime "), std::string::npos);
    const std::string data = WriteWorldState(world, RoundTrip::Form::Binary);
    ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::Binary, data, world));
    // Entities of the other world are different objects, so the shrine is searched for again and
    // the capturer is compared by id, not by pointer.
    Entity* copy = FindShrine(other);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IUnit()->captureTarget.CapturePercentage(), Capture().CapturePercentage());
    ASSERT_NE(copy->IUnit()->captureTarget.CaptureSource(), nullptr);
    EXPECT_EQ(copy->IUnit()->captureTarget.CaptureSource()->GetId(), hero->GetId());
    // The back link must lead to the shrine of the reloaded world, not to the one that was saved.
    EXPECT_EQ(copy->IUnit()->captureTarget.CaptureSource()->IUnit()->captureSource.CaptureTarget(), copy);
    ASSERT_TRUE(copy->IUnit()->HasMetaData());
    EXPECT_STREQ(copy->IUnit()->MetaData()->questLabel.GetBuffer(), "CenterShrine");
}

namespace
{
// A plain test unit made a capture target of the client world, seen by the active player's side: 3
// percent over 0.05 s, the rest over 10 s, its progress shown by the looping glow with the 2D
// sound; a capturer of the other team.
class UnitCaptureProgressEffectTest : public EffectUnitWorld
{
protected:
    UnitCaptureProgressEffectTest()
    {
        fake.activePlayerIndex = 0;
        target = CreatePresentedUnit("Test_Plain", -1, 0);
        See(target, true);
        // The test on the server world sets no capture values of its own and relies on these, made
        // on the def of Test_Plain.
        UnitCaptureTargetDef& def = target->IUnit()->Def()->captureTarget;
        def.isCaptureTarget = true;
        // 0.05 s are 5 ticks, so the sixth update is the first of the normal phase. That phase
        // lasts 1000 ticks, far more than any test here runs, so no capture completes.
        def.slowCaptureRateTime = 0.05f;
        def.normalCaptureRateTime = 10.0f;
        def.captureProgressEffect.effectId.SetName("Test_Glow");
        def.captureProgressEffect.soundId.SetName("spawn_2d");
    }

    // The world is a parameter because the tests use both the client world and the server world.
    static void Attach(World& world, Entity* unit, Entity* source)
    {
        World::RandModifiableScope simulating(world);
        unit->IUnit()->captureTarget.SetCaptureSource(source);
    }
    // The capture pass of the unit alone, tick by tick, count ticks on.
    static void Run(World& world, Entity* unit, int32_t count)
    {
        World::RandModifiableScope simulating(world);
        for (int32_t i = 0; i < count; ++i)
        {
            world.SetTick(world.GetTick() + 1);
            unit->IUnit()->captureTarget.Update();
        }
    }

    Entity* target = nullptr;
};
} // namespace

TEST_F(UnitCaptureProgressEffectTest, TheNormalPhaseStartsTheProgressEffectOnceAndADetachLetsItRunOut)
{
    const EntityEffectHook& hook = target->IUnit()->captureTarget.ProgressEffectHook();
    EXPECT_EQ(hook.GetOwnerEntity(), target);
    Attach(client, target, CreateUnit(client, "Test_Plain", -1, 1));
    // Exactly the 5 ticks of the slow phase; the single tick run next crosses into the normal
    // phase.
    Run(client, target, 5);
    EXPECT_EQ(hook.GetEffectId(), nullptr) << "not in the slow phase";
    Run(client, target, 1);
    ASSERT_NE(hook.GetEffect(), nullptr);
    EXPECT_STREQ(hook.GetEffectId()->GetName(), "Test_Glow");
    EXPECT_EQ(sounds.played.size(), 1u);
    // The pointer is kept to tell a running effect from a restarted one, and the count of sounds
    // played checks the same from the audio side.
    const Effect* started = hook.GetEffect();
    Run(client, target, 20);
    EXPECT_EQ(hook.GetEffect(), started) << "started once";
    EXPECT_EQ(sounds.played.size(), 1u);
    target->IUnit()->UpdateVisiblePresentation();
    EXPECT_EQ(hook.GetLastRenderUpdate(), frames.frameCounter);

    // Letting go does not drop the effect at once. The hook notes when its clean-up began, and a
    // negative cleanUpStartTime means that none is under way.
    Attach(client, target, nullptr);
    EXPECT_GE(hook.cleanUpStartTime, 0.0f) << "cleaning up";
    // Captured again, the normal phase starts it afresh.
    Attach(client, target, CreateUnit(client, "Test_Plain", -1, 1));
    // Six ticks reach the normal phase even if the slow phase has to be run through again.
    Run(client, target, 6);
    EXPECT_LT(hook.cleanUpStartTime, 0.0f) << "no longer cleaning up";
    EXPECT_NE(hook.GetEffect(), nullptr);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

// A replay's viewer watches with no player of its own: the capture shows, and no side is warned.
TEST_F(UnitCaptureProgressEffectTest, AViewerWithoutAPlayerSeesTheCaptureWithoutAnAlert)
{
    // Set after the fixture's constructor chose player 0, and before the capture begins.
    fake.activePlayerIndex = -1;
    Attach(client, target, CreateUnit(client, "Test_Plain", -1, 1));
    Run(client, target, 6);
    EXPECT_NE(target->IUnit()->captureTarget.ProgressEffectHook().GetEffect(), nullptr);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(UnitCaptureProgressEffectTest, AWorldWithoutAViewStartsNoProgressEffect)
{
    Entity* hostTarget = CreateUnit(server, "Test_Plain", -1, 0);
    Attach(server, hostTarget, CreateUnit(server, "Test_Plain", -1, 1));
    // 5 ticks of slow phase and 15 of normal, well past the point where the client world starts
    // its effect. Its absence here is thus due to the world and not to the phase.
    Run(server, hostTarget, 20);
    EXPECT_GT(hostTarget->IUnit()->captureTarget.CapturePercentage(), 0.03f) << "in the normal phase";
    EXPECT_EQ(hostTarget->IUnit()->captureTarget.ProgressEffectHook().GetEffectId(), nullptr);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}
