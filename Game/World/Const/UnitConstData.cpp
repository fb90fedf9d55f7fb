#include "Game/World/Const/UnitConstData.h"

#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

namespace
{
FixedString<64> AutoAttackPrioritiesLabel(int32_t attacker)
{
    FixedString<64> label;
    label.Format("AutoAttackPriorities:%s", ToString(static_cast<AutoAttackTargetterType>(attacker)));
    return label;
}
} // namespace

template <typename Visit>
void UnitConstData::VisitStatusEffects(Visit visit)
{
    visit("stunnedEffect", stunnedEffect);
    visit("silencedEffect", silencedEffect);
    visit("rootedEffect", rootedEffect);
    visit("fearedEffect", fearedEffect);
    visit("movementHasteEffect", movementHasteEffect);
    visit("movementSlowEffect", movementSlowEffect);
    visit("healingReceivedReductionEffect", healingReceivedReductionEffect);
    visit("isBeingRevealedEffect", isBeingRevealedEffect);
    visit("activePlayerHeroTowerAttackTargetEffect", activePlayerHeroTowerAttackTargetEffect);
    visit("otherUnitTowerAttackTargetEffect", otherUnitTowerAttackTargetEffect);
}

void UnitConstData::Read(Archive& archive)
{
    archive.ReadField("buffAgent", buffAgent);
    archive.ReadField("worldAbilityAgent", worldAbilityAgent);
    archive.ReadField("dynamicWave", dynamicWave);
    archive.ReadFloat("boundingRadiusWithNoMesh", boundingRadiusWithNoMesh);
    archive.ReadFloat("boundingHeightWithNoMesh", boundingHeightWithNoMesh);
    archive.ReadObject("heroLevelUpEffect", heroLevelUpEffect);
    archive.ReadFloat("maxTerrainSlopeForWalkingInDeg", maxTerrainSlopeForWalkingInDeg);
    VisitStatusEffects([&](const char* label, UnitConstEffect& effect) { archive.ReadObject(label, effect); });
    archive.ReadField("goldOnDeathEffectId", goldOnDeathEffectId);
    archive.ReadField("goldOnDeathSoundId", goldOnDeathSoundId);
    archive.ReadField("objectiveGoldRewardSoundId", objectiveGoldRewardSoundId);
    ReadEnum(archive, "goldOnDeathEffectAttachPointGroup", goldOnDeathEffectAttachPointGroup);
    for (int32_t attacker = 0; attacker < autoAttackPriorities.Count(); ++attacker)
        archive.ReadObject(AutoAttackPrioritiesLabel(attacker), autoAttackPriorities[attacker]);
    archive.ReadFloat("detectionRangeRevealedByAbilityUse", detectionRangeRevealedByAbilityUse);
    archive.ReadFloat("detectionTimeWhenRevealedByAbilityUse", detectionTimeWhenRevealedByAbilityUse);
    archive.ReadFloat("waveMinionShedAggroTime", waveMinionShedAggroTime);
    archive.ReadFloat("waveMinionNearTowerAggroRange", waveMinionNearTowerAggroRange);
    archive.ReadFloat("maxAbilityCooldownRate", maxAbilityCooldownRate);
    archive.ReadFloat("minMoveSpeedSoftCapThreshold", minMoveSpeedSoftCapThreshold);
    archive.ReadFloat("minMoveSpeedSoftCapMultiplier", minMoveSpeedSoftCapMultiplier);
    archive.ReadFloat("maxMoveSpeedLowSoftCapThreshold", maxMoveSpeedLowSoftCapThreshold);
    archive.ReadFloat("maxMoveSpeedLowSoftCapMultiplier", maxMoveSpeedLowSoftCapMultiplier);
    archive.ReadFloat("maxMoveSpeedHighSoftCapThreshold", maxMoveSpeedHighSoftCapThreshold);
    archive.ReadFloat("maxMoveSpeedHighSoftCapMultiplier", maxMoveSpeedHighSoftCapMultiplier);
    archive.ReadFloat("lesserStackedSlowReductionScalar", lesserStackedSlowReductionScalar);
    ReadFixedArray(archive, "defaultMeshPointGroupCount", "defaultMeshPointGroup", defaultMeshPointGroup);
}

