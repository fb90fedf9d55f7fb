#include "Fuzz/FuzzSavedGame.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Game/World/Save/WorldSaveHeader.h"
#include "Game/World/World.h"

#include <string>

void FuzzSavedGame(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzFenWorld fen(root);
    const std::string savePath = root.Write("match.save", data, size);
    if (!FUZZ_CHECK(fen.IsWritten()) || !FUZZ_CHECK(!savePath.empty()))
        return;

    {
        // A file that is no archive at all is asserted by the reader, as it is reported; so is a seat
        // beyond the seats.
        FuzzOutputScope output({"archive != NULL", "players.IsIndexValid(i)"});
        World world("Client");
        WorldSaveHeader header;
        const bool hasHeader = world.ReadSaveHeader(savePath.c_str(), header);
        FUZZ_CHECK(!world.IsWorldLoaded());
        const bool isLoaded = world.LoadSavedGame(savePath.c_str());
        // A save loads only with a header, and a world either holds a whole state or nothing.
        FUZZ_CHECK(!isLoaded || hasHeader);
        FUZZ_CHECK(world.IsWorldLoaded() == isLoaded && world.IsStateValid() == isLoaded);
        if (isLoaded)
        {
            world.TeardownState();
            world.Teardown();
        }
    }
}
