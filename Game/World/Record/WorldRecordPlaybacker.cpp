/*
 * Plays a recorded match by running the world's ticks again and feeding it the recorded commands
 * at the ticks they carry. A start reads the header, the seats and then either a seed for a new
 * game or a stored world state, followed by the commands. After that UpdatePlaybacking advances a
 * fractional clock, _currentTick, and runs whole ticks until the world has caught up with it.
 * Snapshots taken on the way let JumpToTick go back, and serve as a check when the same tick is
 * simulated again. The world, the clock and _nextCommand must stay in step, so a jump that loads a
 * snapshot moves all three.
 */
#include "Game/World/Record/WorldRecordPlaybacker.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/File.h"
#include "Core/File/FileStream.h"
#include "Core/File/FileSystem.h"
#include "Core/File/MemoryStream.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Command.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/World.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/WorldClient/WorldClientPlayback.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Ticks per update, in the enum's order: at 0.2 the world runs one tick in about five updates, at
// 5 it runs five ticks in one.
constexpr float kSpeedFactors[kWorldRecordPlaybackSpeedCount] = {0.2f, 0.5f, 1.0f, 2.0f, 5.0f};

// The whole file, or false when it does not open or is too large to hold.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes)
{
    if (!ASSERT(g_fileSystem != NULL))
        return false;
    File* file = g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Binary);
    if (file == nullptr)
        return false;
    const int32_t size = file->GetSize();
    // The size is checked before the buffer grows, since a negative one would turn into a huge
    // count in the cast.
    bool isRead = size >= 0 && static_cast<uint32_t>(size) <= FileStream::kMaxReadFileSize;
    if (isRead)
    {
        bytes.resize(static_cast<size_t>(size));
        // An empty file counts as read; StartFromBytes then turns it down for being shorter than a
        // header.
        isRead = size == 0 || file->ReadBytes(bytes.data(), size);
    }
    g_fileSystem->CloseFile(file);
    return isRead;
}
} // namespace

// _nextCommand is made from the queue's end, so the class has to declare the queue before the
// iterator.
WorldRecordPlaybacker::WorldRecordPlaybacker(WorldClientPlayback& worldClient)
    : _worldClient(worldClient)
    , _nextCommand(_queuedCommands.End())
{
}

WorldRecordPlaybacker::~WorldRecordPlaybacker()
{
    ASSERT_AS(!_isPlaybacking, "!_isPlaybacking");
    _isPlaybacking = false;
    // Unlike Reset, this leaves the world alone and clears just the playbacker's own data.
    ResetPlayback();
}

bool WorldRecordPlaybacker::StartPlayback(const char* path)
{
    OUTPUT_PRINT("Starting playback of recorded game: %s", path);
    if (!ASSERT_AS(!_isPlaybacking, "!_isPlaybacking"))
        return false;
    // This start loads the game mode itself, so the world must still be empty.
    World* world = _worldClient.GetWorld();
    if (!ASSERT(world != NULL) || !ASSERT(!world->IsWorldLoaded()))
        return false;
    return StartFromFile(path, false);
}

bool WorldRecordPlaybacker::StartPlaybackInLoadedWorld(const char* path)
{
    OUTPUT_PRINT("Starting playback of recorded game in the loaded world: %s", path);
    if (!ASSERT_AS(!_isPlaybacking, "!_isPlaybacking"))
        return false;
    World* world = _worldClient.GetWorld();
    // Here the world must be loaded but hold no game state, because the start creates or reads
    // that state.
    if (!ASSERT(world != NULL) || !ASSERT(world->IsWorldLoaded()) || !ASSERT(!world->IsStateValid()))
        return false;
    return StartFromFile(path, true);
}

