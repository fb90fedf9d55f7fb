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

FixedString<512> PlayerSlotHumanPlayState::ToText() const
{
    FixedString<512> text;
    text.Format("quitGameReason:%d , disconnectCount:%d , isAfk:%s", static_cast<int32_t>(quitGameReason),
                disconnectCount, isAfk ? "true" : "false");
    return text;
}
