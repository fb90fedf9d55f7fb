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
