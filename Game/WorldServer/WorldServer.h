// The host of a match. It owns the authoritative world ("Server"), the lobby, the server network,
// the pause state and an event capture. Before the game it runs the lobby; during the game it runs
// the lock step: every command a client sends is stamped with the host's current tick, executed on
// the host's world and kept in a history, and every fifth tick each client that has acknowledged a
// tick receives the commands after it, with the tick up to which it may run. It also schedules the
// world checksum validations. Main thread only.
//
// The world, its commands and the lobby reach their host only through the roles of
// WorldServerRoles, which a test double implements on its own to record what they ask.
#pragma once

#include "Game/Debug/EventCapture.h"
#include "Game/Network/Packets/KickReason.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/World/World.h"
#include "Game/WorldServer/WorldServerAfk.h"
#include "Game/WorldServer/WorldServerNetwork.h"
#include "Game/WorldServer/WorldServerPause.h"
#include "Game/WorldServer/WorldServerRewards.h"
#include "Game/WorldServer/WorldServerRoles.h"
#include "Game/WorldServer/WorldServerSeatSecrets.h"
#include "Game/WorldServer/WorldServerSetupParams.h"

#include <cstdint>

class Command;
class DebugLatency;
class PlayerSlots;
class WorldServerNetworkClient;

class WorldServer : public WorldServerRoles
{
public:
    static constexpr int32_t kSendCommandsTickInterval = 5;
    // One batch ends at the first command more than this many ticks after the acknowledged one...
    static constexpr int32_t kMaxSendTickRange = 500;
    // ...or at the command with which the bodies exceed this many bytes.
    static constexpr int32_t kMaxSendBytes = 500;
    // A client whose acknowledgement is older than this, and whose batch was cut short, gets one
    // only on ticks that are multiples of kSlowClientTickInterval.
    static constexpr int32_t kSlowClientAckMilliseconds = 500;
    static constexpr int32_t kSlowClientTickInterval = 100;
    static constexpr int32_t kTickLogInterval = 6000;

    // latency: the host's simulated latency ("Debug-ServerLatency"), none for no simulation; it must
    // outlive the host.
    explicit WorldServer(DebugLatency* latency = nullptr);
    // Must have been torn down.
    virtual ~WorldServer();
    WorldServer(const WorldServer&) = delete;
    WorldServer& operator=(const WorldServer&) = delete;

    void Setup(const WorldServerSetupParams& params);
    // Once per frame with the 10 ms steps due; nothing when not set up.
    void Update(int32_t stepCount);
    // Nothing when not set up.
    void Teardown();

    bool IsSetup() const { return isSetup; }
    const WorldServerSetupParams& GetSetupParams() const;
    bool IsInPostGame() const { return isInPostGame; }
    bool AreAllHumansFinishedLoading() const { return areAllHumansFinishedLoading; }
    bool IsPaused() const { return pause.IsPaused(); }

    // A command of the player, received from its client: its server hook runs, and it waits for
    // the next tick. The host takes the command.
    void ReceiveCommand(Command* command, int32_t playerIndex);
    // A validation at the next tick, whatever the interval.
    void ForceValidateChecksum(bool quick, bool save);
    // A client's pause request: refused without a seat, before the game, without pauses left or
    // when nothing changes; otherwise taken and told to every joined client.
    void ChangePaused(int32_t senderSocketUid, bool newIsPaused);
    // Whether a tick a client acknowledges is one the host has run. No honest client acknowledges a
    // later one: it is logged and not taken.
    bool HasReachedClientTick(const WorldServerNetworkClient& client, int32_t tick) const;

    Lobby& GetLobby() { return lobby; }
    const Lobby& GetLobby() const { return lobby; }
    World& GetServerWorld() { return world; }
    WorldServerNetwork& GetNetwork() { return network; }
    EventCapture& GetEventCapture() { return eventCapture; }
    // The executed commands not yet acknowledged by every client.
    QueuedCommands& GetCommandHistory() { return commandHistory; }
    int32_t GetReceivedCommandCount() const { return receivedCommands.Count(); }
    WorldServerSeatSecrets& GetSeatSecrets() { return seatSecrets; }

    WorldServerAfk& GetAfk() { return afk; }

    // What the world, its commands and the lobby ask of their host.
    void OnPlayerActivity(int32_t playerIndex) override { afk.OnPlayerEvent(playerIndex); }
    World* GetWorld() override { return &world; }
    // The host's seats, with whether a client is connected at each.
    const PlayerSlots& GetPlayerSlots() const override { return lobby.playerSlots; }
    // The end-of-match steps, which the world's game over runs in this order (WorldServerRewards).
    void AddBountyPointChanges() override { rewards.AddBountyPointChanges(); }
    void GivePlayersRewardPoints() override { rewards.GivePlayersRewardPoints(); }
    // Seeded with the milliseconds since the program started.
    void GivePlayersRewards() override;
    void SendPlayerGameRewardStates() override { rewards.SendPlayerGameRewardStates(); }
    bool IsGameStarted() const override { return isGameStarted; }
    bool HasClient(int32_t socketUid) const override { return network.FindClient(socketUid) != nullptr; }
    void KickClient(int32_t socketUid, KickReason reason) override { network.Kick(socketUid, reason); }
    // With kicking of heroless players on: every connected human seat whose hero does not resolve.
    void KickPlayersWithoutHero() override;
    // Ends the lobby phase and starts the world; false when not set up, already started, or when
    // the world did not load: that is reported once, the joined clients are kicked with
    // GameFailedToStart, and every later call answers false.
    bool StartGame() override;
    bool HasStartFailed() const { return hasStartFailed; }

private:
    void CheckAllHumansFinishedLoading();
    void ExecuteTick();
    void AddConnectionCommands();
    void ExecuteReceivedCommands();
    void ValidateChecksum();
    void SendCommands();
    void DropClientsThatStoppedAcknowledging();
    // The first tick whose commands the joined client may still be sent.
    static int32_t NeededFromTick(const WorldServerNetworkClient& client);
    void RefuseStart(const char* cause);
    // The batch of the client; false when it gets none this time.
    bool SendCommandsTo(WorldServerNetworkClient& client);

    bool isSetup = false;
    WorldServerSetupParams setupParams;
    int64_t startTime = 0;
    bool isGameStarted = false;
    bool hasStartFailed = false;
    bool isInPostGame = false;
    bool areAllHumansFinishedLoading = false;
    QueuedCommands receivedCommands;
    QueuedCommands commandHistory;
    bool isForcedValidationPending = false;
    bool isForcedValidationQuick = false;
    bool isForcedValidationSaved = false;
    Lobby lobby;
    EventCapture eventCapture;
    World world{"Server"};
    WorldServerNetwork network;
    WorldServerPause pause{*this};
    WorldServerAfk afk{*this};
    WorldServerRewards rewards{*this};
    WorldServerSeatSecrets seatSecrets;
};
