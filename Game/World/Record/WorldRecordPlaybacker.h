// Plays a recorded match (WorldRecorder's file) on the client's world: rebuilds the start of the
// match, holds every recorded command and advances the world tick by tick at the chosen speed,
// giving each tick the commands recorded for it. The world is the client's own while it plays:
// the client sends nothing and runs no network ticks. Jumps backwards start again from a snapshot
// of the world, kept every kSnapshotInterval ticks; passing a snapshot again checks that the
// replay is still the recorded match.
//
// A file is trusted only as far as it reads: a damaged or foreign one is refused with a message
// before the world holds any state, and a snapshot that cannot be read back stops the playback
// rather than run a world without a state.
#pragma once

#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Record/WorldRecordHeader.h"
#include "Game/World/Record/WorldRecordPlaybackSpeed.h"
#include "Game/World/Record/WorldRecordPlaybackerSnapshots.h"

#include <cstdint>

class Archive;
class DebugWorldState;
class Stream;
class World;
class WorldClientPlayback;

class WorldRecordPlaybacker
{
public:
    static constexpr int32_t kSnapshotInterval = 1000;
    // A seek further ahead than this runs at most kFastSeekTicksPerStep ticks a step, so the
    // client stays responsive through a long jump.
    static constexpr int32_t kFastSeekDistance = 1000;
    static constexpr int32_t kFastSeekTicksPerStep = 50;
    static constexpr const char* kDiagnosticsFolderName = "Diagnostics";

    explicit WorldRecordPlaybacker(WorldClientPlayback& worldClient);
    // A playbacker still playing is reported.
    ~WorldRecordPlaybacker();
    WorldRecordPlaybacker(const WorldRecordPlaybacker&) = delete;
    WorldRecordPlaybacker& operator=(const WorldRecordPlaybacker&) = delete;

    // Starts the match of the recording at path on the client's unloaded world. False, with a
    // message, when the file is refused (missing, of another version or game mode, damaged or cut
    // short) or already playing: the world is then left as it was.
    bool StartPlayback(const char* path);
    // The same on a client's world already loaded with the recording's game mode and without a
    // state, so that recordings of one map play one after the other without reading the map
    // again. A recording of another game mode is refused; a refused file leaves the world loaded
    // without a state.
    bool StartPlaybackInLoadedWorld(const char* path);
    bool IsPlaybacking() const { return _isPlaybacking; }
    // One 10 ms step of the client: runs a seek on, or as many ticks as the speed has come to.
    void UpdatePlaybacking();
    // The recorded commands of the world's current tick, from the client's tick.
    void ExecuteRecordedCommands();

    void SetSpeed(WorldRecordPlaybackSpeed speed);
    WorldRecordPlaybackSpeed GetSpeed() const { return _speed; }
    // World ticks per 10 ms step; 1 when not playing.
    float GetSpeedFactor() const;
    static float GetSpeedFactor(WorldRecordPlaybackSpeed speed);
    // The tick the playback clock has come to, never past the recording's end.
    int32_t GetNextTickToExecute() const;
    // The tick at progress (0 to 1) of the recording.
    int32_t GetTickFromProgress(float progress) const;
    // Brings the world to tick, taken within the recording: forward by running on, backward (or
    // far forward past a snapshot) from the nearest snapshot before it.
    void JumpToTick(int32_t tick);
    void SetSeekTick(int32_t tick);
    // Between the whole match's view and the active player's fog of war.
    void ToggleActivePlayerFogOfWar();
    bool IsShowingActivePlayerFogOfWar() const { return _showActivePlayerFogOfWar; }
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused) { _isPaused = isPaused; }
    bool IsControlBarVisible() const { return _isControlBarVisible; }
    void SetControlBarVisible(bool isVisible) { _isControlBarVisible = isVisible; }
    // Back to idle at the client's teardown; the snapshot files stay on disk. The client's world
    // plays no recording any more.
    void Reset();

    const WorldRecordHeader& Header() const { return _header; }
    const PlayerSlots& GetPlayerSlots() const { return _playerSlots; }
    float GetCurrentTick() const { return _currentTick; }
    int32_t GetSeekCount() const { return _seekCount; }
    int32_t GetSeekTick() const { return _seekTick; }
    bool IsFastSeek() const { return _isFastSeek; }
    int32_t GetQueuedCommandCount() const { return _queuedCommands.Count(); }
    WorldRecordPlaybackerSnapshots& Snapshots() { return _snapshots; }

    // The path of a diagnostic file of that name in the user folder's diagnostics folder.
    static FilePath GetDiagnosticsPath(const char* fileName);

private:
    // Reset without touching the client's world, which may be gone at the playbacker's end.
    void ResetPlayback();
    // Reads the file at path and starts its match; false, reported, when refused.
    bool StartFromFile(const char* path, bool keepsLoadedWorld);
    // Checks the file's bytes and builds the match from them; false, reported, when refused.
    // keepsLoadedWorld: the world is loaded with the recording's game mode and stays loaded.
    bool StartFromBytes(const uint8_t* bytes, uint32_t size, const char* path, bool keepsLoadedWorld);
    // The start block of a new game: the seed and the debug settings. False when it is cut short
    // or the seed is not one a game can start with.
    bool ReadNewGameStart(Stream& stream, Archive& archive, int32_t& seed, DebugWorldState& debugState,
                          const char* path);
    // Reads the header's count of records; false when the file ends first or their ticks go back.
    bool ReadCommands(Stream& stream, Archive& archive);
    void RunPlaybackTicks(int32_t count, bool withPresentation);
    // False when the world differs from the snapshot of its tick (reported, the world saved).
    bool ValidateSnapshotChecksum();
    // Ends a playback whose world lost its state: nothing may run on it.
    void StopAfterLostState(int32_t snapshotTick);
    World& GetWorld() const;

    WorldClientPlayback& _worldClient;
    bool _isPlaybacking = false;
    WorldRecordHeader _header;
    PlayerSlots _playerSlots;
    WorldRecordPlaybackSpeed _speed = WorldRecordPlaybackSpeed::Normal;
    float _currentTick = 0.0f;
    int32_t _seekCount = 0;
    int32_t _seekTick = 0;
    bool _isFastSeek = false;
    bool _showActivePlayerFogOfWar = false;
    bool _isPaused = false;
    bool _isControlBarVisible = true;
    QueuedCommands _queuedCommands;
    QueuedCommands::CommandList::Iterator _nextCommand;
    WorldRecordPlaybackerSnapshots _snapshots;
};
