// The timer of the lobby's hero selection, in two stages: the all-pick stage, in which players
// choose and lock their heroes, then the start-game run-down, after which the host starts the
// match. The host's copy decides; a client runs its own copy down between deltas so that its
// screens show a moving time.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/Lobby/LobbyCountdownType.h"

#include <cstdint>

class Lobby;
class WorldServerLobbyHost;

class LobbyCountdown : public Archivable
{
public:
    // "countdownType" bounded to -1 .. 3, "remainingTime", "pickingTeamIndex",
    // "pickingPlayerIndexOnTeam".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // An offline lobby without countdown.
    void SetCountdownTypeToNone();
    // The all-pick stage with the lobby section's time; the lobby's change number moves on.
    void StartAllPick(Lobby& lobby, Qor::LobbyMode lobbyMode);
    // The start-game stage: every seat without hero gets one and all heroes are locked.
    void BeginStartGame(Lobby* lobby);
    // Runs the time down, never below 0.
    void Update(float seconds);
    // The host's step: runs the time down and ends a stage whose time is out, and the all-pick
    // stage at once when every human has locked.
    void UpdateOnServer(WorldServerLobbyHost& host, Lobby& lobby, float seconds);

    // "{ Type:%s , RemainingTime:%f , PickingTeamAndPlayer:%d (%d) }".
    FixedString<256> ToText() const;
    // The type and the picking indices; the remaining time runs on its own between deltas.
    bool HasSameStage(const LobbyCountdown& rhs) const;

    LobbyCountdownType countdownType = LobbyCountdownType::Invalid;
    // Seconds left in the stage.
    float remainingTime = 0.0f;
    // Kept and carried; no lobby rule sets them.
    int32_t pickingTeamIndex = 0;
    int32_t pickingPlayerIndexOnTeam = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
