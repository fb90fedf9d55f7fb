#include "Fuzz/FuzzWorldSnapshot.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Fuzz/FuzzWorldStatePlay.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Support/TestSeats.h"

#include <vector>

namespace
{
// Enough for a restored world to run its every pass, bots' included.
constexpr int32_t kTicks = 8;
} // namespace

void FuzzWorldSnapshot(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const std::vector<uint8_t> stateBytes = TakeRecordBytes(input);
    FuzzDataRoot root;
    FuzzFenWorld fen(root, true);
    if (!FUZZ_CHECK(fen.IsWritten()))
        return;
    {
        // As for a saved game: a seat beyond the seats is asserted as the reader reports it.
        FuzzOutputScope output({"players.IsIndexValid(i)"});
        World world("Client");
        if (!FUZZ_CHECK(world.LoadWorld("Fen_Open")))
            return;
        // A joining client has the match's seats from its lobby before the state arrives.
        SeatTwoTeamsOfHumanAndBot(world.GetPlayerSlots());
        ReadFuzzedStateAndRunTicks(world, stateBytes, kTicks);
        world.TeardownState();
        world.Teardown();
    }
}
