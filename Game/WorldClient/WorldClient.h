// The client side of a match, as its world sees it: the owner of the client world, which shows
// the world's loading on its loading screen, raises the user interface's game signals, sees the
// match through its active player, shows alerts and reacts when the world's game is over. It also
// drives its world tick by tick, which is how a recorded match plays back on it.
#pragma once

#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class Command;
class DetectOverlay;
class Entity;
class Packet;
class PlayerSlots;
struct Vector3;
class WorldClientActivePlayer;
class WorldClientAlerts;
class WorldClientLoading;
class World;
class WorldChecksum;
class WorldClientMatchChat;
class WorldClientPingLimiter;
class WorldClientSetupParams;
class WorldClientTerrainLight;
class WorldRecordPlaybacker;
class WorldRecordPlaybackerSnapshots;

class WorldClient
{
public:
    // Whether a match is set up and not yet torn down.
    virtual bool IsSetup() const = 0;
    // The client's copy of the setup the match runs with.
    virtual const WorldClientSetupParams& GetSetupParams() const = 0;
    // Ends the match; context says why, for the log. Nothing when not set up.
    virtual void Teardown(const char* context) = 0;
    // Runs the client handler of a packet received from the host.
    virtual void HandlePacket(Packet& packet) = 0;
    // Whether this client raises game signals (its setup's ShouldSendGameSignals): worlds and
    // their entities signal the user interface only then.
    virtual bool ShouldSendGameSignals() const = 0;
    virtual WorldClientLoading& GetLoading() = 0;
    // The client's world; a match shows while it is loaded.
    virtual World* GetWorld() = 0;
    virtual WorldClientActivePlayer& GetActivePlayer() = 0;
    virtual WorldClientAlerts& GetAlerts() = 0;
    // The client's end-of-match handling, right after the world's game is over.
    virtual void OnGameOver() = 0;
    // The fog-of-war overlay the client owns: the client tears it down with itself, snaps its alphas
    // once its render data has loaded and works every tile out again when its active player changes.
    virtual DetectOverlay& GetDetectOverlay() = 0;
    // Set once the match has begun; until then the overlay ignores detection debug switches.
    virtual bool IsGameStarted() const = 0;
    // The terrain's lighting; null while the client's terrain has none.
    virtual WorldClientTerrainLight* GetTerrainLight() = 0;
    virtual WorldClientMatchChat& GetMatchChat() = 0;
    // The unit speaks its voice line of that kind when its dialog allows it.
    virtual void PlayUnitDialog(Entity& unit, UnitDialogType type) = 0;
    // The host's checksum of a tick: the client compares it with its own world's.
    virtual void ValidateChecksum(const WorldChecksum& checksum) = 0;
    // The HUD's ping manager takes a player's ping: on unit when one is given (point is then the
    // offset from it), else on the ground at point.
    virtual void ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point) = 0;
    // How many map pings the local player may still send.
    virtual WorldClientPingLimiter& GetPingLimiter() = 0;
    // The player is told that an action of theirs was refused: the feedback's message, sound and
    // the hero's voice line.
    virtual void ShowInputFeedback(InputFeedbackId id) = 0;
    // Sends a command of the local player to the match host, which runs it on every world at the
    // same tick; the command is copied before the call returns.
    virtual void SendCommand(Command& command) = 0;

    // A recorded match is about to play: the client's lobby takes the recorded seats.
    virtual void TakePlaybackLobby(const PlayerSlots& seats) = 0;
    // One tick of the client's world: the tick rises, the commands of the tick run (the recorded
    // ones while a recording plays), then the world's tick. Without presentation the views and
    // effects do not follow, which is how a seek runs many ticks in one step.
    virtual void AdvanceTick(bool withPresentation) = 0;
    // Single-step mode lets the world run only as many ticks as the user allowed.
    virtual bool IsInSingleStepMode() const = 0;
    // The ticks the user allowed; the allowance drops to 0.
    virtual int32_t TakeAllowedSingleSteps() = 0;
    // Replaces the state of the client's world with the playback snapshot of tick: the per-match
    // presentation is cleared and the active player unset around the load. False when the snapshot
    // could not be read: the world is then left without a state.
    virtual bool LoadPlaybackSnapshot(WorldRecordPlaybackerSnapshots& snapshots, int32_t tick) = 0;
    virtual WorldRecordPlaybacker& GetRecordPlaybacker() = 0;
    // The debug choice to keep a saved game beside each playback snapshot.
    virtual bool ShouldSaveRecordPlaybackSnapshots() const = 0;

protected:
    ~WorldClient() = default;
};
