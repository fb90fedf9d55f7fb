#include "Fuzz/FuzzHighmoorSavedGame.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzHighmoorWorld.h"
#include "Fuzz/FuzzWorldStatePlay.h"
#include "Game/World/Save/WorldSaveHeader.h"
#include "Game/World/World.h"

#include <string>

namespace
{
// Enough for a loaded save to run its every pass, bots' included.
constexpr int32_t kHighmoorSaveTicks = 8;
} // namespace

void FuzzHighmoorSavedGame(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzHighmoorWorld highmoor(root);
    const std::string savePath = root.Write("match.save", data, size);
    if (!FUZZ_CHECK(highmoor.IsSetUp()) || !FUZZ_CHECK(!savePath.empty()))
        return;
    {
        // As for the saves of the small package: a file that is no archive, a text longer than its
        // field (cut) and a seat beyond the seats are asserted as the reader reports them.
        FuzzOutputScope output({"archive != NULL", "length < bufferSize", "players.IsIndexValid(i)"});
        WorldSaveHeader header;
        if (!World::ReadSaveHeaderOf("Client", savePath.c_str(), header))
            return;
        // The world a load of this save would load: a game mode of no shipped package loads none.
        World* world = highmoor.LoadedWorld(header.worldGameModeId);
        if (world == nullptr)
            return;
        const bool isLoaded = world->LoadSavedGameState(savePath.c_str());
        // A refused save leaves the world loaded without a state; a loaded one holds a whole state.
        FUZZ_CHECK(world->IsWorldLoaded() && world->IsStateValid() == isLoaded);
        if (!isLoaded)
            return;
        RunFuzzedStateTicks(*world, kHighmoorSaveTicks);
        world->TeardownState();
    }
}
