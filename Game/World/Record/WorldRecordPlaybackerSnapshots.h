// The world states a playback keeps as it goes, each in a file of its own beside the checksum the
// world had then. A jump backwards starts again from the nearest earlier one, and playing past one
// a second time proves that the replay is still the recorded match. The list is ordered by tick,
// as playback only ever adds a snapshot at a tick beyond every one it holds.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/File/MemoryStream.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldStateVersion.h"

#include <cstdint>

class World;

class WorldRecordPlaybackerSnapshots
{
public:
    // The user folder's folder of snapshot files.
    static constexpr const char* kFolderName = "PlaybackSnapshots";
    // A snapshot's version is the form of the state it holds.
    static constexpr int32_t kFileVersion = WorldStateVersion::kCurrent;

    WorldRecordPlaybackerSnapshots() = default;
    // A list still holding snapshots is reported.
    ~WorldRecordPlaybackerSnapshots();
    WorldRecordPlaybackerSnapshots(const WorldRecordPlaybackerSnapshots&) = delete;
    WorldRecordPlaybackerSnapshots& operator=(const WorldRecordPlaybackerSnapshots&) = delete;

    // Writes the world's state to the file of its tick and lists it with the world's checksum.
    // False, reported, when the tick is listed already or the file could not be written: a file
    // left from an earlier playback must never stand in for this world.
    bool AddSnapshot(World& world, const WorldChecksumParams& params);
    // Reads the snapshot of tick into the loaded world, which holds no state. False, reported,
    // when the tick is not listed or its file does not read back whole; a partly read state is
    // torn down, so the world then holds none.
    bool LoadSnapshot(World& world, int32_t tick);
    bool HasSnapshotAtTick(int32_t tick) const;
    // The checksum stored with the snapshot of tick; a tick not listed is reported.
    WorldChecksum GetSnapshotChecksum(int32_t tick) const;
    // The largest listed tick not after tick, or -1.
    int32_t FindSnapshotTickAtOrBefore(int32_t tick) const;
    // Forgets every snapshot; their files stay.
    void Clear() { snapshots.Clear(); }
    int32_t Count() const { return snapshots.Count(); }

    // The file of the snapshot of tick.
    static FilePath GetFilePath(int32_t tick);

private:
    struct Snapshot
    {
        int32_t tick = -1;
        WorldChecksum checksum;
    };

    // -1 when the tick is not listed.
    int32_t FindIndex(int32_t tick) const;

    DynamicVector<Snapshot> snapshots;
    // The state of the snapshot being written, laid out before it goes to its file; it keeps its
    // room from one snapshot to the next.
    MemoryStream stateBytes;
};
