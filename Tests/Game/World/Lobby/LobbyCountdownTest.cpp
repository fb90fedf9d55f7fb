/*
 * Steps a lobby's countdown from the all-pick stage through the start-game stage and checks the
 * stage, the time left, the calls made on a fake host and the reported text. Each test begins with
 * a lobby in avatar selection holding one human and one computer player, and starts or sets the
 * countdown itself. Stage times come from the constants held by the heroes fixture, so a test that
 * needs its own times writes them before it starts the stage. Server tests advance in fixed host
 * steps, while the client test calls the client update directly.
 */
#include "Game/World/Lobby/LobbyCountdown.h"

#include "Game/World/Lobby/Lobby.h"
#include "Support/FakeWorldServer.h"
#include "Support/LobbyHeroes.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

constexpr float kHostStep = 0.01f;

// A host that, as a match host does, ends its lobby's phase when it starts the game.
class LobbyCountdownTest : public testing::Test
{
protected:
    LobbyCountdownTest()
    {
        // The countdown's end reaches the lobby's state through this callback, so the check for
        // LobbyState::None after the start depends on it.
        host.onStartGame = [this] {
            lobby.state = LobbyState::None;
            ++lobby.changeNumber;
        };
        lobby.state = LobbyState::AvatarSelection;
        lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi, PlayerAiDifficulty::Hard);
        // Only slot 0 gets a human; slot 1 stays with the computer player. The socket number 3 is
        // the one a test must pass to ClearSocket when it empties the seat.
        lobby.playerSlots.Slot(0).OccupyWithHuman(HumanDetails(1, "Human"));
        lobby.playerSlots.Slot(0).SetSocket(3);
    }

    // Host steps until the countdown's type changes, at most limit; the steps taken.
    int32_t StepsUntilTheStageChanges(int32_t limit)
    {
        // Read before the first update, so a change made by that very update counts as step 1. A
        // result of -1 means the stage outlasted the limit.
        const LobbyCountdownType type = lobby.countdown.countdownType;
        for (int32_t step = 1; step <= limit; ++step)
        {
            lobby.UpdateOnServer(host, kHostStep);
            if (lobby.countdown.countdownType != type)
                return step;
        }
        return -1;
    }

    // Declared before the lobby, so it is built first and destroyed last.
    LobbyHeroes heroes;
    FakeWorldServer host;
    Lobby lobby;
};
} // namespace

TEST_F(LobbyCountdownTest, TheAllPickStageTakesItsTimeFromTheLobbySection)
{
    OutputCapture capture;
    lobby.countdown.StartAllPick(lobby, Qor::LobbyMode::BlindPick);
    EXPECT_EQ(LobbyCountdownType::AllPick, lobby.countdown.countdownType);
    EXPECT_EQ(heroes.Constants().lobby.allPickCountdownTime, lobby.countdown.remainingTime);
    EXPECT_EQ(1, lobby.changeNumber);
    EXPECT_EQ(Strings{"Starting Lobby Countdown for AvatarSelection. LobbyMode=BlindPick"}, capture.PrintedLines());
    EXPECT_TRUE(capture.Asserts().empty());

    // A second start is reported and still starts the stage.
    lobby.countdown.remainingTime = 1.0f;
    // The time was lowered to 1 beforehand, so finding the full time again shows that this second
    // call reset it despite the assert.
    lobby.countdown.StartAllPick(lobby, Qor::LobbyMode::OpenPick);
    EXPECT_EQ(Strings{"countdownType == LobbyCountdownType::Invalid"}, capture.Asserts());
    EXPECT_EQ(heroes.Constants().lobby.allPickCountdownTime, lobby.countdown.remainingTime);
    EXPECT_EQ(2, lobby.changeNumber);
}

TEST_F(LobbyCountdownTest, AClientsTimeRunsDownAndStopsAtZero)
{
    struct Case
    {
        LobbyCountdownType type;
        float remaining;
        float seconds;
        float after;
    };
    const Case cases[] = {
        {LobbyCountdownType::AllPick, 2.0f, 0.5f, 1.5f},
        {LobbyCountdownType::StartGame, 0.25f, 1.0f, 0.0f},
        {LobbyCountdownType::None, 0.0f, 1.0f, 0.0f},
        // No countdown runs before one starts.
        {LobbyCountdownType::Invalid, 3.0f, 1.0f, 3.0f},
        // Only a time above zero runs.
        {LobbyCountdownType::AllPick, -4.0f, 1.0f, -4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.type) + std::string(" ") + std::to_string(c.remaining));
        lobby.countdown.countdownType = c.type;
        lobby.countdown.remainingTime = c.remaining;
        lobby.UpdateOnClient(c.seconds);
        // Exact comparison works because these times and their differences have exact binary
        // values, as in 2.0 - 0.5 = 1.5. The second case would reach -0.75 and is held at 0.
        EXPECT_EQ(c.after, lobby.countdown.remainingTime);
        // A client that reaches zero stays in its stage; running out of time does not advance the
        // type here.
        EXPECT_EQ(c.type, lobby.countdown.countdownType);
    }
}