bool WorldRecordPlaybacker::StartFromFile(const char* path, bool keepsLoadedWorld)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
    {
        REPORT_ERROR("The recorded game could not be read: %s", path);
        return false;
    }
    if (!StartFromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), path, keepsLoadedWorld))
    {
        // A failed start can leave seats, some commands and the world's recording mark behind;
        // Reset clears them so that another start finds an empty queue.
        Reset();
        return false;
    }
    // Set last, so the playback counts as running only once the world, the queue and the first
    // snapshot are ready.
    _isPlaybacking = true;
    return true;
}

bool WorldRecordPlaybacker::StartFromBytes(const uint8_t* bytes, uint32_t size, const char* path, bool keepsLoadedWorld)
{
    World& world = GetWorld();
    // The mark is set before anything can fail; on each failure below, StartFromFile takes it back
    // through Reset.
    world.SetPlayingRecording(true);
    // This check also keeps the subtraction for bodySize from wrapping below zero.
    if (size < static_cast<uint32_t>(WorldRecordHeader::kSize))
    {
        REPORT_ERROR("The recorded game ends before its header: %s", path);
        return false;
    }
    uint8_t headerBytes[WorldRecordHeader::kSize];
    std::copy(bytes, bytes + WorldRecordHeader::kSize, headerBytes);
    _header.FromBytes(headerBytes);
    if (!WorldRecorder::IsPlayableFileVersion(_header.fileVersion))
    {
        REPORT_ERROR("The recorded game is of file version %d; this program plays versions %d to %d: %s",
                     _header.fileVersion, WorldRecorder::kOldestPlayableFileVersion, WorldRecorder::FileVersionNumber,
                     path);
        return false;
    }
    if (g_worldPackageSystem == nullptr || !g_worldPackageSystem->FindGameMode(_header.worldGameModeId).IsFound())
    {
        REPORT_ERROR("The recorded game's game mode '%s' is not available: %s", _header.worldGameModeId, path);
        return false;
    }
    const uint32_t bodySize = size - WorldRecordHeader::kSize;
    // Every command record takes at least one byte of the file.
    if (_header.beginTick < 0 || _header.endTick < _header.beginTick || _header.commandCount < 0 ||
        static_cast<uint32_t>(_header.commandCount) > bodySize)
    {
        REPORT_ERROR("The recorded game's header is damaged { CommandCount:%d , BeginTick:%d , EndTick:%d }: %s",
                     _header.commandCount, _header.beginTick, _header.endTick, path);
        return false;
    }

    MemoryStream stream(bytes + WorldRecordHeader::kSize, bodySize);
    BinaryStreamArchive archive(&stream);
    // The version must be set before the first read, because the archived data is read in the form
    // that belongs to the file's version.
    archive.SetVersionNumber(WorldRecorder::StateVersionOfFile(_header.fileVersion));
    _playerSlots.Read(archive);
    if (archive.HasFailed())
    {
        REPORT_ERROR("The recorded game ends before its seats: %s", path);
        return false;
    }

    // A recording that begins at tick 0 holds a seed and debug settings to start a game from; one
    // that begins later holds the world state of its first tick instead.
    const bool isNewGame = _header.beginTick == 0;
    int32_t seed = 0;
    DebugWorldState debugState;
    // A new game's whole file is read before the world is touched.
    if (isNewGame && (!ReadNewGameStart(stream, archive, seed, debugState, path) || !ReadCommands(stream, archive)))
        return false;

    if (keepsLoadedWorld && !AreStringsEqual(world.GetLoadedWorldGameModeId(), _header.worldGameModeId))
    {
        REPORT_ERROR("The recorded game's game mode '%s' is not the loaded '%s': %s", _header.worldGameModeId,
                     world.GetLoadedWorldGameModeId(), path);
        return false;
    }
    // The client takes the recorded seats before the world loads or starts.
    _worldClient.TakePlaybackLobby(_playerSlots);
    if (!keepsLoadedWorld && !world.LoadWorld(_header.worldGameModeId))
    {
        REPORT_ERROR("The recorded game's game mode '%s' could not be loaded: %s", _header.worldGameModeId, path);
        return false;
    }
    if (isNewGame)
    {
        if (!world.StartNewGame(seed, _playerSlots, debugState, _header.worldGameModeId))
        {
            REPORT_ERROR("The recorded game could not be started: %s", path);
            // The clean-up undoes what this call did: a state left half started is torn down, but
            // a world that was loaded beforehand stays loaded.
            if (world.IsStateValid())
                world.TeardownState();
            if (!keepsLoadedWorld)
                world.Teardown();
            return false;
        }
    }
    else
    {
        world.GetPlayerSlots() = _playerSlots;
        WorldChecksum storedChecksum;
        const bool isRead = world.ReadState(archive, storedChecksum) && !archive.HasFailed();
        if (isRead)
            world.RestoreNonArchivableState(storedChecksum, true);
        // The commands lie behind the world state in the file, so they can be read only after it.
        // A damaged command therefore shows up when the state is already in the world and has to
        // be torn down again.
        if (!isRead || !ReadCommands(stream, archive))
        {
            if (!isRead)
                REPORT_ERROR("The recorded game ends before its world state is read: %s", path);
            world.TeardownState();
            if (!keepsLoadedWorld)
                world.Teardown();
            return false;
        }
    }

    _currentTick = static_cast<float>(_header.beginTick);
    ASSERT_AS(world.GetTick() == _header.beginTick, "_worldClient->world.Tick() == _header._beginTick");
    // Places the iterator for a world standing at the begin tick, the same way JumpToTick does for
    // a loaded snapshot.
    _nextCommand = _queuedCommands.GetCommandsUpToTick(_header.beginTick).position;
    // JumpToTick clamps its target to the begin tick or later, so this first snapshot gives any
    // backward jump a place to start from.
    _snapshots.AddSnapshot(world, WorldChecksumParams::Whole());
    return true;
}

