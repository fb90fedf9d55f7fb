/*
 * Moves a heaven escort quest's tuning record through an archive and checks the entity definitions
 * it names. A single templated Visit serves both reading and writing, so the two directions share
 * field names and order. Validate works on ids that are already filled in, so it belongs after
 * Read.
 */
#include "Game/Entity/Quest/HeavenEscortQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeavenEscortQuestDef)

template <typename Io>
void HeavenEscortQuestDef::Visit(Io& io)
{
    io.Field("pickUpEscortBeaconInstruction", pickUpEscortBeaconInstruction);
    io.Field("dropOffEscortUnitInstruction", dropOffEscortUnitInstruction);
    io.Field("contestEnemyDropOffPositionInstruction", contestEnemyDropOffPositionInstruction);
    io.Array("teamDefCount", "teamDef", teamDef);
    io.Field("destinationEffectAbilityDefId", destinationEffectAbilityDefId);
    io.Field("escortUnitDefId", escortUnitDefId);
    io.Field("escortUnitDestinationReachedAbilityDefId", escortUnitDestinationReachedAbilityDefId);
    io.Field("nonFollowDisableAbilityDefId", nonFollowDisableAbilityDefId);
    io.Field("escortBeaconUnitDefId", escortBeaconUnitDefId);
    io.Vector2("escortUnitSpawnOffset", escortUnitSpawnOffset);
    io.Field("disabledBuffDefId", disabledBuffDefId);
    // Both labels are archived straight in their fixed buffers, so the capacity passed here must
    // be the one they are declared with; a larger number would let a read run past the array.
    io.String("escortDisabledByDamageTriggerLabel", escortDisabledByDamageTriggerLabel.GetBuffer(), kLabelCapacity);
    io.String("escortCompletedTriggerLabel", escortCompletedTriggerLabel.GetBuffer(), kLabelCapacity);
    io.Object("disabledBarOverlayLayout", disabledBarOverlayLayout);
    io.Object("destinationProgressOverlayLayout", destinationProgressOverlayLayout);
    io.Field("disabledProgressUnderlayBrush", disabledProgressUnderlayBrush);
    io.Field("disabledProgressBarBrush", disabledProgressBarBrush);
    io.Int("completedEscortsNeeded", completedEscortsNeeded);
    io.Float("escortDestinationDistanceTolerance", escortDestinationDistanceTolerance);
    io.Float("maxDistanceToBeaconCarrierWhileUsingDestinationAbility",
             maxDistanceToBeaconCarrierWhileUsingDestinationAbility);
    io.Object("questSummaryData", questSummaryData);
    io.Field("completedEscortRewardAbilityDefId", completedEscortRewardAbilityDefId);
    io.Field("questFinishedRewardDesc", questFinishedRewardDesc);
}

void HeavenEscortQuestDef::Validate(const EntityDef* requestingDef) const
{
    // Takes the ids by address to avoid copying them, and hands requestingDef to each check so
    // that a failure can be tied to the definition that asked.
    for (const EntityDefId* id :
         {&destinationEffectAbilityDefId, &escortUnitDefId, &escortUnitDestinationReachedAbilityDefId,
          &nonFollowDisableAbilityDefId, &escortBeaconUnitDefId, &completedEscortRewardAbilityDefId})
        id->ResolveOrFailForDef(requestingDef);
}
