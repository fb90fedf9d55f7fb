/*
 * Drives hero selection from one timed stage to the next. StartAllPick opens the first stage, and
 * UpdateOnServer then runs the time down, enters the second through BeginStartGame and ends with
 * the host's StartGame. Both stage starts move the lobby's change number on, while the passing of
 * time alone does not.
 */
#include "Game/World/Lobby/LobbyCountdown.h"

#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/World/Lobby/LobbyFieldIo.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldServer/WorldServerLobbyHost.h"

template <typename Io>
void LobbyCountdown::Visit(Io& io)
{
    EnumNumberField(io, "countdownType", countdownType);
    io.Float("remainingTime", remainingTime);
    io.Int("pickingTeamIndex", pickingTeamIndex);
    io.Int("pickingPlayerIndexOnTeam", pickingPlayerIndexOnTeam);
}

DEFINE_READ_WRITE_THROUGH_VISIT(LobbyCountdown)

void LobbyCountdown::SetCountdownTypeToNone()
{
    // With this type neither branch of UpdateOnServer matches, so the countdown never starts the
    // game by itself.
    OUTPUT_PRINT("SetCountdownTypeToNone");
    countdownType = LobbyCountdownType::None;
}

void LobbyCountdown::StartAllPick(Lobby& lobby, Qor::LobbyMode lobbyMode)
{
    ASSERT(countdownType == LobbyCountdownType::Invalid);
    OUTPUT_PRINT("Starting Lobby Countdown for AvatarSelection. LobbyMode=%s", ToString(lobbyMode));
    switch (lobbyMode)
    {
    case Qor::LobbyMode::OpenPick:
    case Qor::LobbyMode::BlindPick:
        countdownType = LobbyCountdownType::AllPick;
        // Without world constants the stage gets 0 seconds and ends at the next server step.
        remainingTime = g_worldConst != nullptr ? g_worldConst->lobby.allPickCountdownTime : 0.0f;
        break;
    case Qor::LobbyMode::Invalid:
        ASSERT(false);
        break;
    }
    ++lobby.changeNumber;
}

void LobbyCountdown::BeginStartGame(Lobby* lobby)
{
    OUTPUT_PRINT("Begin Start Game Countdown.");
    countdownType = LobbyCountdownType::StartGame;
    remainingTime = g_worldConst != nullptr ? g_worldConst->lobby.startGameCountdownTime : 0.0f;
    if (!ASSERT_AS(lobby != nullptr, "lobby != NULL"))
        return;
    if (ASSERT(g_randomStream != nullptr))
    {
        lobby->AutoPickHumanHeroes(*g_randomStream);
        lobby->AutoPickAiHeroes(*g_randomStream);
    }
    lobby->LockAllHeroes();
    ++lobby->changeNumber;
}

void LobbyCountdown::Update(float seconds)
{
    // The negated comparisons here and below also catch a NaN, which ends up as 0 instead of
    // lingering in the timer.
    if (countdownType == LobbyCountdownType::Invalid || !(remainingTime > 0.0f))
        return;
    remainingTime -= seconds;
    // With 0.005 s left, a step of 0.01 s gives -0.005, which becomes 0.
    if (!(remainingTime >= 0.0f))
        remainingTime = 0.0f;
}

void LobbyCountdown::UpdateOnServer(WorldServerLobbyHost& host, Lobby& lobby, float seconds)
{
    Update(seconds);
    if (countdownType == LobbyCountdownType::AllPick)
    {
        if (lobby.playerSlots.AreAllHumanHeroesLocked() || !(remainingTime > 0.0f))
        {
            // Must come before BeginStartGame, whose automatic picks would give these players a
            // hero and leave nobody to kick.
            host.KickPlayersWithoutHero();
            BeginStartGame(&lobby);
        }
    }
    else if (countdownType == LobbyCountdownType::StartGame && !(remainingTime > 0.0f))
    {
        // Cleared before the host is called, so that a later step does not find the run-down
        // finished and start the game again.
        countdownType = LobbyCountdownType::Invalid;
        host.StartGame();
    }
}

FixedString<256> LobbyCountdown::ToText() const
{
    FixedString<256> text;
    text.Format("{ Type:%s , RemainingTime:%f , PickingTeamAndPlayer:%d (%d) }", ToString(countdownType),
                static_cast<double>(remainingTime), pickingTeamIndex, pickingPlayerIndexOnTeam);
    return text;
}

bool LobbyCountdown::HasSameStage(const LobbyCountdown& rhs) const
{
    // Two copies with 12.5 and 12.4 seconds left still count as the same stage.
    return countdownType == rhs.countdownType && pickingTeamIndex == rhs.pickingTeamIndex &&
           pickingPlayerIndexOnTeam == rhs.pickingPlayerIndexOnTeam;
}
