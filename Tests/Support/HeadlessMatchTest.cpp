/*
 * Runs a whole match on a host world without a display, then replays its recording on a client
 * world and compares the two by checksum. The seats and the script are fixed and the seed is
 * passed in, so what the host plays depends on nothing outside the test. RunHost must come before
 * Replay, which yields the first tick where the worlds differ, or -1 when none does. One test
 * expects full agreement; the other disturbs the host on purpose, to prove that the comparison
 * notices.
 */
#include "Support/HeadlessMatch.h"

#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
// The humans' seats, one a side, each beside a computer player of its own side.
constexpr int32_t kHumanSeats[] = {0, 5};

// Fills seats 0, 1, 5 and 6 (each human seat and the one after it) and leaves the others as Setup
// made them.
PlayerSlots ScriptedSeats()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    for (int32_t seat : kHumanSeats)
    {
        SeatHuman(seats.Slot(seat), "Seat");
        seats.Slot(seat)._heroState._heroDefId.SetName("Hero_Marrowind");
        SeatAi(seats.Slot(seat + 1));
        seats.Slot(seat + 1)._heroState._heroDefId.SetName("Hero_Marrowind");
    }
    return seats;
}

Entity* HeroOf(World& world, int32_t playerIndex)
{
    const Entity* player = world.Players().GetPlayer(playerIndex);
    // Null when the seat has no player; Script then skips that seat for the tick.
    return player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
}

// The humans learn the quake, walk to the middle, fight their way across it and quake now and then.
void Script(HeadlessMatch& match, int32_t tick)
{
    for (int32_t player : kHumanSeats)
    {
        Entity* hero = HeroOf(match.Host(), player);
        if (hero == nullptr)
            continue;
        // Mirrors the sides about x = 95: seat 0 walks to x = 89 and later attacks towards 125,
        // seat 5 walks to 101 and attacks towards 65, so their paths cross.
        const float side = player == 0 ? -1.0f : 1.0f;
        if (tick == 20)
        {
            EntityDefId quakeId;
            quakeId.SetName("Ability_Marrowind_Gravequake");
            Entity* quake = HeroCommandOrders::FindHeroAbility(*hero, quakeId);
            IncreaseAbilityLevelCommand learn;
            // Learning names the ability by its entity id, while using it below names the
            // definition. Without the ability the command still goes out, with id -1.
            learn.abilityId.id = quake != nullptr ? quake->GetId() : -1;
            match.Issue(learn, player);
        }
        else if (tick == 60)
        {
            HeroMoveToPositionCommand move;
            move.x = 95.0f + 6.0f * side;
            move.z = 25.0f;
            match.Issue(move, player);
        }
        else if (tick % 900 == 0)
        {
            HeroAttackPositionCommand attack;
            attack.x = 95.0f - 30.0f * side;
            // The remainder shifts the target a little between orders: z is 29 at tick 900 and 26
            // at tick 1800.
            attack.z = 25.0f + static_cast<float>(tick % 7);
            match.Issue(attack, player);
        }
        else if (tick % 650 == 0)
        {
            HeroUseAbilityCommand quake;
            quake.abilityDefId.SetName("Ability_Marrowind_Gravequake");
            quake.targetPosition = hero->IUnit()->basis.Basis().position;
            match.Issue(quake, player);
        }
    }
}

std::string HeadlessMatchDescribe(const HeadlessMatch::Difference& difference)
{
    return "tick " + std::to_string(difference.tick) + ": host " + difference.host.ToString().GetBuffer() +
           ", client " + difference.client.ToString().GetBuffer();
}
} // namespace

TEST(HeadlessMatchTest, AScriptedMatchReplaysWithEqualChecksumsAtEveryTick)
{
    HeadlessMatch match(ScriptedSeats(), 4242, "Highmoor_Skirmish");
    // Opened after the match is built, so reports from its construction are checked separately
    // through SetupReports.
    OutputCapture capture;
    ASSERT_TRUE(match.RunHost(4000, Script));
    const HeadlessMatch::Difference difference = match.Replay();
    EXPECT_EQ(difference.tick, -1) << HeadlessMatchDescribe(difference);
    EXPECT_EQ(match.ClientWorld().GetTick(), 4000);
    // Every recorded command was read back: the scripted ones and the host's checksums.
    EXPECT_EQ(match.GetClient().recordPlaybacker.GetQueuedCommandCount(),
              match.GetClient().recordPlaybacker.Header().commandCount);
    // The script gives each human at most 13 commands in 4000 ticks, 26 in all, so 48 cannot be
    // reached by scripted ones alone.
    EXPECT_GE(match.GetClient().recordPlaybacker.GetQueuedCommandCount(), 40 + 4 * 2);
    // The load, the match and its replay made no report.
    EXPECT_TRUE(match.SetupReports().empty()) << CapturedReportsText(match.SetupReports());
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST(HeadlessMatchTest, AChangeOutsideTheRecordingShowsAsTheTickTheWorldsPart)
{
    HeadlessMatch match(ScriptedSeats(), 4242, "Highmoor_Skirmish");
    OutputCapture capture;
    ASSERT_TRUE(match.RunHost(400, [](HeadlessMatch& running, int32_t tick) {
        if (tick != 250)
            return;
        World::RandModifiableScope simulating(running.Host());
        // One extra draw advances the host's random stream without a command, so the recording
        // holds nothing that would repeat it on the client.
        running.Host().GetRandomStream().NextFloat();
    }));
    const HeadlessMatch::Difference difference = match.Replay();
    // The draw must show in the checksum of its own tick, not a later one.
    EXPECT_EQ(difference.tick, 250);
    EXPECT_NE(difference.host.random, difference.client.random);
    EXPECT_EQ(difference.host.tick, 250);
    EXPECT_EQ(difference.client.tick, 250);
}
