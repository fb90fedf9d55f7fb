// Writes a match to a file as it runs: the header, the seats, then either the seed and debug
// settings of a new game or the whole world state when recording starts later, then every command
// the world executes with its tick and player. The simulation is deterministic, so the file is
// enough to play the match again. A recording that cannot go on (no file, a failed write) stops
// with a report; the match itself never stops for it.
#pragma once

#include "Core/File/FileStream.h"
#include "Game/World/Record/WorldRecordHeader.h"
#include "Game/World/WorldStateVersion.h"

#include <cstdint>
#include <memory>

class BinaryStreamArchive;
class Command;
class PlayerSlots;
class World;

class WorldRecorder
{
public:
    // Version 1 holds states of the initial form; each version since came with the next form of the
    // state (WorldStateVersion), and every one of them still plays.
    static constexpr int32_t FileVersionNumber = 4;
    static constexpr int32_t kOldestPlayableFileVersion = 1;
    // The file keeps the last seconds after the match ends.
    static constexpr int32_t kTicksAfterGameOver = 500;
    // The user folder's folder of recordings.
    static constexpr const char* kRecordFolderName = "Record";

    // The form of the world state that a recording of a playable file version holds.
    static int32_t StateVersionOfFile(int32_t fileVersion)
    {
        return WorldStateVersion::kInitial + fileVersion - kOldestPlayableFileVersion;
    }
    static bool IsPlayableFileVersion(int32_t fileVersion)
    {
        return fileVersion >= kOldestPlayableFileVersion && fileVersion <= FileVersionNumber;
    }

    explicit WorldRecorder(World& world);
    // A recorder still recording is reported.
    ~WorldRecorder();
    WorldRecorder(const WorldRecorder&) = delete;
    WorldRecorder& operator=(const WorldRecorder&) = delete;

    // Opens the file at path and writes the start of the recording. False, reported, when the
    // world is not loaded, is already being recorded or the file cannot be created; the recorder
    // is then not recording.
    bool StartRecording(const char* path, const char* gameVersion, const char* worldGameModeId, PlayerSlots& seats);
    // Appends a command the world has just executed.
    void RecordCommand(int32_t playerIndex, Command& command);
    // Completes the header with the count and end tick and closes the file.
    void StopRecording();
    // Once per tick: stops the recording a fixed while after the match ended.
    void UpdateEndCheck();
    // The header of the file at path; all zero for a missing file or one shorter than a header.
    static void ReadHeader(const char* path, WorldRecordHeader& header);

    bool IsRecording() const { return _isRecording; }
    const WorldRecordHeader& Header() const { return _header; }

private:
    void WriteHeader();
    // The recording ends here after a failed write: the file would not play back.
    void StopAfterWriteFailure();

    World& _world;
    bool _isRecording = false;
    WorldRecordHeader _header;
    FileStream stream;
    std::unique_ptr<BinaryStreamArchive> _commandsArchive;
};
