/*
 * Scores human players for inactivity and turns the scores into an away mark, a warning or a kick.
 * Update visits the seats, EvaluatePlayer decides whether a scoring step is due, and RunAfkStep
 * measures the time since the last event and hands over to EarnPoint or Decay. These share one
 * PlayerState per seat, whose ticks OnPlayerEvent and OnPlayerRejoined restamp from outside. The
 * match total decides the away mark and survives a rejoin, while the count since connecting
 * decides warnings and kicks.
 */
#include "Game/WorldServer/WorldServerAfk.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

#include <algorithm>
#include <cmath>

namespace
{
const AfkConstData& AfkConst()
{
    // Static, so the returned reference stays valid when there are no world constants to read.
    static const AfkConstData unread;
    return ASSERT(g_worldConst != NULL) ? g_worldConst->afk : unread;
}

// Game seconds of a span of ticks, as the world counts time.
float TicksToSeconds(int32_t ticks)
{
    // One tick is 10 ms of game time: 1500 ticks give 15 seconds.
    return static_cast<float>(ticks) * 0.01f;
}
}

WorldServerAfk::WorldServerAfk(WorldServer& owner)
    : owner(owner)
{
}

int32_t WorldServerAfk::CurrentTick()
{
    World* world = owner.GetWorld();
    return ASSERT(world != NULL) ? world->GetTick() : 0;
}

void WorldServerAfk::Update()
{
    if (!ASSERT(owner.IsSetup()))
        return;
    World* world = owner.GetWorld();
    if (!owner.GetSetupParams().IsAfkDetectionEnabled || !ASSERT(world != NULL) || world->GetGameOver().IsGameOver())
        return;
    Lobby& lobby = owner.GetLobby();
    const float seconds = world->GetTimeSeconds();
    // The index goes into both the lobby's slots and playerStates, so the smaller size bounds it.
    const int32_t slotCount = std::min(kPlayerCount, lobby.playerSlots.Count());
    for (int32_t i = 0; i < slotCount; ++i)
    {
        const PlayerSlot& slot = lobby.playerSlots.Slot(i);
        // Seats without a human are not evaluated and keep the away mark they have.
        if (!slot.IsOccupiedWithHuman())
            continue;
        // Written on each update, so the mark also clears once decay or a grown allowance puts the
        // total below the limit.
        lobby.SetIsAfk(i, EvaluatePlayer(i, slot, seconds));
    }
}

int32_t WorldServerAfk::GetAfkPointAllowance(float seconds) const
{
    const AfkConstData& afk = AfkConst();
    // Without a growth time the allowance is at its largest from the start, as a division by
    // zero would give it for any time after the start.
    if (afk.afkPointAllowanceIncrementTime <= 0.0f)
        return afk.maxAfkPointAllowance;
    // The allowance grows in whole steps. With a base of 2, a growth time of 600 and a maximum of
    // 5, 1300 seconds give floor(2.17) + 2 = 4, and from 1800 seconds on it stays at 5.
    const float grown = std::floor(seconds / afk.afkPointAllowanceIncrementTime);
    const float allowance = grown + static_cast<float>(afk.baseAfkPointAllowance);
    // Compared as floats before the cast, so only a value below the maximum is converted to an
    // integer.
    if (allowance >= static_cast<float>(afk.maxAfkPointAllowance))
        return afk.maxAfkPointAllowance;
    return static_cast<int32_t>(allowance);
}

bool WorldServerAfk::EvaluatePlayer(int32_t playerIndex, const PlayerSlot& slot, float seconds)
{
    PlayerState& state = playerStates[playerIndex];
    World* world = owner.GetWorld();
    const bool hasPlayer = world != nullptr && world->Players().GetPlayer(playerIndex) != nullptr;
    // Scoring waits until more than afkUpdateTime has passed since the last step. RunAfkStep
    // relies on this check, as it uses the world and the player without testing them.
    if (hasPlayer && AfkConst().afkUpdateTime < seconds - state.lastUpdateTime)
    {
        RunAfkStep(playerIndex, slot, seconds);
        // Stamped even when the step returned early, so a dead hero or the grace time also uses up
        // the interval.
        state.lastUpdateTime = seconds;
    }
    // Reaching the allowance is enough: with an allowance of 4, the fourth point marks the player
    // away.
    return state.cumulativeAfkPoints >= GetAfkPointAllowance(seconds);
}

void WorldServerAfk::RunAfkStep(int32_t playerIndex, const PlayerSlot& slot, float seconds)
{
    const AfkConstData& afk = AfkConst();
    PlayerState& state = playerStates[playerIndex];
    // A player waiting out its hero's death or on its way to another match has no way to act.
    const Entity* hero = owner.GetWorld()->Players().GetPlayer(playerIndex)->IPlayer()->avatar.Hero();
    if (hero != nullptr && hero->IUnit() != nullptr && hero->IUnit()->death.IsDead())
        return;
    if (slot._humanPlayState.quitGameReason == QuitGameReason::JoiningAnotherMatchedGame)
        return;
    // Only scoring is held back here; lastEventTick is not moved. A player without any event is
    // therefore measured from tick 0 once the grace time ends.
    if (!(afk.startOfGameGraceTime < seconds))
        return;
    const int32_t tick = CurrentTick();
    const int32_t eventTickDelta = tick - state.lastEventTick;
    ASSERT(eventTickDelta >= 0);
    const float sinceEvent = TicksToSeconds(eventTickDelta);
    if (!slot._serverState._hasSocket)
    {
        // A disconnected player's hero plays on by itself: it only has a longer limit.
        if (sinceEvent > afk.disconnectMaxTimeAllowedBetweenEvents)
            EarnPoint(playerIndex, slot);
        return;
    }
    if (sinceEvent > afk.normalMaxAllowedTimeBetweenEvents)
        EarnPoint(playerIndex, slot);
    // Read after EarnPoint, which may just have switched decay off. A point earned in this step
    // also restarted the decay clock, so the span below is then zero.
    if (!state.isDecayEnabled)
        return;
    const int32_t decayTickDelta = tick - state.lastDecayTick;
    ASSERT(decayTickDelta >= 0);
    if (afk.timeBeforeAfkPointDecay < TicksToSeconds(decayTickDelta))
        Decay(playerIndex);
}

