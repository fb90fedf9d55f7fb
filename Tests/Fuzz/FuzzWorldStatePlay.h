// What the world-state fuzz entries do with a state once a reader took it: the same checks and
// the same ticks whichever package the world holds and however the state came.
#pragma once

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Runs ticks ticks of a world that holds a whole state, as the game loop runs them: enough for
// every pass, bots' included, to meet what was read.
inline void RunFuzzedStateTicks(World& world, int32_t ticks)
{
    FUZZ_CHECK(world.GetTick() >= 0 && world.GetTick() <= World::kMaxStateTick);
    for (int32_t tick = 0; tick < ticks; ++tick)
    {
        world.ExecuteTick();
        world.SetTick(world.GetTick() + 1);
    }
}

// Reads a joining client's binary state into the loaded world with its seats, restores it and
// runs ticks on it when it was read; the world then holds a state, whole or refused, for its owner
// to tear down.
inline void ReadFuzzedStateAndRunTicks(World& world, const std::vector<uint8_t>& stateBytes, int32_t ticks)
{
    MemoryStream stream(stateBytes.data(), static_cast<uint32_t>(stateBytes.size()));
    WorldChecksum storedChecksum;
    bool isRead = false;
    {
        BinaryStreamArchive archive(&stream);
        isRead = world.ReadState(archive, storedChecksum);
        FUZZ_CHECK(!isRead || !archive.HasRefusedData());
    }
    if (isRead)
    {
        // A restore whose checksum differs is reported; the world still holds a whole state.
        world.RestoreNonArchivableState(storedChecksum, true);
        RunFuzzedStateTicks(world, ticks);
    }
    FUZZ_CHECK(world.IsStateValid());
}

// Plays a recording whose playback started, from a file of inputSize bytes, at the fastest speed
// for at most steps steps, then resets the playback and tears the world's state down.
inline void PlayStartedFuzzedRecording(WorldRecordPlaybacker& playbacker, World& world, size_t inputSize, int32_t steps)
{
    // Never more records than the file could hold.
    FUZZ_CHECK(playbacker.GetQueuedCommandCount() == playbacker.Header().commandCount);
    FUZZ_CHECK(static_cast<size_t>(playbacker.Header().commandCount) <= inputSize);
    playbacker.SetSpeed(WorldRecordPlaybackSpeed::Fastest);
    for (int32_t step = 0; step < steps && playbacker.IsPlaybacking(); ++step)
    {
        playbacker.UpdatePlaybacking();
        FUZZ_CHECK(world.GetTick() <= playbacker.Header().endTick);
    }
    playbacker.Reset();
    world.TeardownState();
}
