#include "Fuzz/FuzzCommandExecution.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzQueuedCommands.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/TestSeats.h"

void FuzzCommandExecution(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int32_t ticks = input.TakeByte() % 32;
    size_t streamSize = 0;
    const uint8_t* streamBytes = input.TakeBytes(input.Remaining(), streamSize);

    FuzzDataRoot root;
    FuzzFenWorld fen(root, true);
    if (!FUZZ_CHECK(fen.IsWritten()))
        return;
    ScopedCommandSystems commandSystems(ScopedCommandSystems::OverExistingEntitySystems);
    {
        // What the command reader reports of bad records, and a command for a seat without a player
        // or a hero, which the world reports as it refuses it; one for a seat beyond the seats is
        // refused without a report.
        FuzzOutputScope output({QUEUED_COMMAND_DATA_ASSERTS, "player != NULL", "hero != NULL"});
        World world("Host");
        if (!FUZZ_CHECK(world.LoadWorld("Fen_Open")))
            return;
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        SeatHuman(seats.Slot(0), "Ada");
        SeatAi(seats.Slot(1));
        if (FUZZ_CHECK(world.StartNewGame(4177, seats, DebugWorldState(), "Fen_Open")))
        {
            QueuedCommands commands;
            // An empty input still gives the stream a place to read from.
            static const uint8_t kNoBytes[1] = {};
            MemoryStream stream(streamBytes != nullptr ? streamBytes : kNoBytes, static_cast<uint32_t>(streamSize));
            BinaryStreamArchive archive(&stream);
            commands.Read(archive);
            for (QueuedCommands::CommandList::Iterator i = commands.Begin(); i != commands.End(); ++i)
            {
                if ((*i)->GetCommand() != nullptr)
                    world.ExecuteCommand(*(*i)->GetCommand(), (*i)->PlayerIndex());
            }
            commands.Clear();
            for (int32_t tick = 0; tick < ticks; ++tick)
                world.ExecuteTick();
            world.TeardownState();
        }
        world.Teardown();
    }
    FUZZ_CHECK(g_queuedCommandPool->ObjectCount() == 0);
}
