#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"

void PlayerSlotHumanDetails::Read(Archive& archive)
{
    archive.ReadInt64("accountId", accountId);
    archive.ReadString("playerName", playerName);
    archive.ReadInt("playerLevel", playerLevel);
    archive.ReadBool("unitAiEnabled", unitAiEnabled);
}

void PlayerSlotHumanDetails::Write(Archive& archive)
{
    archive.WriteInt64("accountId", accountId);
    archive.WriteString("playerName", playerName);
    archive.WriteInt("playerLevel", playerLevel);
    archive.WriteBool("unitAiEnabled", unitAiEnabled);
}

FixedString<512> PlayerSlotHumanDetails::ToText() const
{
    FixedString<512> text;
    text.Format("{ AccountId:%lld , Name:%s , Level:%d , UnitAi:%s }", static_cast<long long>(accountId),
                static_cast<const char*>(playerName), playerLevel, unitAiEnabled ? "true" : "false");
    return text;
}
