/*
 * Archives and prints a waiting player's details; the socket is left out of both, so reading
 * leaves socketUid untouched.
 */
#include "Game/World/Lobby/LobbyFreeSlot.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LobbyFreeSlot)

template <typename Io>
void LobbyFreeSlot::Visit(Io& io)
{
    io.Object("playerDetails", playerDetails);
}

FixedString<512> LobbyFreeSlot::ToText() const
{
    FixedString<512> text;
    text.Format("{ PlayerName:%s }", static_cast<const char*>(playerDetails.playerName));
    return text;
}
