/*
 * Archives the state of a running use and sums it for checksums. Both directions of the archive go
 * through Visit, which needs the world's entities to turn references into ids and back. The
 * owner's frozen numbers have a separately kept sum, which has to be marked whenever those numbers
 * may have changed.
 */
#include "Game/Entity/Ability/AbilityUseState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(AbilityUseState)

template <typename Io>
void AbilityUseState::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // Without the world's entities the references cannot be handled, so nothing is visited at all,
    // not even the plain flags; a read then leaves the state as it was.
    if (entities == nullptr)
        return;
    io.Bool("isUsingAbility", isUsingAbility);
    io.Object("amplifiedUseStates", amplifiedUseStates);
    io.Bool("isCriticalAttack", isCriticalAttack);
    io.Float("cooldownRateVariance", cooldownRateVariance);
    io.Bool("hasActionExecuted", hasActionExecuted);
    io.Bool("hasCommitCompleted", hasCommitCompleted);
    io.EntityReference(*entities, "targetEntity", &targetEntity);
    io.Vector3("targetPosition", targetPosition);
    io.EntityReference(*entities, "secondaryActionBuff", &secondaryActionBuff, EntityType::Buff);
    io.Object("cachedEntityState", cachedEntityState);
    // Reading fills cachedEntityState directly and not through SetCachedEntityState, so the kept
    // sum is marked here. Without this, CachedEntityStateChecksum could go on returning the sum of
    // the numbers held before the read. Writing marks it too, which only costs a new computation.
    cachedEntityStateSum.MarkChanged();
    io.Float("lastTimeProgressUpdated", lastTimeProgressUpdated);
    io.Field("actionProgress", actionProgress);
    io.Field("commitProgress", commitProgress);
    io.Field("useProgress", useProgress);
    io.Field("cooldownProgress", cooldownProgress);
    io.EntityReference(*entities, "watchedBuff", &watchedBuff, EntityType::Buff);
}

void AbilityUseState::GetChecksum(int32_t& checksum) const
{
    // The flags add up to the number that are set: a critical attack in use, with nothing executed
    // or committed yet, gives 2.
    uint32_t sum = (isUsingAbility ? 1u : 0u) + (isCriticalAttack ? 1u : 0u) + (hasActionExecuted ? 1u : 0u) +
                   (hasCommitCompleted ? 1u : 0u);
    sum += EntityIdTerm(watchedBuff) + EntityIdTerm(targetEntity) + EntityIdTerm(secondaryActionBuff);
    sum += ComputeFletcher32(cooldownRateVariance) + ComputeFletcher32(lastTimeProgressUpdated);
    sum +=
        ComputeFletcher32(targetPosition.x) + ComputeFletcher32(targetPosition.y) + ComputeFletcher32(targetPosition.z);
    // Computed afresh from the state, not taken from the kept sum that CachedEntityStateChecksum
    // returns.
    sum += ElementChecksum(cachedEntityState);
    for (const TimeProgress* progress : {&actionProgress, &commitProgress, &useProgress, &cooldownProgress})
        sum += ElementChecksum(*progress);
    checksum = static_cast<int32_t>(sum);
}