void UnitConstData::Write(Archive& archive)
{
    archive.WriteField("buffAgent", buffAgent);
    archive.WriteField("worldAbilityAgent", worldAbilityAgent);
    archive.WriteField("dynamicWave", dynamicWave);
    archive.WriteFloat("boundingRadiusWithNoMesh", boundingRadiusWithNoMesh);
    archive.WriteFloat("boundingHeightWithNoMesh", boundingHeightWithNoMesh);
    archive.WriteObject("heroLevelUpEffect", heroLevelUpEffect);
    archive.WriteFloat("maxTerrainSlopeForWalkingInDeg", maxTerrainSlopeForWalkingInDeg);
    VisitStatusEffects([&](const char* label, UnitConstEffect& effect) { archive.WriteObject(label, effect); });
    archive.WriteField("goldOnDeathEffectId", goldOnDeathEffectId);
    archive.WriteField("goldOnDeathSoundId", goldOnDeathSoundId);
    archive.WriteField("objectiveGoldRewardSoundId", objectiveGoldRewardSoundId);
    WriteEnum(archive, "goldOnDeathEffectAttachPointGroup", goldOnDeathEffectAttachPointGroup);
    for (int32_t attacker = 0; attacker < autoAttackPriorities.Count(); ++attacker)
        archive.WriteObject(AutoAttackPrioritiesLabel(attacker), autoAttackPriorities[attacker]);
    archive.WriteFloat("detectionRangeRevealedByAbilityUse", detectionRangeRevealedByAbilityUse);
    archive.WriteFloat("detectionTimeWhenRevealedByAbilityUse", detectionTimeWhenRevealedByAbilityUse);
    archive.WriteFloat("waveMinionShedAggroTime", waveMinionShedAggroTime);
    archive.WriteFloat("waveMinionNearTowerAggroRange", waveMinionNearTowerAggroRange);
    archive.WriteFloat("maxAbilityCooldownRate", maxAbilityCooldownRate);
    archive.WriteFloat("minMoveSpeedSoftCapThreshold", minMoveSpeedSoftCapThreshold);
    archive.WriteFloat("minMoveSpeedSoftCapMultiplier", minMoveSpeedSoftCapMultiplier);
    archive.WriteFloat("maxMoveSpeedLowSoftCapThreshold", maxMoveSpeedLowSoftCapThreshold);
    archive.WriteFloat("maxMoveSpeedLowSoftCapMultiplier", maxMoveSpeedLowSoftCapMultiplier);
    archive.WriteFloat("maxMoveSpeedHighSoftCapThreshold", maxMoveSpeedHighSoftCapThreshold);
    archive.WriteFloat("maxMoveSpeedHighSoftCapMultiplier", maxMoveSpeedHighSoftCapMultiplier);
    archive.WriteFloat("lesserStackedSlowReductionScalar", lesserStackedSlowReductionScalar);
    WriteFixedArray(archive, "defaultMeshPointGroupCount", "defaultMeshPointGroup", defaultMeshPointGroup);
}

void UnitConstData::ValidateEntityDefIds(const char* requestedBy)
{
    buffAgent.ResolveOrFail(requestedBy);
    worldAbilityAgent.ResolveOrFail(requestedBy);
    dynamicWave.ResolveOrFail(requestedBy);
}

void UnitConstData::OnRead()
{
    ASSERT_AS(detectionRangeRevealedByAbilityUse > 0.0f, "detectionRangeRevealedByAbilityUse > 0.f");
    ASSERT_AS(detectionRangeRevealedByAbilityUse <= static_cast<float>(kMaxDetectVisionRadius),
              "detectionRangeRevealedByAbilityUse <= MaxDetectVisionRadius");
    // Compared as a float first: a value beyond an int's reach is never converted.
    const float value = detectionRangeRevealedByAbilityUse;
    if (value >= 0.0f && value < static_cast<float>(kMaxDetectVisionRadius + 1))
        detectRangeRevealedByAbilityUse.SetRadius(static_cast<int32_t>(value));
    else
        detectRangeRevealedByAbilityUse = DetectRange();
}

void UnitConstData::Reset()
{
    detectRangeRevealedByAbilityUse = DetectRange();
}
