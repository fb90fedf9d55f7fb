/*
 * Archives, sets and compares the game mode id and pick mode that define a lobby.
 */
#include "Game/World/Lobby/LobbyParams.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LobbyParams)

template <typename Io>
void LobbyParams::Visit(Io& io)
{
    io.String("worldGameModeId", worldGameModeId, kWorldGameModeIdCapacity);
    // A text of any length from a peer stays a terminated text.
    if (io.IsReading())
        worldGameModeId[kWorldGameModeIdCapacity - 1] = '\0';
    io.EnumNumber("lobbyMode", lobbyMode);
}

void LobbyParams::SetWorldGameModeId(const char* gameModeId)
{
    StringCopy(worldGameModeId, kWorldGameModeIdCapacity, gameModeId);
}

bool LobbyParams::operator==(const LobbyParams& rhs) const
{
    // The ids are compared as texts, so leftover characters behind the terminator do not make two
    // equal params differ.
    return AreStringsEqual(worldGameModeId, rhs.worldGameModeId) && lobbyMode == rhs.lobbyMode;
}
