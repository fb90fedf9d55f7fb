/*
 * Archives the unit section and derives one member from it. Visit moves the plain values for both
 * Read and Write; OnRead then turns the archived reveal distance into
 * detectRangeRevealedByAbilityUse, which is not archived itself, and Reset drops that range again.
 * ValidateEntityDefIds is a separate step that resolves the three definitions named here. Code
 * that changes detectionRangeRevealedByAbilityUse outside a read leaves the cached range as it
 * was.
 */
#include "Game/World/Const/UnitConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

namespace
{
// Builds the archive key of one attacker kind. The text from ToString thereby becomes part of the
// data format: changing it changes the key under which that kind's priorities are looked up.
FixedString<64> AutoAttackPrioritiesLabel(int32_t attacker)
{
    FixedString<64> label;
    label.Format("AutoAttackPriorities:%s", ToString(static_cast<AutoAttackTargetterType>(attacker)));
    return label;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(UnitConstData)

template <typename Io>
void UnitConstData::Visit(Io& io)
{
    io.Field("buffAgent", buffAgent);
    io.Field("worldAbilityAgent", worldAbilityAgent);
    io.Field("dynamicWave", dynamicWave);
    io.Float("boundingRadiusWithNoMesh", boundingRadiusWithNoMesh);
    io.Float("boundingHeightWithNoMesh", boundingHeightWithNoMesh);
    io.Object("heroLevelUpEffect", heroLevelUpEffect);
    io.Float("maxTerrainSlopeForWalkingInDeg", maxTerrainSlopeForWalkingInDeg);
    io.Object("stunnedEffect", stunnedEffect);
    io.Object("silencedEffect", silencedEffect);
    io.Object("rootedEffect", rootedEffect);
    io.Object("fearedEffect", fearedEffect);
    io.Object("movementHasteEffect", movementHasteEffect);
    io.Object("movementSlowEffect", movementSlowEffect);
    io.Object("healingReceivedReductionEffect", healingReceivedReductionEffect);
    io.Object("isBeingRevealedEffect", isBeingRevealedEffect);
    io.Object("activePlayerHeroTowerAttackTargetEffect", activePlayerHeroTowerAttackTargetEffect);
    io.Object("otherUnitTowerAttackTargetEffect", otherUnitTowerAttackTargetEffect);
    io.Field("goldOnDeathEffectId", goldOnDeathEffectId);
    io.Field("goldOnDeathSoundId", goldOnDeathSoundId);
    io.Field("objectiveGoldRewardSoundId", objectiveGoldRewardSoundId);
    io.Enum("goldOnDeathEffectAttachPointGroup", goldOnDeathEffectAttachPointGroup);
    // Each attacker kind is an object under its own name, not an entry of a counted array, so
    // reordering the kinds leaves stored priorities with the right attacker.
    for (int32_t attacker = 0; attacker < autoAttackPriorities.Count(); ++attacker)
        io.Object(AutoAttackPrioritiesLabel(attacker), autoAttackPriorities[attacker]);
    io.Float("detectionRangeRevealedByAbilityUse", detectionRangeRevealedByAbilityUse);
    io.Float("detectionTimeWhenRevealedByAbilityUse", detectionTimeWhenRevealedByAbilityUse);
    io.Float("waveMinionShedAggroTime", waveMinionShedAggroTime);
    io.Float("waveMinionNearTowerAggroRange", waveMinionNearTowerAggroRange);
    io.Float("maxAbilityCooldownRate", maxAbilityCooldownRate);
    io.Float("minMoveSpeedSoftCapThreshold", minMoveSpeedSoftCapThreshold);
    io.Float("minMoveSpeedSoftCapMultiplier", minMoveSpeedSoftCapMultiplier);
    io.Float("maxMoveSpeedLowSoftCapThreshold", maxMoveSpeedLowSoftCapThreshold);
    io.Float("maxMoveSpeedLowSoftCapMultiplier", maxMoveSpeedLowSoftCapMultiplier);
    io.Float("maxMoveSpeedHighSoftCapThreshold", maxMoveSpeedHighSoftCapThreshold);
    io.Float("maxMoveSpeedHighSoftCapMultiplier", maxMoveSpeedHighSoftCapMultiplier);
    io.Float("lesserStackedSlowReductionScalar", lesserStackedSlowReductionScalar);
    io.Array("defaultMeshPointGroupCount", "defaultMeshPointGroup", defaultMeshPointGroup);
}

void UnitConstData::ValidateEntityDefIds(const char* requestedBy)
{
    buffAgent.ResolveOrFail(requestedBy);
    worldAbilityAgent.ResolveOrFail(requestedBy);
    dynamicWave.ResolveOrFail(requestedBy);
}

void UnitConstData::OnRead()
{
    // The two asserts state the accepted range, above 0 and up to the maximum; the branch below
    // still gives a defined result for values outside it.
    ASSERT_AS(detectionRangeRevealedByAbilityUse > 0.0f, "detectionRangeRevealedByAbilityUse > 0.f");
    ASSERT_AS(detectionRangeRevealedByAbilityUse <= static_cast<float>(kMaxDetectVisionRadius),
              "detectionRangeRevealedByAbilityUse <= MaxDetectVisionRadius");
    // Compared as a float first: a value beyond an int's reach is never converted.
    const float value = detectionRangeRevealedByAbilityUse;
    // The upper bound is the maximum plus one because the cast truncates: with a maximum of M, a
    // value of M + 0.5 still becomes radius M, while M + 1 gets the empty range. At the low end
    // 0.75 becomes radius 0, but -0.5 is refused although it would truncate to 0 too. A value that
    // is not a number fails both comparisons and also ends in the empty range.
    if (value >= 0.0f && value < static_cast<float>(kMaxDetectVisionRadius + 1))
        detectRangeRevealedByAbilityUse.SetRadius(static_cast<int32_t>(value));
    else
        detectRangeRevealedByAbilityUse = DetectRange();
}

void UnitConstData::Reset()
{
    // Only the derived range is cleared here; without this the tiles of the previous load would
    // stay in use until the next OnRead.
    detectRangeRevealedByAbilityUse = DetectRange();
}
