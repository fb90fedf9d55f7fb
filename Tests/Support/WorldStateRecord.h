// A world's state as one record, so that it goes through the round-trip archives: writing writes
// the world's state, reading reads a state into the world and keeps what the read answered.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class WorldStateRecord : public Archivable
{
public:
    explicit WorldStateRecord(World& world)
        : world(world)
    {
    }
    void Write(Archive& archive) override { world.WriteState(archive); }
    void Read(Archive& archive) override { isRead = world.ReadState(archive, storedChecksum); }

    World& world;
    WorldChecksum storedChecksum;
    bool isRead = false;
};

// from's state written through the archive of the given form, as a save, a recording or a joining
// client carries it. stateVersion: the form of the state (WorldStateVersion), as an archive of a file
// of that form gives it; -1 for the current one, as a state handed over within a run.
inline std::string WriteWorldState(World& from, RoundTrip::Form form, int32_t stateVersion = -1)
{
    WorldStateRecord written(from);
    return RoundTrip::Write(form, written, stateVersion);
}

// Reads data, from's state as WriteWorldState gave it, into into, which holds a loaded world and
// no state, and restores what the archive does not carry: a report of the read, a refused restore
// or a checksum (of params) that then differs from from's fails.
inline testing::AssertionResult ReadWorldState(World& into, RoundTrip::Form form, const std::string& data,
                                               const World& from, int32_t stateVersion = -1,
                                               const WorldChecksumParams& params = WorldChecksumParams::Whole())
{
    WorldStateRecord state(into);
    const RoundTrip::ReadResult result = RoundTrip::Read(form, data, state, stateVersion);
    if (!result.IsClean() || !state.isRead)
        return testing::AssertionFailure()
               << testing::PrintToString(result.errors) << testing::PrintToString(result.asserts);
    {
        OutputCapture capture;
        if (!into.RestoreNonArchivableState(state.storedChecksum, true))
            return testing::AssertionFailure()
                   << "the state was not restored: " << testing::PrintToString(capture.Errors());
    }
    return HaveEqualChecksums(from, into, params);
}

// Loads gameModeId into into and reads from's state into it through the archive of the given form
// (binary as over the network), as a joining client does; see ReadWorldState.
inline testing::AssertionResult CopyWorldState(World& from, World& into, const char* gameModeId,
                                               int32_t stateVersion = -1,
                                               RoundTrip::Form form = RoundTrip::Form::Binary)
{
    {
        OutputCapture capture;
        if (!into.LoadWorld(gameModeId))
            return testing::AssertionFailure() << "the world did not load";
    }
    // The seats are the match's, which a joining client has from its lobby, not from the state.
    into.GetPlayerSlots() = from.GetPlayerSlots();
    return ReadWorldState(into, form, WriteWorldState(from, form, stateVersion), from, stateVersion);
}
