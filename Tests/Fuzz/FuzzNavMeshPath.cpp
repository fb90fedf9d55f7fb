/*
 * Reads an archived path through a NavMeshPathInState tied to a live world, writes it as text,
 * reads that text into a second path and compares the two texts. Only then is the first path
 * restored on the world's mesh and walked triangle by triangle. The world is loaded and its game
 * started before either path exists, because both wrappers take the world and the walk asks its
 * mesh.
 */
#include "Fuzz/FuzzNavMeshPath.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzFenWorld.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldStateVersion.h"
#include "Support/NavMeshPathInState.h"

#include <string>
#include <vector>

namespace
{
// The version goes onto the archive before Read, because it decides whether triangle ids are
// expected in the bytes.
void ReadFuzzedPath(bool isText, int32_t stateVersion, const std::vector<uint8_t>& bytes, Archivable& path)
{
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (isText)
    {
        TextStreamArchive archive(&stream, true);
        archive.SetVersionNumber(stateVersion);
        path.Read(archive);
    }
    else
    {
        BinaryStreamArchive archive(&stream);
        archive.SetVersionNumber(stateVersion);
        path.Read(archive);
    }
}

// An empty list passes, since the loop never runs. For triangles A, B, C it checks that A is what
// FindTriangle gives for the source position, then that A has B as a neighbour and B has C. The
// first broken link ends the walk.
bool IsChainFromSource(const NavMeshPath& path, const NavMesh& mesh)
{
    const NavTriangle* previous = nullptr;
    for (NavMeshPath::TriangleList::ConstIterator i = path.Triangles().Begin(); i != path.Triangles().End(); ++i)
    {
        const bool isLinked = previous != nullptr ? previous->IndexOfAdjTriangle(*i) != -1
                                                  : *i == mesh.FindTriangle(path.Params().sourcePosition);
        if (!FUZZ_CHECK(isLinked))
            return false;
        previous = *i;
    }
    return true;
}
} // namespace

void FuzzNavMeshPath(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const int32_t stateVersion =
        (input.TakeByte() & 1) != 0 ? WorldStateVersion::kInitial : WorldStateVersion::kCurrent;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);

    FuzzDataRoot root;
    FuzzFenWorld fen(root, true);
    if (!FUZZ_CHECK(fen.IsWritten()))
        return;
    FuzzOutputScope output;
    World world("Server");
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    if (!FUZZ_CHECK(world.LoadWorld("Fen_Open")) ||
        !FUZZ_CHECK(world.StartNewGame(7, seats, DebugWorldState(), "Fen_Open")))
        return;
    NavMeshPath path;
    NavMeshPathInState state(world, path);
    ReadFuzzedPath(isText, stateVersion, bytes, state);
    const std::string text = WriteRecordText(state);
    NavMeshPath reread;
    NavMeshPathInState rereadState(world, reread);
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), rereadState);
    FUZZ_CHECK(WriteRecordText(rereadState) == text);

    path.Restore(&world);
    IsChainFromSource(path, world.GetNavMesh());
    // Both paths are emptied while the world they were tied to still stands, before its teardown.
    path.Clear();
    reread.Clear();
    world.TeardownState();
    world.Teardown();
}
