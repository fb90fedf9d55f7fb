#include "Game/World/PlayerSlots/PlayerSlotHumanPlayState.h"

void PlayerSlotHumanPlayState::Read(Archive& archive)
{
    ReadEnumNumber(archive, "quitGameReason", quitGameReason);
    archive.ReadInt("disconnectCount", disconnectCount);
    archive.ReadBool("isAfk", isAfk);
}

void PlayerSlotHumanPlayState::Write(Archive& archive)
{
    WriteEnumNumber(archive, "quitGameReason", quitGameReason);
    archive.WriteInt("disconnectCount", disconnectCount);
    archive.WriteBool("isAfk", isAfk);
}