void WorldServerAfk::Decay(int32_t playerIndex)
{
    PlayerState& state = playerStates[playerIndex];
    const int32_t tick = CurrentTick();
    state.lastDecayTick = tick;
    // Allows a new warning if the player climbs back to the threshold.
    state.isWarned = false;
    if (state.cumulativeAfkPoints > 0)
    {
        --state.cumulativeAfkPoints;
        OUTPUT_PRINT("cumulativeAfkPoints Decayed { PlayerIndex:%d , Tick:%d , cumulativeAfkPoints:%d }", playerIndex,
                     tick, state.cumulativeAfkPoints);
    }
    // Tested apart from the total, because a rejoin clears only this count: a total of 3 with 0
    // since connecting decays to 2 and 0.
    if (state.afkPointsSinceConnected >= 1)
    {
        --state.afkPointsSinceConnected;
        OUTPUT_PRINT("afkPointsSinceConnected Decayed { PlayerIndex:%d , Tick:%d , afkPointsSinceConnected:%d }",
                     playerIndex, tick, state.afkPointsSinceConnected);
    }
}

void WorldServerAfk::EarnPoint(int32_t playerIndex, const PlayerSlot& slot)
{
    const AfkConstData& afk = AfkConst();
    PlayerState& state = playerStates[playerIndex];
    const int32_t tick = CurrentTick();
    ++state.cumulativeAfkPoints;
    ++state.afkPointsSinceConnected;
    // Earning counts as an event for the clock, so the next point needs another full span of
    // inactivity rather than following at the next step.
    state.lastEventTick = tick;
    state.lastDecayTick = tick;
    OUTPUT_PRINT("AfkPoint Earned { PlayerIndex:%d , Tick: %d , cumulativeAfkPoints:%d , afkPointsSinceConnected:%d }",
                 playerIndex, tick, state.cumulativeAfkPoints, state.afkPointsSinceConnected);
    if (state.cumulativeAfkPoints >= afk.afkPointDisableDecayThreshold && state.isDecayEnabled)
    {
        OUTPUT_PRINT("AfkPointDecay has been disabled (exceeded threshold) { PlayerIndex:%d }", playerIndex);
        // Decay stays off for this player until Reset; neither a rejoin nor new activity turns it
        // on again.
        state.isDecayEnabled = false;
    }
    // Points earned while disconnected still count, but there is no client to warn or kick.
    if (!slot._serverState._hasSocket)
        return;
    // Tested before the warning, so a player at both thresholds is kicked without one. With a
    // warning at 2 and a disconnect at 3, the second point warns and the third kicks.
    if (state.afkPointsSinceConnected >= afk.afkPointDisconnectThreshold)
    {
        owner.KickClient(slot._serverState._socketUid, KickReason::Afk);
    }
    else if (state.afkPointsSinceConnected >= afk.afkPointWarningMessageThreshold && !state.isWarned)
    {
        state.isWarned = true;
        Warn(slot);
    }
}

void WorldServerAfk::Warn(const PlayerSlot& slot)
{
    WorldServerNetwork& network = owner.GetNetwork();
    const WorldServerNetwork::QueueingScope queueing(network);
    WorldServerNetworkClient* client = network.FindClient(slot._serverState._socketUid);
    if (client == nullptr)
        return;
    PlayerEventPacket packet;
    packet.eventType = PlayerEventType::WarnAfk;
    packet.playerName.Append(slot.PlayerName());
    // The warning is for the player alone and changes no lobby.
    packet.lobbyState = LobbyState::Invalid;
    network.QueuePacket(packet, *client);
}

void WorldServerAfk::OnPlayerEvent(int32_t playerIndex)
{
    if (!ASSERT_AS(playerStates.IsIndexValid(playerIndex), "playerStates.IsIndexValid(playerIndex)"))
        return;
    // Activity only restarts the inactivity clock. Points already earned go down through Decay
    // alone, whose own clock is left running.
    playerStates[playerIndex].lastEventTick = CurrentTick();
}

void WorldServerAfk::OnPlayerRejoined(int32_t playerIndex)
{
    if (!ASSERT_AS(playerStates.IsIndexValid(playerIndex), "playerStates.IsIndexValid(playerIndex)"))
        return;
    PlayerState& state = playerStates[playerIndex];
    const int32_t tick = CurrentTick();
    state.lastEventTick = tick;
    // Time spent away does not count towards decay: the full wait starts again at the rejoin.
    state.lastDecayTick = tick;
    state.afkPointsSinceConnected = 0;
    state.isWarned = false;
}

void WorldServerAfk::Reset()
{
    // The stored ticks and times must not outlast their match: against a clock that starts again
    // at zero, the differences would be negative and scoring would stall.
    for (int32_t i = 0; i < kPlayerCount; ++i)
        playerStates[i] = PlayerState();
}
