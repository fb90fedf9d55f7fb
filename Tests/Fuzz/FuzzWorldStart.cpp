#include "Fuzz/FuzzWorldStart.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"

#include <vector>

void FuzzWorldStart(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int32_t seed = static_cast<int32_t>(input.TakeUInt32());
    const int32_t ticks = input.TakeByte() % 32;
    const bool isText = (input.TakeByte() & 1) != 0;
    // The seats' bytes first, as many as the input says; the debug switches take the rest.
    size_t seatsSize = 0;
    const uint8_t* seatsStart = input.TakeBytes(input.TakeUInt16(), seatsSize);
    std::vector<uint8_t> seatBytes(seatsStart, seatsStart + seatsSize);
    seatBytes.reserve(1);
    const std::vector<uint8_t> debugBytes = TakeRecordBytes(input);

    FuzzDataRoot root;
    FuzzFenWorld fen(root, true);
    if (!FUZZ_CHECK(fen.IsWritten()))
        return;
    PlayerSlots seats;
    DebugWorldState debugState;
    {
        // What the two records' readers report of bad bytes is theirs to report.
        FuzzOutputScope readOutput;
        ReadRecord(isText, seatBytes.data(), seatBytes.size(), seats);
        ReadRecord(isText, debugBytes.data(), debugBytes.size(), debugState);
    }
    {
        FuzzOutputScope output;
        World world("Host");
        if (!FUZZ_CHECK(world.LoadWorld("Fen_Open")))
            return;
        const bool isStarted = world.StartNewGame(seed, seats, debugState, "Fen_Open");
        FUZZ_CHECK(world.IsStateValid() == isStarted);
        // A seed the generator cannot take is refused before anything is made.
        FUZZ_CHECK(!isStarted || seed > 0);
        if (isStarted)
        {
            FUZZ_CHECK(world.Entities().Players().Count() <= seats.Count());
            // Each tick is counted after it runs, as the game loop counts it.
            for (int32_t tick = 0; tick < ticks; ++tick)
            {
                world.ExecuteTick();
                world.SetTick(world.GetTick() + 1);
            }
        }
        // The owner tears down whatever a refused start made.
        world.TeardownState();
        world.Teardown();
    }
}
