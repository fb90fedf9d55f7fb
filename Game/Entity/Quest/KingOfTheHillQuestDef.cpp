#include "Game/Entity/Quest/KingOfTheHillQuestDef.h"

void KingOfTheHillQuestDef::Read(Archive& archive)
{
    archive.ReadField("stayOnHillInstruction", stayOnHillInstruction);
    archive.ReadField("assaultOverlay", assaultOverlay);
    archive.ReadField("defendOverlay", defendOverlay);
    archive.ReadString("hillPointName", hillPointName.GetBuffer(), kNameCapacity);
    archive.ReadField("valkrynDefId", valkrynDefId);
    archive.ReadString("stoneEyeSpawnPointGroupName", stoneEyeSpawnPointGroupName.GetBuffer(), kNameCapacity);
    archive.ReadField("stoneEyeDefId", stoneEyeDefId);
    archive.ReadFloat("hillRadius", hillRadius);
    archive.ReadObject("heroOverlayIconLayout", heroOverlayIconLayout);
    archive.ReadField("isOnHillIcon", isOnHillIcon);
    ReadFixedArray(archive, "perPlayerDifferencePointRateCount", "perPlayerDifferencePointRate",
                   perPlayerDifferencePointRate);
    archive.ReadFloat("pointThreshold", pointThreshold);
    archive.ReadFloat("playerGoldRate", playerGoldRate);
    archive.ReadFloat("playerGoldThreshold", playerGoldThreshold);
    archive.ReadFloat("playerExperienceRate", playerExperienceRate);
    archive.ReadFloat("playerExperienceThreshold", playerExperienceThreshold);
    archive.ReadField("rewardItemDefId", rewardItemDefId);
}

void KingOfTheHillQuestDef::Write(Archive& archive)
{
    archive.WriteField("stayOnHillInstruction", stayOnHillInstruction);
    archive.WriteField("assaultOverlay", assaultOverlay);
    archive.WriteField("defendOverlay", defendOverlay);
    archive.WriteString("hillPointName", hillPointName.GetBuffer(), kNameCapacity);
    archive.WriteField("valkrynDefId", valkrynDefId);
    archive.WriteString("stoneEyeSpawnPointGroupName", stoneEyeSpawnPointGroupName.GetBuffer(), kNameCapacity);
    archive.WriteField("stoneEyeDefId", stoneEyeDefId);
    archive.WriteFloat("hillRadius", hillRadius);
    archive.WriteObject("heroOverlayIconLayout", heroOverlayIconLayout);
    archive.WriteField("isOnHillIcon", isOnHillIcon);
    WriteFixedArray(archive, "perPlayerDifferencePointRateCount", "perPlayerDifferencePointRate",
                    perPlayerDifferencePointRate);
    archive.WriteFloat("pointThreshold", pointThreshold);
    archive.WriteFloat("playerGoldRate", playerGoldRate);
    archive.WriteFloat("playerGoldThreshold", playerGoldThreshold);
    archive.WriteFloat("playerExperienceRate", playerExperienceRate);
    archive.WriteFloat("playerExperienceThreshold", playerExperienceThreshold);
    archive.WriteField("rewardItemDefId", rewardItemDefId);
}
