#include "Game/Entity/Quest/CaptureFaeWellQuestDef.h"

void CaptureFaeWellQuestDef::Read(Archive& archive)
{
    archive.ReadField("capturePointsInstruction", capturePointsInstruction);
    archive.ReadString("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
    archive.ReadField("capturePointDefId", capturePointDefId);
    archive.ReadField("pointCapturedRewardAbilityDefId", pointCapturedRewardAbilityDefId);
    archive.ReadField("pointCapturedDisablePointAbilityDefId", pointCapturedDisablePointAbilityDefId);
    archive.ReadString("pointResetLabel", pointResetLabel.GetBuffer(), kNameCapacity);
    archive.ReadInt("victoryCaptureCount", victoryCaptureCount);
    archive.ReadField("rewardItemDefId", rewardItemDefId);
    archive.ReadField("teamSummaryValueFormat", teamSummaryValueFormat);
}

void CaptureFaeWellQuestDef::Write(Archive& archive)
{
    archive.WriteField("capturePointsInstruction", capturePointsInstruction);
    archive.WriteString("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
    archive.WriteField("capturePointDefId", capturePointDefId);
    archive.WriteField("pointCapturedRewardAbilityDefId", pointCapturedRewardAbilityDefId);
    archive.WriteField("pointCapturedDisablePointAbilityDefId", pointCapturedDisablePointAbilityDefId);
    archive.WriteString("pointResetLabel", pointResetLabel.GetBuffer(), kNameCapacity);
    archive.WriteInt("victoryCaptureCount", victoryCaptureCount);
    archive.WriteField("rewardItemDefId", rewardItemDefId);
    archive.WriteField("teamSummaryValueFormat", teamSummaryValueFormat);
}
