/*
 * Reads a lobby and then a delta from two slices of the input, applies the second to the first and
 * judges the result by the text it writes. A record that does not read whole ends the run quietly,
 * so ApplyDelta meets only records the packet archive accepted. Comparing texts stands in for
 * comparing fields, both after a refused delta and in the closing round trip.
 */
#include "Fuzz/FuzzLobbyDelta.h"

#include "Core/Utility/BitStreamReader.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/Network/PacketArchive.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/World/Lobby/LobbyDelta.h"

#include <string>
#include <vector>

namespace
{
// Reads the record from a private copy of the bytes through the packet archive; whether it read whole.
bool ReadPacketRecord(const uint8_t* bytes, size_t size, Archivable& record)
{
    std::vector<uint8_t> copy(bytes, bytes + size);
    // An empty vector may return null from data(); reserving one byte gives the reader a real
    // block even for a record of no bytes.
    copy.reserve(1);
    BitStreamReader reader(copy.data(), static_cast<uint32_t>(copy.size()));
    PacketArchive archive(reader);
    record.Read(archive);
    return archive.IsOk();
}
}

void FuzzLobbyDelta(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const size_t lobbySize = input.TakeUInt16();
    size_t takenLobby = 0;
    // The length asked for may exceed what the input holds, so later code uses the count reported
    // in takenLobby.
    const uint8_t* lobbyBytes = input.TakeBytes(lobbySize, takenLobby);
    size_t takenDelta = 0;
    const uint8_t* deltaBytes = input.TakeBytes(input.Remaining(), takenDelta);

    Lobby lobby;
    if (!ReadPacketRecord(lobbyBytes, takenLobby, lobby))
        return;
    LobbyDelta delta;
    if (!ReadPacketRecord(deltaBytes, takenDelta, delta))
        return;
    if (!FUZZ_CHECK(delta.changedCoreStates.Count() <= 16 && delta.addedFreeSlots.Count() <= 16))
        return;

    // Must be taken before ApplyDelta, which changes the lobby in place.
    const std::string before = WriteRecordText(lobby);
    Lobby::PlayerIndices changed;
    const bool applied = Lobby::ApplyDelta(lobby, delta, changed);
    if (!applied)
        FUZZ_CHECK(WriteRecordText(lobby) == before);
    if (!FUZZ_CHECK(lobby.freeSlots.Count() >= 0 && lobby.freeSlots.Count() <= 16) ||
        !FUZZ_CHECK(lobby.playerSlots.Count() >= 0 && lobby.playerSlots.Count() <= 16) ||
        !FUZZ_CHECK(changed.Count() <= lobby.playerSlots.Count()))
        return;
    // Checked only when the delta brought non-slot data; a countdown that came with the lobby's
    // own bytes is not held to this.
    if (applied && delta.hasNonSlotData)
        FUZZ_CHECK(lobby.countdown.remainingTime >= 0.0f);
    // What the delta left is a lobby of its own: its text reads back to the same text.
    const std::string text = WriteRecordText(lobby);
    Lobby reread;
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(WriteRecordText(reread) == text);
}
