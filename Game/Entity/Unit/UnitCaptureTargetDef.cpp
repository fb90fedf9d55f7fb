/*
 * Reads and writes the capture-target settings of a unit definition through one Visit, so both
 * directions share the same keys and the same order.
 */
#include "Game/Entity/Unit/UnitCaptureTargetDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitCaptureTargetDef)

template <typename Io>
void UnitCaptureTargetDef::Visit(Io& io)
{
    io.Bool("isCaptureTarget", isCaptureTarget);
    // The flag has to come first because it decides whether the rest exists. For a unit that is no
    // target, reading leaves the other members as they were, and writing puts out this one key.
    if (!isCaptureTarget)
        return;
    io.Int("captureSourceCaptureAbilityIndex", captureSourceCaptureAbilityIndex);
    io.Field("captureSourceRequiredQuestItem", captureSourceRequiredQuestItem);
    io.Enum("failedRequiredQuestItemFeedbackId", failedRequiredQuestItemFeedbackId);
    io.Object("targetFilter", targetFilter);
    io.Float("slowCaptureRateTime", slowCaptureRateTime);
    io.Float("normalCaptureRateTime", normalCaptureRateTime);
    io.Object("captureProgressEffect", captureProgressEffect);
    io.Field("captureCompletedEffectId", captureCompletedEffectId);
    io.Field("captureCompletedSoundId", captureCompletedSoundId);
    io.Bool("hasProgressDecay", hasProgressDecay);
    io.Float("decayTime", decayTime);
    io.Bool("captureGivesReward", captureGivesReward);
    io.Field("captureCompletedAssetReward", captureCompletedAssetReward);
    io.Float("captureCompletedExperienceReward", captureCompletedExperienceReward);
}
