// The host's away-from-keyboard tracker. A human player earns a point when too much game time
// passes without an event of that player (one of its hero-control commands runs, its hero
// respawns); points decay while the player behaves. Enough points since the player last
// connected first warn it and then disconnect it, and the match total, held against an
// allowance that grows with game time, marks its seat as away in the lobby. It runs once per
// host tick, after the world's tick, when the host's setup enables it; main thread only.
#pragma once

#include "Core/Type/FixedArray.h"

#include <cstdint>

class PlayerSlot;
class WorldServer;

class WorldServerAfk
{
public:
    static constexpr int32_t kPlayerCount = 16;

    struct PlayerState
    {
        // Tick of the player's last event or last earned point.
        int32_t lastEventTick = 0;
        int32_t cumulativeAfkPoints = 0;
        int32_t afkPointsSinceConnected = 0;
        // Tick of the last decay step or earned point.
        int32_t lastDecayTick = 0;
        // Game seconds of the player's last evaluation.
        float lastUpdateTime = 0.0f;
        bool isDecayEnabled = true;
        // Warned since the last decay step or rejoin.
        bool isWarned = false;

        bool operator==(const PlayerState&) const = default;
    };

    // The owner must outlive the tracker; only a reference is kept, so the owner may still be
    // under construction.
    explicit WorldServerAfk(WorldServer& owner);
    WorldServerAfk(const WorldServerAfk&) = delete;
    WorldServerAfk& operator=(const WorldServerAfk&) = delete;

    // Once per host tick after the world's tick; nothing unless the host is set up with AFK
    // detection on and its game is not over.
    void Update();
    // The player (0 to 15) was active at the world's current tick; another index is reported
    // and changes nothing.
    void OnPlayerEvent(int32_t playerIndex);
    // The player came back: its points since connecting start again, its match total stays.
    void OnPlayerRejoined(int32_t playerIndex);
    // Every player back to the start values.
    void Reset();

    // A dummy state, reported, for an index outside 0 to 15.
    const PlayerState& GetPlayerState(int32_t playerIndex) const { return playerStates[playerIndex]; }
    // The most points the player may hold at game time seconds without being marked away.
    int32_t GetAfkPointAllowance(float seconds) const;

private:
    // True when the player is over its allowance.
    bool EvaluatePlayer(int32_t playerIndex, const PlayerSlot& slot, float seconds);
    void RunAfkStep(int32_t playerIndex, const PlayerSlot& slot, float seconds);
    void EarnPoint(int32_t playerIndex, const PlayerSlot& slot);
    void Decay(int32_t playerIndex);
    void Warn(const PlayerSlot& slot);
    int32_t CurrentTick();

    WorldServer& owner;
    FixedArray<PlayerState, kPlayerCount> playerStates;
};
