#include "Game/Entity/Quest/HeavenEscortQuestDef.h"

void HeavenEscortQuestDef::Read(Archive& archive)
{
    archive.ReadField("pickUpEscortBeaconInstruction", pickUpEscortBeaconInstruction);
    archive.ReadField("dropOffEscortUnitInstruction", dropOffEscortUnitInstruction);
    archive.ReadField("contestEnemyDropOffPositionInstruction", contestEnemyDropOffPositionInstruction);
    ReadFixedArray(archive, "teamDefCount", "teamDef", teamDef);
    archive.ReadField("destinationEffectAbilityDefId", destinationEffectAbilityDefId);
    archive.ReadField("escortUnitDefId", escortUnitDefId);
    archive.ReadField("escortUnitDestinationReachedAbilityDefId", escortUnitDestinationReachedAbilityDefId);
    archive.ReadField("nonFollowDisableAbilityDefId", nonFollowDisableAbilityDefId);
    archive.ReadField("escortBeaconUnitDefId", escortBeaconUnitDefId);
    archive.ReadVector2("escortUnitSpawnOffset", escortUnitSpawnOffset);
    archive.ReadField("disabledBuffDefId", disabledBuffDefId);
    archive.ReadString("escortDisabledByDamageTriggerLabel", escortDisabledByDamageTriggerLabel.GetBuffer(),
                       kLabelCapacity);
    archive.ReadString("escortCompletedTriggerLabel", escortCompletedTriggerLabel.GetBuffer(), kLabelCapacity);
    archive.ReadObject("disabledBarOverlayLayout", disabledBarOverlayLayout);
    archive.ReadObject("destinationProgressOverlayLayout", destinationProgressOverlayLayout);
    archive.ReadField("disabledProgressUnderlayBrush", disabledProgressUnderlayBrush);
    archive.ReadField("disabledProgressBarBrush", disabledProgressBarBrush);
    archive.ReadInt("completedEscortsNeeded", completedEscortsNeeded);
    archive.ReadFloat("escortDestinationDistanceTolerance", escortDestinationDistanceTolerance);
    archive.ReadFloat("maxDistanceToBeaconCarrierWhileUsingDestinationAbility",
                      maxDistanceToBeaconCarrierWhileUsingDestinationAbility);
    archive.ReadField("completedEscortRewardAbilityDefId", completedEscortRewardAbilityDefId);
    archive.ReadField("questFinishedRewardDesc", questFinishedRewardDesc);
}

void HeavenEscortQuestDef::Write(Archive& archive)
{
    archive.WriteField("pickUpEscortBeaconInstruction", pickUpEscortBeaconInstruction);
    archive.WriteField("dropOffEscortUnitInstruction", dropOffEscortUnitInstruction);
    archive.WriteField("contestEnemyDropOffPositionInstruction", contestEnemyDropOffPositionInstruction);
    WriteFixedArray(archive, "teamDefCount", "teamDef", teamDef);
    archive.WriteField("destinationEffectAbilityDefId", destinationEffectAbilityDefId);
    archive.WriteField("escortUnitDefId", escortUnitDefId);
    archive.WriteField("escortUnitDestinationReachedAbilityDefId", escortUnitDestinationReachedAbilityDefId);
    archive.WriteField("nonFollowDisableAbilityDefId", nonFollowDisableAbilityDefId);
    archive.WriteField("escortBeaconUnitDefId", escortBeaconUnitDefId);
    archive.WriteVector2("escortUnitSpawnOffset", escortUnitSpawnOffset);
    archive.WriteField("disabledBuffDefId", disabledBuffDefId);
    archive.WriteString("escortDisabledByDamageTriggerLabel", escortDisabledByDamageTriggerLabel.GetBuffer(),
                        kLabelCapacity);
    archive.WriteString("escortCompletedTriggerLabel", escortCompletedTriggerLabel.GetBuffer(), kLabelCapacity);
    archive.WriteObject("disabledBarOverlayLayout", disabledBarOverlayLayout);
    archive.WriteObject("destinationProgressOverlayLayout", destinationProgressOverlayLayout);
    archive.WriteField("disabledProgressUnderlayBrush", disabledProgressUnderlayBrush);
    archive.WriteField("disabledProgressBarBrush", disabledProgressBarBrush);
    archive.WriteInt("completedEscortsNeeded", completedEscortsNeeded);
    archive.WriteFloat("escortDestinationDistanceTolerance", escortDestinationDistanceTolerance);
    archive.WriteFloat("maxDistanceToBeaconCarrierWhileUsingDestinationAbility",
                       maxDistanceToBeaconCarrierWhileUsingDestinationAbility);
    archive.WriteField("completedEscortRewardAbilityDefId", completedEscortRewardAbilityDefId);
    archive.WriteField("questFinishedRewardDesc", questFinishedRewardDesc);
}

void HeavenEscortQuestDef::Validate(const EntityDef* requestingDef) const
{
    for (const EntityDefId* id :
         {&destinationEffectAbilityDefId, &escortUnitDefId, &escortUnitDestinationReachedAbilityDefId,
          &nonFollowDisableAbilityDefId, &escortBeaconUnitDefId, &completedEscortRewardAbilityDefId})
        id->ResolveOrFailForDef(requestingDef);
}
