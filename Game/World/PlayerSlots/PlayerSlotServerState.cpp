#include "Game/World/PlayerSlots/PlayerSlotServerState.h"

void PlayerSlotServerState::Read(Archive& archive)
{
    archive.ReadBool("hasSocket", _hasSocket);
    archive.ReadInt("socketUid", _socketUid);
}

void PlayerSlotServerState::Write(Archive& archive)
{
    archive.WriteBool("hasSocket", _hasSocket);
    archive.WriteInt("socketUid", _socketUid);
}
