/*
 * Lays a world's state out in memory, writes it to one file per tick, and reads it back into a
 * world that holds no state. The list in memory is the index: a file counts only while its tick is
 * listed, so files left on disk by an earlier playback are not read. Writing and reading share
 * kFloatBits and kFileVersion, which have to agree for a state to come back unchanged. An entry
 * joins the list only once its file is written and closed, and lookups go by that list alone.
 */
#include "Game/World/Record/WorldRecordPlaybackerSnapshots.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileStream.h"
#include "Core/Utility/Output.h"
#include "Game/World/World.h"

#include <memory>

namespace
{
// Snapshots keep floats bit for bit: a rounded float would change the replay.
constexpr bool kFloatBits = true;
} // namespace

WorldRecordPlaybackerSnapshots::~WorldRecordPlaybackerSnapshots()
{
    ASSERT_AS(snapshots.Count() == 0, "snapshots.Count() == 0");
}

bool WorldRecordPlaybackerSnapshots::AddSnapshot(World& world, const WorldChecksumParams& params)
{
    ProfilerScope scope("AddSnapshot");
    const int32_t tick = world.GetTick();
    if (!ASSERT_AS(!HasSnapshotAtTick(tick), "!HasSnapshotAtTick(world->Tick())") || !ASSERT(g_dataSystem != NULL))
        return false;
    const FilePath path = GetFilePath(tick);
    Stream* stream = g_dataSystem->OpenFileStreamToWrite(path);
    if (!ASSERT_AS(stream != NULL && stream->CanWrite(), "stream->CanWrite()"))
    {
        REPORT_ERROR("The playback snapshot could not be written: %s", path.GetBuffer());
        return false;
    }
    // The state reaches the file in one write: handed over field by field, the file's writes
    // would cost more than laying out the state itself.
    stateBytes.ClearWritten();
    std::unique_ptr<Archive> archive(
        g_dataSystem->OpenArchiveToWrite(&stateBytes, ArchiveFormat::Binary, kFloatBits, kFileVersion));
    if (!ASSERT_AS(archive != NULL, "archive != NULL"))
    {
        g_dataSystem->CloseStream(stream);
        return false;
    }
    world.WriteState(*archive);
    // The archive is destroyed before the bytes are taken, so nothing it might still hold back can
    // be missing from the file.
    archive.reset();
    stream->Write(stateBytes.GetWrittenBytes(), stateBytes.GetWrittenSize());
    // The data system's write stream is a file stream; a failed write keeps the older file.
    const FileStream* fileStream = dynamic_cast<const FileStream*>(stream);
    // A stream that is no FileStream has no failure to ask about and counts as written. The answer
    // is taken before CloseStream, after which the stream is not used again.
    const bool isWritten = fileStream == nullptr || !fileStream->HasWriteFailed();
    g_dataSystem->CloseStream(stream);
    if (!isWritten)
    {
        REPORT_ERROR("The playback snapshot could not be written: %s", path.GetBuffer());
        return false;
    }
    // Listed last, so a failed write leaves no entry that a later jump could be sent to.
    Snapshot& snapshot = snapshots.PushBack();
    snapshot.tick = tick;
    snapshot.checksum = world.CalculateChecksum(params);
    return true;
}

bool WorldRecordPlaybackerSnapshots::LoadSnapshot(World& world, int32_t tick)
{
    if (!ASSERT_AS(HasSnapshotAtTick(tick), "HasSnapshotAtTick(snapshotTick)") || !ASSERT(g_dataSystem != NULL))
        return false;
    const FilePath path = GetFilePath(tick);
    Stream* stream = g_dataSystem->OpenFileStreamToRead(path);
    Archive* archive =
        stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, kFloatBits, kFileVersion, true) : nullptr;
    // A stream that did not open gives a null archive too, so this one test covers both failures.
    if (!ASSERT_AS(archive != NULL, "archive != NULL"))
    {
        REPORT_ERROR("The playback snapshot could not be opened: %s", path.GetBuffer());
        return false;
    }
    WorldChecksum storedChecksum;
    const bool isRead = world.ReadState(*archive, storedChecksum);
    g_dataSystem->CloseArchive(archive, isRead, true);
    if (!isRead)
    {
        REPORT_ERROR("The playback snapshot is damaged: %s", path.GetBuffer());
        world.TeardownState();
        return false;
    }
    // What the archive does not carry is restored only after a complete read, with the checksum
    // that came out of the file rather than the one kept in the list.
    world.RestoreNonArchivableState(storedChecksum, false);
    return true;
}

bool WorldRecordPlaybackerSnapshots::HasSnapshotAtTick(int32_t tick) const
{
    return FindIndex(tick) != -1;
}

WorldChecksum WorldRecordPlaybackerSnapshots::GetSnapshotChecksum(int32_t tick) const
{
    const int32_t snapshotIndex = FindIndex(tick);
    if (!ASSERT_AS(snapshotIndex != -1, "snapshotIndex != -1"))
        return WorldChecksum();
    return snapshots[snapshotIndex].checksum;
}

int32_t WorldRecordPlaybackerSnapshots::FindSnapshotTickAtOrBefore(int32_t tick) const
{
    // The walk stops at the first later tick, so it depends on the rising order of the list. With
    // 1000, 2000 and 3000 listed, 2500 gives 2000, 2000 gives itself and 999 gives -1.
    int32_t found = -1;
    for (int32_t i = 0; i < snapshots.Count() && snapshots[i].tick <= tick; ++i)
        found = snapshots[i].tick;
    return found;
}

FilePath WorldRecordPlaybackerSnapshots::GetFilePath(int32_t tick)
{
    FilePath folder;
    if (ASSERT(g_fileSystem != NULL))
        g_fileSystem->GetUserFilePath(folder, kFolderName);
    FilePath name;
    // Tick 3000 becomes "tick-3000.snapshot". The name holds nothing but the tick, so another
    // playback reaching the same tick uses the same path.
    name.Format("tick-%d.snapshot", tick);
    FilePath path;
    if (g_fileSystem != nullptr)
        g_fileSystem->BuildFullFileName(path, folder, name, nullptr);
    return path;
}

int32_t WorldRecordPlaybackerSnapshots::FindIndex(int32_t tick) const
{
    for (int32_t i = 0; i < snapshots.Count(); ++i)
    {
        if (snapshots[i].tick == tick)
            return i;
    }
    return -1;
}
