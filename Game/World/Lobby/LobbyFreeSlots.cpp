#include "Game/World/Lobby/LobbyFreeSlots.h"

void LobbyFreeSlots::Read(Archive& archive)
{
    ReadFixedVector(archive, "count", "slot", *this, true);
}

void LobbyFreeSlots::Write(Archive& archive)
{
    WriteFixedVector(archive, "count", "slot", *this, true);
}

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
