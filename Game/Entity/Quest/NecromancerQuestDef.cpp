/*
 * Maps each field of the record to its archive key in a single Visit, which both Read and Write go
 * through, so a key added or renamed here changes loading and saving together.
 */
#include "Game/Entity/Quest/NecromancerQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(NecromancerQuestDef)

template <typename Io>
void NecromancerQuestDef::Visit(Io& io)
{
    io.Field("capturePointsInstruction", capturePointsInstruction);
    io.Object("spawnPointGroupNames", spawnPointGroupNames);
    io.Field("capturePointDef", capturePointDef);
    io.Field("pointCapturedRewardAbility", pointCapturedRewardAbility);
    io.Point("energyBarOffset", energyBarOffset);
    io.Point("energyUnderlaySize", energyUnderlaySize);
    io.Color("energyUnderlayColor", energyUnderlayColor);
    // The array has a fixed five slots, so a lead of 3 points uses index 2.
    io.Array("energyTransferRateCount", "energyTransferRate", energyTransferRate);
    io.Float("thresholdEnergy", thresholdEnergy);
    io.Field("rewardItem", rewardItem);
    io.Field("teamSummaryValueFormat", teamSummaryValueFormat);
    io.Object("enemyCapturedFriendlyPointAlert", enemyCapturedFriendlyPointAlert);
}
