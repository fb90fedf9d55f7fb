#include "Game/Entity/Unit/UnitCaptureTargetDef.h"

void UnitCaptureTargetDef::Read(Archive& archive)
{
    archive.ReadBool("isCaptureTarget", isCaptureTarget);
    if (!isCaptureTarget)
        return;
    archive.ReadInt("captureSourceCaptureAbilityIndex", captureSourceCaptureAbilityIndex);
    archive.ReadField("captureSourceRequiredQuestItem", captureSourceRequiredQuestItem);
    ReadEnum(archive, "failedRequiredQuestItemFeedbackId", failedRequiredQuestItemFeedbackId);
    archive.ReadObject("targetFilter", targetFilter);
    archive.ReadFloat("slowCaptureRateTime", slowCaptureRateTime);
    archive.ReadFloat("normalCaptureRateTime", normalCaptureRateTime);
    archive.ReadObject("captureProgressEffect", captureProgressEffect);
    archive.ReadField("captureCompletedEffectId", captureCompletedEffectId);
    archive.ReadField("captureCompletedSoundId", captureCompletedSoundId);
    archive.ReadBool("hasProgressDecay", hasProgressDecay);
    archive.ReadFloat("decayTime", decayTime);
    archive.ReadBool("captureGivesReward", captureGivesReward);
    archive.ReadField("captureCompletedAssetReward", captureCompletedAssetReward);
    archive.ReadFloat("captureCompletedExperienceReward", captureCompletedExperienceReward);
}

void UnitCaptureTargetDef::Write(Archive& archive)
{
    archive.WriteBool("isCaptureTarget", isCaptureTarget);
    if (!isCaptureTarget)
        return;
    archive.WriteInt("captureSourceCaptureAbilityIndex", captureSourceCaptureAbilityIndex);
    archive.WriteField("captureSourceRequiredQuestItem", captureSourceRequiredQuestItem);
    WriteEnum(archive, "failedRequiredQuestItemFeedbackId", failedRequiredQuestItemFeedbackId);
    archive.WriteObject("targetFilter", targetFilter);
    archive.WriteFloat("slowCaptureRateTime", slowCaptureRateTime);
    archive.WriteFloat("normalCaptureRateTime", normalCaptureRateTime);
    archive.WriteObject("captureProgressEffect", captureProgressEffect);
    archive.WriteField("captureCompletedEffectId", captureCompletedEffectId);
    archive.WriteField("captureCompletedSoundId", captureCompletedSoundId);
    archive.WriteBool("hasProgressDecay", hasProgressDecay);
    archive.WriteFloat("decayTime", decayTime);
    archive.WriteBool("captureGivesReward", captureGivesReward);
    archive.WriteField("captureCompletedAssetReward", captureCompletedAssetReward);
    archive.WriteFloat("captureCompletedExperienceReward", captureCompletedExperienceReward);
}
