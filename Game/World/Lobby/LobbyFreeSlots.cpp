/*
 * Archives the waiting players as one bounded list and finds them by linear search, the earliest
 * arrival winning.
 */
#include "Game/World/Lobby/LobbyFreeSlots.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LobbyFreeSlots)

template <typename Io>
void LobbyFreeSlots::Visit(Io& io)
{
    io.List("count", "slot", *this, true);
}

// Useful only on the host's lobby, since the archive does not carry socketUid.
int32_t LobbyFreeSlots::FindBySocketUid(int32_t socketUid) const
{
    for (int32_t i = 0; i < Count(); ++i)
    {
        if ((*this)[i].socketUid == socketUid)
            return i;
    }
    return -1;
}

int32_t LobbyFreeSlots::FindByAccountId(int64_t accountId) const
{
    for (int32_t i = 0; i < Count(); ++i)
    {
        if ((*this)[i].playerDetails.accountId == accountId)
            return i;
    }
    return -1;
}
