#include "Game/World/Lobby/LobbyParams.h"

#include "Core/String/StringLib.h"

void LobbyParams::Read(Archive& archive)
{
    archive.ReadString("worldGameModeId", worldGameModeId, kWorldGameModeIdCapacity);
    // A text of any length from a peer stays a terminated text.
    worldGameModeId[kWorldGameModeIdCapacity - 1] = '\0';
    ReadEnumNumber(archive, "lobbyMode", lobbyMode);
}

void LobbyParams::Write(Archive& archive)
{
    archive.WriteString("worldGameModeId", worldGameModeId, kWorldGameModeIdCapacity);
    WriteEnumNumber(archive, "lobbyMode", lobbyMode);
}

void LobbyParams::SetWorldGameModeId(const char* gameModeId)
{
    StringCopy(worldGameModeId, kWorldGameModeIdCapacity, gameModeId);
}

bool LobbyParams::operator==(const LobbyParams& rhs) const
{
    return AreStringsEqual(worldGameModeId, rhs.worldGameModeId) && lobbyMode == rhs.lobbyMode;
}
