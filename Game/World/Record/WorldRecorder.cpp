/*
 * Lays a match out in a file whose header is written twice: first to hold its place, then over the
 * same bytes once the command count and end tick are known. _commandsArchive exists only between a
 * successful start and the stop, and RecordCommand takes it as its gate, so commands outside a
 * recording are ignored. A failed write noticed at the start or after a command ends through the
 * same StopRecording as a normal finish, which returns the recorder to idle.
 */
#include "Game/World/Record/WorldRecorder.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldGameOver.h"

WorldRecorder::WorldRecorder(World& world)
    : _world(world)
{
}

WorldRecorder::~WorldRecorder()
{
    ASSERT_AS(!_isRecording, "!_isRecording");
    ASSERT_AS(_commandsArchive == NULL, "_commandsArchive == NULL");
}

bool WorldRecorder::StartRecording(const char* path, const char* gameVersion, const char* worldGameModeId,
                                   PlayerSlots& seats)
{
    OUTPUT_PRINT("Recording Starting { gameVersion:%s , worldGameMoveId:%s , out:%s }", gameVersion, worldGameModeId,
                 path);
    if (!ASSERT_AS(!_isRecording, "!_isRecording") || !ASSERT_AS(_world.IsWorldLoaded(), "_world->IsLoaded()"))
        return false;
    _header.Clear();
    stream.OpenFile(nullptr, true, path);
    if (!stream.IsOpen())
    {
        REPORT_ERROR("[%s] World recording could not create its file. File=%s", _world.GetName(), path);
        return false;
    }
    _isRecording = true;
    _header.fileVersion = FileVersionNumber;
    StringCopy(_header.gameVersion, sizeof(_header.gameVersion), gameVersion);
    StringCopy(_header.worldGameModeId, sizeof(_header.worldGameModeId), worldGameModeId);
    _header.beginTick = _world.GetTick();
    // The count and end tick are not known yet; this reserves the kSize bytes that StopRecording
    // overwrites, so the header's size must not vary.
    WriteHeader();
    {
        BinaryStreamArchive start(&stream);
        start.SetVersionNumber(WorldStateVersion::kCurrent);
        seats.Write(start);
        // A match at tick 0 can be rebuilt from its seed and debug settings; any later one needs
        // its whole state. The beginTick already in the header records which of the two forms
        // follows the seats.
        if (_header.beginTick == 0)
        {
            const int32_t seed = _world.GetRandomSeed();
            uint8_t seedBytes[4];
            // Lowest byte first, whatever the machine's own byte order: 0x12345678 is stored as 78
            // 56 34 12. The cast to unsigned makes the shifts of a negative seed well defined, so
            // -2 is stored as FE FF FF FF.
            for (int32_t i = 0; i < 4; ++i)
                seedBytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(seed) >> (8 * i));
            stream.Write(seedBytes, sizeof(seedBytes));
            _world.GetDebugWorldState().Write(start);
        }
        else
        {
            _world.WriteState(start);
        }
    }
    _commandsArchive = std::make_unique<BinaryStreamArchive>(&stream);
    if (stream.HasWriteFailed())
    {
        StopAfterWriteFailure();
        return false;
    }
    OUTPUT_PRINT("[%s] World recording started. File=%s", _world.GetName(), path);
    return true;
}

void WorldRecorder::RecordCommand(int32_t playerIndex, Command& command)
{
    if (_commandsArchive == nullptr)
        return;
    QueuedCommand::Write(*_commandsArchive, _world.GetTick(), playerIndex, command);
    // Must go up once for each command written, as playback reads exactly the number of records
    // the header gives.
    ++_header.commandCount;
    if (stream.HasWriteFailed())
        StopAfterWriteFailure();
}

void WorldRecorder::StopRecording()
{
    // The archive goes before the rewind: anything it wrote afterwards would land at the start of
    // the file, over the header. On an idle recorder the stream is not open, so no file is
    // touched.
    _commandsArchive.reset();
    if (stream.IsOpen())
    {
        _header.endTick = _world.GetTick();
        stream.RewindToWrite();
        WriteHeader();
        stream.Close();
    }
    _isRecording = false;
    _header.Clear();
}

void WorldRecorder::UpdateEndCheck()
{
    const WorldGameOver& gameOver = _world.GetGameOver();
    if (!_isRecording || !gameOver.IsGameOver())
        return;
    // A game over at tick 12000 stops the recording at tick 12500. The test is for equality, so it
    // relies on being made at every tick.
    if (_world.GetTick() == gameOver.GetGameOverTick() + kTicksAfterGameOver)
        StopRecording();
}

void WorldRecorder::ReadHeader(const char* path, WorldRecordHeader& header)
{
    header.Clear();
    if (!ASSERT(g_fileSystem != NULL))
        return;
    File* file = g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Binary);
    if (file == nullptr)
        return;
    uint8_t bytes[WorldRecordHeader::kSize];
    // The bytes are uninitialised until ReadBytes succeeds, so the header is filled only after
    // both tests; otherwise it stays as cleared above.
    if (file->GetSize() >= WorldRecordHeader::kSize && file->ReadBytes(bytes, WorldRecordHeader::kSize))
        header.FromBytes(bytes);
    g_fileSystem->CloseFile(file);
}

void WorldRecorder::WriteHeader()
{
    uint8_t bytes[WorldRecordHeader::kSize];
    _header.ToBytes(bytes);
    stream.Write(bytes, sizeof(bytes));
}

void WorldRecorder::StopAfterWriteFailure()
{
    REPORT_ERROR("[%s] World recording stopped: its file could not be written.", _world.GetName());
    // Closing drops the incomplete file and keeps whatever stood at the path before.
    StopRecording();
}