bool WorldRecordPlaybacker::ReadNewGameStart(Stream& stream, Archive& archive, int32_t& seed,
                                             DebugWorldState& debugState, const char* path)
{
    // The seed is four raw little-endian bytes taken straight from the stream; the archive then
    // goes on behind them in the same stream.
    uint8_t seedBytes[4] = {};
    if (!stream.Read(seedBytes, sizeof(seedBytes)))
    {
        REPORT_ERROR("The recorded game ends before its random seed: %s", path);
        return false;
    }
    uint32_t seedBits = 0;
    for (int32_t i = 0; i < 4; ++i)
        seedBits |= static_cast<uint32_t>(seedBytes[i]) << (8 * i);
    seed = static_cast<int32_t>(seedBits);
    if (seed <= 0)
    {
        REPORT_ERROR("The recorded game's random seed %d starts no game: %s", seed, path);
        return false;
    }
    debugState.Read(archive);
    if (archive.HasFailed())
    {
        REPORT_ERROR("The recorded game ends before its debug settings: %s", path);
        return false;
    }
    return true;
}

bool WorldRecordPlaybacker::ReadCommands(Stream& stream, Archive& archive)
{
    ASSERT_AS(_queuedCommands.Count() == 0, "_queuedCommands.Count() == 0");
    OUTPUT_PRINT("Reading %d recorded commands.", _header.commandCount);
    // Ticks may repeat but not fall: 10, 10, 12 is accepted, 10, 12, 11 is refused.
    // ExecuteRecordedCommands walks the queue once from front to back and relies on this order.
    int32_t previousTick = _header.beginTick;
    for (int32_t i = 0; i < _header.commandCount; ++i)
    {
        if (stream.GetReadRemaining() == 0)
        {
            REPORT_ERROR("The recorded game ends after %d of its %d commands.", i, _header.commandCount);
            return false;
        }
        // The record is read in place, so a damaged one stays in the queue until the failed start
        // resets it.
        QueuedCommand& record = _queuedCommands.AddEmpty();
        record.Read(archive);
        if (archive.HasFailed() || record.GetCommand() == nullptr)
        {
            REPORT_ERROR("The recorded game's command %d of %d does not read.", i, _header.commandCount);
            return false;
        }
        if (record.Tick() < previousTick)
        {
            REPORT_ERROR("The recorded game's command %d goes back to tick %d from tick %d.", i, record.Tick(),
                         previousTick);
            return false;
        }
        previousTick = record.Tick();
    }
    return true;
}

