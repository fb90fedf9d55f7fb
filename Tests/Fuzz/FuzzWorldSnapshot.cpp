#include "Fuzz/FuzzWorldSnapshot.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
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
        // As for a saved game: a text longer than its field (cut) and a seat beyond the seats are
        // asserted as the reader reports them.
        FuzzOutputScope output({"length < bufferSize", "players.IsIndexValid(i)"});
        World world("Client");
        if (!FUZZ_CHECK(world.LoadWorld("Fen_Open")))
            return;
        // A joining client has the match's seats from its lobby before the state arrives.
        PlayerSlots& seats = world.GetPlayerSlots();
        seats.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
        SeatHuman(seats.Slot(0), "Ada");
        SeatAi(seats.Slot(1));
        SeatHuman(seats.Slot(2), "Bo");
        SeatAi(seats.Slot(3));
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
            FUZZ_CHECK(world.GetTick() >= 0 && world.GetTick() <= World::kMaxStateTick);
            for (int32_t tick = 0; tick < kTicks; ++tick)
            {
                world.ExecuteTick();
                world.SetTick(world.GetTick() + 1);
            }
        }
        // A state read leaves the world valid, whole or refused: the owner tears it down.
        FUZZ_CHECK(world.IsStateValid());
        world.TeardownState();
        world.Teardown();
    }
}
