#include "Game/Entity/Ability/AbilityUseState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/WorldEntities.h"

void AbilityUseState::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    archive.ReadBool("isUsingAbility", isUsingAbility);
    archive.ReadObject("amplifiedUseStates", amplifiedUseStates);
    archive.ReadBool("isCriticalAttack", isCriticalAttack);
    archive.ReadFloat("cooldownRateVariance", cooldownRateVariance);
    archive.ReadBool("hasActionExecuted", hasActionExecuted);
    archive.ReadBool("hasCommitCompleted", hasCommitCompleted);
    entities->ReadEntityReference(archive, "targetEntity", &targetEntity);
    archive.ReadVector3("targetPosition", targetPosition);
    entities->ReadEntityReference(archive, "secondaryActionBuff", &secondaryActionBuff, EntityType::Buff);
    archive.ReadObject("cachedEntityState", cachedEntityState);
    archive.ReadFloat("lastTimeProgressUpdated", lastTimeProgressUpdated);
    archive.ReadField("actionProgress", actionProgress);
    archive.ReadField("commitProgress", commitProgress);
    archive.ReadField("useProgress", useProgress);
    archive.ReadField("cooldownProgress", cooldownProgress);
    entities->ReadEntityReference(archive, "watchedBuff", &watchedBuff, EntityType::Buff);
}

void AbilityUseState::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    archive.WriteBool("isUsingAbility", isUsingAbility);
    archive.WriteObject("amplifiedUseStates", amplifiedUseStates);
    archive.WriteBool("isCriticalAttack", isCriticalAttack);
    archive.WriteFloat("cooldownRateVariance", cooldownRateVariance);
    archive.WriteBool("hasActionExecuted", hasActionExecuted);
    archive.WriteBool("hasCommitCompleted", hasCommitCompleted);
    entities->WriteEntityReference(archive, "targetEntity", &targetEntity);
    archive.WriteVector3("targetPosition", targetPosition);
    entities->WriteEntityReference(archive, "secondaryActionBuff", &secondaryActionBuff);
    archive.WriteObject("cachedEntityState", cachedEntityState);
    archive.WriteFloat("lastTimeProgressUpdated", lastTimeProgressUpdated);
    archive.WriteField("actionProgress", actionProgress);
    archive.WriteField("commitProgress", commitProgress);
    archive.WriteField("useProgress", useProgress);
    archive.WriteField("cooldownProgress", cooldownProgress);
    entities->WriteEntityReference(archive, "watchedBuff", &watchedBuff);
}

void AbilityUseState::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = (isUsingAbility ? 1u : 0u) + (isCriticalAttack ? 1u : 0u) + (hasActionExecuted ? 1u : 0u) +
                   (hasCommitCompleted ? 1u : 0u);
    sum += EntityIdTerm(watchedBuff) + EntityIdTerm(targetEntity) + EntityIdTerm(secondaryActionBuff);
    sum += ComputeFletcher32(cooldownRateVariance) + ComputeFletcher32(lastTimeProgressUpdated);
    sum +=
        ComputeFletcher32(targetPosition.x) + ComputeFletcher32(targetPosition.y) + ComputeFletcher32(targetPosition.z);
    sum += ElementChecksum(cachedEntityState);
    for (const TimeProgress* progress : {&actionProgress, &commitProgress, &useProgress, &cooldownProgress})
        sum += ElementChecksum(*progress);
    checksum = static_cast<int32_t>(sum);
}
