#include "Fuzz/FuzzWorldRecord.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzKeptUserFolder.h"
#include "Fuzz/FuzzQueuedCommands.h"
#include "Fuzz/FuzzWorldStatePlay.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/World.h"
#include "Support/FakeWorldClient.h"
#include "Support/ScopedCommandSystems.h"

#include <string>

namespace
{
// Enough steps to pass the first snapshot of a recording that lasts that long.
constexpr int32_t kPlaybackSteps = 250;
} // namespace

void FuzzWorldRecord(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzKeptUserFolder userFolder;
    FuzzFenWorld fen(root, true);
    const std::string recordPath = root.Write("match.record", data, size);
    if (!FUZZ_CHECK(fen.IsWritten()) || !FUZZ_CHECK(!recordPath.empty()))
        return;
    ScopedCommandSystems commands(ScopedCommandSystems::OverExistingEntitySystems);

    {
        // Bad data reported by the readers it passes through: the recorded commands', a seat count
        // beyond the seats, a state the registry refuses.
        FuzzOutputScope output(
            {QUEUED_COMMAND_DATA_ASSERTS, "archive != NULL", "players.IsIndexValid(i)", "player != NULL"});
        World world("Client");
        FakeWorldClient client;
        client.world = &world;
        client.shouldSendGameSignals = false;
        world.SetWorldClient(&client, nullptr);
        WorldRecordPlaybacker& playbacker = client.recordPlaybacker;
        const bool isStarted = playbacker.StartPlayback(recordPath.c_str());
        // A recording plays whole or not at all: the world either holds a state or nothing.
        FUZZ_CHECK(playbacker.IsPlaybacking() == isStarted);
        FUZZ_CHECK(world.IsWorldLoaded() == isStarted && world.IsStateValid() == isStarted);
        if (isStarted)
        {
            PlayStartedFuzzedRecording(playbacker, world, size, kPlaybackSteps);
            world.Teardown();
        }
        FUZZ_CHECK(playbacker.GetQueuedCommandCount() == 0);
    }
    FUZZ_CHECK(g_queuedCommandPool->ObjectCount() == 0);
}