void WorldRecordPlaybacker::UpdatePlaybacking()
{
    ProfilerScope scope("WorldRecordPlaybacker::UpdatePlaybacking");
    if (!_isPlaybacking)
        return;
    const int32_t tick = GetWorld().GetTick();
    // A seek comes before normal playback. A near target is reached within this one update, a far
    // one in portions of kFastSeekTicksPerStep per update, and none of these ticks is presented.
    if (tick < _seekTick)
    {
        int32_t count = _seekTick - tick;
        if (_isFastSeek)
            count = std::min(count, kFastSeekTicksPerStep);
        RunPlaybackTicks(count, false);
        return;
    }
    // The clock moves on only when the world has caught up with it, so ticks held back by a pause
    // or by single steps are not skipped. At speed 0.5 from tick 100 it goes to 100.5, which
    // rounds up to 101 and runs one tick; the next update reaches 101.0 and runs none. At the end
    // tick it stops growing.
    if (tick == GetNextTickToExecute())
        _currentTick = std::min(_currentTick + GetSpeedFactor(), static_cast<float>(_header.endTick));
    int32_t count = _isPaused ? 0 : GetNextTickToExecute() - tick;
    if (_worldClient.IsInSingleStepMode())
        count = std::min(count, _worldClient.TakeAllowedSingleSteps());
    RunPlaybackTicks(count, true);
}

void WorldRecordPlaybacker::RunPlaybackTicks(int32_t count, bool withPresentation)
{
    World& world = GetWorld();
    world.SetTicksPresented(withPresentation);
    // The flag is tested before each tick, so a playback that stops during one runs no further
    // ticks.
    for (int32_t i = 0; i < count && _isPlaybacking; ++i)
    {
        _worldClient.AdvanceTick(withPresentation);
        const int32_t tick = world.GetTick();
        if (tick % kSnapshotInterval != 0)
            continue;
        // A snapshot already exists when a jump back makes the world pass this tick again. The
        // state is then compared with it instead of stored; a difference is reported but does not
        // stop the playback.
        if (_snapshots.HasSnapshotAtTick(tick))
        {
            ValidateSnapshotChecksum();
            continue;
        }
        _snapshots.AddSnapshot(world, WorldChecksumParams::Whole());
        if (_worldClient.ShouldSaveRecordPlaybackSnapshots())
        {
            FilePath name;
            name.Format(".playback.snapshot.%d.save", tick);
            world.SaveGame(GetDiagnosticsPath(name));
        }
    }
    // Unpresented ticks belong to a seek, so the world is set back to presenting once they are
    // done.
    world.SetTicksPresented(true);
}

void WorldRecordPlaybacker::ExecuteRecordedCommands()
{
    if (!ASSERT_AS(_isPlaybacking, "_isPlaybacking"))
        return;
    World& world = GetWorld();
    // Takes every command up to the world's tick, not just those of that tick: one left over from
    // an earlier tick would otherwise block the queue for good. The assertion reports such a
    // leftover.
    while (_nextCommand != _queuedCommands.End() && (*_nextCommand)->Tick() <= world.GetTick())
    {
        QueuedCommand* queuedCommand = *_nextCommand;
        ASSERT_AS(queuedCommand->Tick() == world.GetTick(), "queuedCommand->Tick() == _worldClient->world.Tick()");
        Command* command = queuedCommand->GetCommand();
        if (ASSERT_AS(command != NULL, "command != NULL"))
        {
            world.ExecuteCommand(*command, queuedCommand->PlayerIndex());
            command->OnExecutedByActivePlayer(world, queuedCommand->PlayerIndex());
        }
        // Moves on even past a record without a command, or the loop would not end.
        ++_nextCommand;
    }
}

