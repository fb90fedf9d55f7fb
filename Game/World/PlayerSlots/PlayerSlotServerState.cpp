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

FixedString<512> PlayerSlotServerState::ToText() const
{
    FixedString<512> text;
    text.Format("HasSocket:%s", _hasSocket ? "true" : "false");
    return text;
}
