#include "Game/Entity/Quest/NecromancerQuestDef.h"

void NecromancerQuestDef::Read(Archive& archive)
{
    archive.ReadField("capturePointsInstruction", capturePointsInstruction);
    archive.ReadObject("spawnPointGroupNames", spawnPointGroupNames);
    archive.ReadField("capturePointDef", capturePointDef);
    archive.ReadField("pointCapturedRewardAbility", pointCapturedRewardAbility);
    archive.ReadPoint("energyBarOffset", energyBarOffset);
    archive.ReadPoint("energyUnderlaySize", energyUnderlaySize);
    archive.ReadColor("energyUnderlayColor", energyUnderlayColor);
    ReadFixedArray(archive, "energyTransferRateCount", "energyTransferRate", energyTransferRate);
    archive.ReadFloat("thresholdEnergy", thresholdEnergy);
    archive.ReadField("rewardItem", rewardItem);
    archive.ReadField("teamSummaryValueFormat", teamSummaryValueFormat);
    archive.ReadObject("enemyCapturedFriendlyPointAlert", enemyCapturedFriendlyPointAlert);
}

void NecromancerQuestDef::Write(Archive& archive)
{
    archive.WriteField("capturePointsInstruction", capturePointsInstruction);
    archive.WriteObject("spawnPointGroupNames", spawnPointGroupNames);
    archive.WriteField("capturePointDef", capturePointDef);
    archive.WriteField("pointCapturedRewardAbility", pointCapturedRewardAbility);
    archive.WritePoint("energyBarOffset", energyBarOffset);
    archive.WritePoint("energyUnderlaySize", energyUnderlaySize);
    archive.WriteColor("energyUnderlayColor", energyUnderlayColor);
    WriteFixedArray(archive, "energyTransferRateCount", "energyTransferRate", energyTransferRate);
    archive.WriteFloat("thresholdEnergy", thresholdEnergy);
    archive.WriteField("rewardItem", rewardItem);
    archive.WriteField("teamSummaryValueFormat", teamSummaryValueFormat);
    archive.WriteObject("enemyCapturedFriendlyPointAlert", enemyCapturedFriendlyPointAlert);
}
