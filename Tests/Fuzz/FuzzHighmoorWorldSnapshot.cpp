#include "Fuzz/FuzzHighmoorWorldSnapshot.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzHighmoorWorld.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Fuzz/FuzzWorldStatePlay.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"

#include <vector>

namespace
{
// Enough for a restored world to run its every pass, bots' included.
constexpr int32_t kHighmoorSnapshotTicks = 8;
} // namespace

void FuzzHighmoorWorldSnapshot(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const std::vector<uint8_t> stateBytes = TakeRecordBytes(input);
    FuzzDataRoot root;
    FuzzHighmoorWorld highmoor(root);
    World* world = highmoor.LoadedWorld(kHighmoorFuzzGameModeId);
    if (!FUZZ_CHECK(highmoor.IsSetUp()) || !FUZZ_CHECK(world != nullptr))
        return;
    {
        // As for the small package's states: a text longer than its field (cut) and a seat beyond
        // the seats are asserted as the reader reports them.
        FuzzOutputScope output({"length < bufferSize", "players.IsIndexValid(i)"});
        // A kept world holds the seats of the input before.
        PlayerSlots seats;
        SeatHighmoorFuzzMatch(seats);
        world->GetPlayerSlots() = seats;
        ReadFuzzedStateAndRunTicks(*world, stateBytes, kHighmoorSnapshotTicks);
        world->TeardownState();
    }
}
