#include "Fuzz/FuzzHighmoorWorldRecord.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzHighmoorWorld.h"
#include "Fuzz/FuzzKeptUserFolder.h"
#include "Fuzz/FuzzQueuedCommands.h"
#include "Fuzz/FuzzWorldStatePlay.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/World.h"
#include "Support/FakeWorldClient.h"

#include <string>

namespace
{
// Past the first snapshot of a recording that lasts that long.
constexpr int32_t kHighmoorPlaybackSteps = 250;
} // namespace

void FuzzHighmoorWorldRecord(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzKeptUserFolder userFolder;
    FuzzHighmoorWorld highmoor(root);
    const std::string recordPath = root.Write("match.record", data, size);
    if (!FUZZ_CHECK(highmoor.IsSetUp()) || !FUZZ_CHECK(!recordPath.empty()))
        return;
    {
        // Bad data reported by the readers it passes through: the recorded commands', a seat count
        // beyond the seats, a state the registry refuses, a text longer than its field (cut); and,
        // as the commands run, one for a seat without a player or a hero, which the world reports
        // as it refuses it.
        FuzzOutputScope output({QUEUED_COMMAND_DATA_ASSERTS, "archive != NULL", "players.IsIndexValid(i)",
                                "player != NULL", "hero != NULL", "length < bufferSize"});
        WorldRecordHeader header;
        WorldRecorder::ReadHeader(recordPath.c_str(), header);
        // The world a playback of this recording would load: a game mode of no shipped package
        // loads none.
        FakeWorldClient* client = highmoor.LoadedClient(header.worldGameModeId);
        if (client == nullptr)
            return;
        World& world = *client->world;
        WorldRecordPlaybacker& playbacker = client->recordPlaybacker;
        const bool isStarted = playbacker.StartPlaybackInLoadedWorld(recordPath.c_str());
        // A recording plays whole or not at all; the world stays loaded either way.
        FUZZ_CHECK(playbacker.IsPlaybacking() == isStarted);
        FUZZ_CHECK(world.IsWorldLoaded() && world.IsStateValid() == isStarted);
        if (isStarted)
            PlayStartedFuzzedRecording(playbacker, world, size, kHighmoorPlaybackSteps);
        FUZZ_CHECK(playbacker.GetQueuedCommandCount() == 0);
    }
    FUZZ_CHECK(g_queuedCommandPool->ObjectCount() == 0);
}
