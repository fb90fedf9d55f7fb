/*
 * Maps the fae well quest's record to its archive fields through one Visit template behind both
 * Read and Write, so loading and saving share field names and order. Names go in as raw buffers,
 * so kNameCapacity must stay their declared size.
 */
#include "Game/Entity/Quest/CaptureFaeWellQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(CaptureFaeWellQuestDef)

template <typename Io>
void CaptureFaeWellQuestDef::Visit(Io& io)
{
    io.Field("capturePointsInstruction", capturePointsInstruction);
    io.String("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
    io.Field("capturePointDefId", capturePointDefId);
    io.Field("pointCapturedRewardAbilityDefId", pointCapturedRewardAbilityDefId);
    io.Field("pointCapturedDisablePointAbilityDefId", pointCapturedDisablePointAbilityDefId);
    io.String("pointResetLabel", pointResetLabel.GetBuffer(), kNameCapacity);
    io.Int("victoryCaptureCount", victoryCaptureCount);
    io.Field("rewardItemDefId", rewardItemDefId);
    io.Field("teamSummaryValueFormat", teamSummaryValueFormat);
    io.Object("questSummaryData", questSummaryData);
}
