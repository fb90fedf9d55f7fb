#include "Game/World/Lobby/LobbyFreeSlot.h"

void LobbyFreeSlot::Read(Archive& archive)
{
    archive.ReadObject("playerDetails", playerDetails);
}

void LobbyFreeSlot::Write(Archive& archive)
{
    archive.WriteObject("playerDetails", playerDetails);
}

FixedString<512> LobbyFreeSlot::ToText() const
{
    FixedString<512> text;
    text.Format("{ PlayerName:%s }", static_cast<const char*>(playerDetails.playerName));
    return text;
}