void WorldRecordPlaybacker::SetSpeed(WorldRecordPlaybackSpeed speed)
{
    if (!ASSERT_AS(_isPlaybacking, "_isPlaybacking") || speed == _speed)
        return;
    _speed = speed;
    OUTPUT_PRINT("Playback speed changed to: %s", ToString(speed));
}

float WorldRecordPlaybacker::GetSpeedFactor() const
{
    return _isPlaybacking ? GetSpeedFactor(_speed) : 1.0f;
}

float WorldRecordPlaybacker::GetSpeedFactor(WorldRecordPlaybackSpeed speed)
{
    const int32_t index = static_cast<int32_t>(speed);
    if (!ASSERT_AS(index >= 0 && index < kWorldRecordPlaybackSpeedCount, "false"))
        return 1.0f;
    return kSpeedFactors[index];
}

int32_t WorldRecordPlaybacker::GetNextTickToExecute() const
{
    ASSERT_AS(_isPlaybacking, "_isPlaybacking");
    // Rounding up makes any started fraction a whole tick to run: 100.2 gives 101, while 100.0
    // stays 100.
    return std::min(static_cast<int32_t>(std::ceil(_currentTick)), _header.endTick);
}

int32_t WorldRecordPlaybacker::GetTickFromProgress(float progress) const
{
    ASSERT_AS(progress >= 0.0f, "progress >= 0.f");
    ASSERT_AS(progress <= 1.0f, "progress <= 1.f");
    // The fraction is cut off: half of a recording from tick 100 to 203 is 100 + 51 = 151.
    return _header.beginTick + static_cast<int32_t>(progress * static_cast<float>(_header.endTick - _header.beginTick));
}

void WorldRecordPlaybacker::JumpToTick(int32_t tick)
{
    // GetNextTickToExecute asserts a running playback, so -1 stands in for the log when there is
    // none.
    const int32_t nextTick = _isPlaybacking ? GetNextTickToExecute() : -1;
    OUTPUT_PRINT("*** BEGIN WorldRecordPlaybacker::JumpToTick { NextTickToExecute:%d , JumpToTick:%d } ***", nextTick,
                 tick);
    if (ASSERT_AS(IsPlaybacking(), "IsPlaybacking()"))
    {
        tick = std::clamp(tick, _header.beginTick, _header.endTick);
        // With snapshots at 0 and 600 and the playback at 700, a jump to 650 goes back: it loads
        // 600 and seeks 50 ticks. A jump from 700 to 800 loads nothing, since 600 lies behind the
        // current place. From 500 to 650, loading 600 saves simulating the ticks up to it.
        const int32_t snapshotTick = _snapshots.FindSnapshotTickAtOrBefore(tick);
        const bool isBackward = tick < nextTick;
        if (isBackward && !ASSERT_AS(snapshotTick != -1, "snapshotTick != -1"))
        {
            // Without a snapshot to start from the world keeps its place.
        }
        else if (!isBackward && nextTick >= snapshotTick)
        {
            SetSeekTick(tick);
        }
        else if (!_worldClient.LoadPlaybackSnapshot(_snapshots, snapshotTick))
        {
            StopAfterLostState(snapshotTick);
        }
        else
        {
            ValidateSnapshotChecksum();
            // The commands after the snapshot have to run again, or may be skipped over on a
            // forward jump, so the iterator must follow the restored tick.
            _nextCommand = _queuedCommands.GetCommandsUpToTick(snapshotTick).position;
            SetSeekTick(tick);
        }
    }
    OUTPUT_PRINT("*** END WorldRecordPlaybacker::JumpToTick : %d ***", tick);
}