TEST_F(LobbyCountdownTest, TheAllPickStageEndsOnTheStepAfterTheLastHumanLocks)
{
    // Thirty seconds is about 3000 host steps, so the few steps taken here cannot end the stage by
    // time; only the lock can.
    heroes.Constants().lobby.allPickCountdownTime = 30.0f;
    lobby.countdown.StartAllPick(lobby, Qor::LobbyMode::OpenPick);
    EXPECT_EQ(-1, StepsUntilTheStageChanges(3));
    lobby.playerSlots.Slot(0).SetHero(DefId("Hero_Marrowind"));
    lobby.playerSlots.Slot(0)._heroState._isLocked = true;
    OutputCapture capture;
    EXPECT_EQ(1, StepsUntilTheStageChanges(1));
    EXPECT_EQ(LobbyCountdownType::StartGame, lobby.countdown.countdownType);
    // The new stage still has its full time, so the step that switches stages takes nothing from
    // it.
    EXPECT_EQ(heroes.Constants().lobby.startGameCountdownTime, lobby.countdown.remainingTime);
    EXPECT_EQ(Strings{"KickPlayersWithoutHero"}, host.steps);
    // The computer player got the other hero and every hero is locked.
    const PlayerSlot& ai = lobby.playerSlots.Slot(1);
    EXPECT_TRUE(ai._heroState._heroDefId.IsValid());
    EXPECT_TRUE(ai._heroState._isLocked);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(LobbyCountdownTest, EachStageEndsWithinOneHostStepOfItsTime)
{
    heroes.Constants().lobby.allPickCountdownTime = 0.05f;
    heroes.Constants().lobby.startGameCountdownTime = 0.03f;
    OutputCapture capture;
    lobby.countdown.StartAllPick(lobby, Qor::LobbyMode::OpenPick);
    const int32_t allPickSteps = StepsUntilTheStageChanges(100);
    // 0.05 s at 0.01 s a step is five steps; float rounding may leave a sliver of time that needs
    // a sixth. The start-game stage allows 3 to 4 for 0.03 s likewise.
    EXPECT_GE(allPickSteps, 5);
    EXPECT_LE(allPickSteps, 6);
    // The human who did not pick was given a hero.
    EXPECT_TRUE(lobby.playerSlots.Slot(0)._heroState._heroDefId.IsValid());
    EXPECT_EQ(LobbyCountdownType::StartGame, lobby.countdown.countdownType);

    const int32_t startSteps = StepsUntilTheStageChanges(100);
    EXPECT_GE(startSteps, 3);
    EXPECT_LE(startSteps, 4);
    EXPECT_EQ(LobbyCountdownType::Invalid, lobby.countdown.countdownType);
    EXPECT_EQ(LobbyState::None, lobby.state);
    // The kick belongs to the end of all-pick and the start to the end of the second stage, so
    // their order matters.
    EXPECT_EQ(Strings({"KickPlayersWithoutHero", "StartGame"}), host.steps);
    EXPECT_EQ(0.0f, lobby.countdown.remainingTime);
}

TEST_F(LobbyCountdownTest, WithoutHumansTheAllPickStageEndsAtOnce)
{
    lobby.playerSlots.Slot(0).ClearSocket(3);
    lobby.playerSlots.Slot(0).Unoccupy();
    heroes.Constants().lobby.allPickCountdownTime = 30.0f;
    OutputCapture capture;
    lobby.countdown.StartAllPick(lobby, Qor::LobbyMode::OpenPick);
    // With no human left to wait for, the first step ends the stage although 30 seconds remain.
    EXPECT_EQ(1, StepsUntilTheStageChanges(1));
}

TEST_F(LobbyCountdownTest, AnOfflineLobbyWithoutCountdownNeverEndsItsStage)
{
    OutputCapture capture;
    LobbyParams params;
    lobby.SetupForOfflineGame(params, lobby.playerSlots, false);
    // None marks a lobby that runs without a countdown, unlike Invalid, which is the type before a
    // start and after the game has started.
    EXPECT_EQ(LobbyCountdownType::None, lobby.countdown.countdownType);
    EXPECT_EQ(LobbyState::AvatarSelection, lobby.initialLobbyState);
    EXPECT_EQ(1, lobby.changeNumber);
    EXPECT_EQ(-1, StepsUntilTheStageChanges(10));
    EXPECT_TRUE(host.steps.empty());
    EXPECT_EQ(Strings{"SetCountdownTypeToNone"}, capture.PrintedLines());

    lobby.SetupWithoutLobby(lobby.playerSlots);
    EXPECT_EQ(LobbyState::None, lobby.state);
    EXPECT_EQ(LobbyState::None, lobby.initialLobbyState);
    EXPECT_EQ(2, lobby.changeNumber);
}

TEST_F(LobbyCountdownTest, TheStartGameStageNeedsALobby)
{
    OutputCapture capture;
    LobbyCountdown countdown;
    countdown.BeginStartGame(nullptr);
    // The missing lobby is reported by an assert, yet the stage is still entered.
    EXPECT_EQ(LobbyCountdownType::StartGame, countdown.countdownType);
    EXPECT_EQ(Strings{"lobby != NULL"}, capture.Asserts());
    // The text is compared whole, so a change to its format or to the five seconds shown must be
    // matched here.
    EXPECT_STREQ("{ Type:StartGame , RemainingTime:5.000000 , PickingTeamAndPlayer:0 (0) }",
                 countdown.ToText().GetBuffer());
}