void WorldRecordPlaybacker::SetSeekTick(int32_t tick)
{
    OUTPUT_PRINT("WorldRecordPlaybacker::SetSeekTick { CurrentTick:%.2f , SeekTick:%d }",
                 static_cast<double>(_currentTick), tick);
    ++_seekCount;
    _seekTick = tick;
    // The clock jumps to the target at once; the world follows through UpdatePlaybacking, and
    // normal playback then continues from there.
    _currentTick = static_cast<float>(tick);
    // Measured from the world's tick, so a snapshot must be loaded before this call for the
    // distance to count from it.
    _isFastSeek = tick - GetWorld().GetTick() > kFastSeekDistance;
}

void WorldRecordPlaybacker::ToggleActivePlayerFogOfWar()
{
    if (!ASSERT_AS(_isPlaybacking, "_isPlaybacking"))
        return;
    _showActivePlayerFogOfWar = !_showActivePlayerFogOfWar;
    _worldClient.OnPlaybackFogOfWarToggled();
}

void WorldRecordPlaybacker::Reset()
{
    if (World* world = _worldClient.GetWorld())
        world->SetPlayingRecording(false);
    ResetPlayback();
}

void WorldRecordPlaybacker::ResetPlayback()
{
    _isPlaybacking = false;
    _header.Clear();
    _playerSlots = PlayerSlots();
    _speed = WorldRecordPlaybackSpeed::Normal;
    _currentTick = 0.0f;
    _seekCount = 0;
    _seekTick = 0;
    _isFastSeek = false;
    _showActivePlayerFogOfWar = false;
    _isPaused = false;
    _isControlBarVisible = false;
    _queuedCommands.Clear();
    // Taken after the queue is cleared, so the iterator belongs to the emptied queue.
    _nextCommand = _queuedCommands.End();
    _snapshots.Clear();
}

FilePath WorldRecordPlaybacker::GetDiagnosticsPath(const char* fileName)
{
    FilePath path;
    if (!ASSERT(g_fileSystem != NULL))
        return path;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, kDiagnosticsFolderName);
    g_fileSystem->BuildFullFileName(path, folder, fileName, nullptr);
    return path;
}

bool WorldRecordPlaybacker::ValidateSnapshotChecksum()
{
    ProfilerScope scope("ValidateSnapshotChecksum");
    World& world = GetWorld();
    const WorldChecksum snapshotChecksum = _snapshots.GetSnapshotChecksum(world.GetTick());
    // The actual checksum uses the snapshot's own parameters, so both cover the same data. A
    // snapshot of the world's current tick must exist.
    const WorldChecksum actualChecksum = world.CalculateChecksum(snapshotChecksum.params);
    if (WorldChecksum::IsEqual(snapshotChecksum, actualChecksum))
        return true;
    FilePath name;
    name.Format(".playback.snapshot.checksumerror.%d.save", world.GetTick());
    // Saves the differing world under its tick number, to be compared with the snapshot's save of
    // that tick.
    world.SaveGame(GetDiagnosticsPath(name));
    REPORT_ERROR(
        "Differing checksums found with recorded game snapshot! IMPORTANT: to compare snapshop world state you "
        "must have debug setting shouldSaveRecordPlaybackSnapshots enabled!\n\nSnapshot = %s\nActual = %s\n",
        snapshotChecksum.ToString().GetBuffer(), actualChecksum.ToString().GetBuffer());
    return false;
}

void WorldRecordPlaybacker::StopAfterLostState(int32_t snapshotTick)
{
    REPORT_ERROR("Playback of the recorded game stopped: the world state of tick %d could not be read back.",
                 snapshotTick);
    // Only the flag drops, which ends updates; header, commands and snapshots stay until a reset.
    _isPlaybacking = false;
}

World& WorldRecordPlaybacker::GetWorld() const
{
    World* world = _worldClient.GetWorld();
    ASSERT(world != NULL);
    return *world;
}
