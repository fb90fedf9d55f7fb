// The "unit" section of the world constants: the agent definitions, the unit effects of levels,
// statuses and tower targets, the gold-on-death presentation, the auto-attack priorities of
// each kind of attacker, the reveal of ability use, the movement caps and the default mesh
// point groups.
#pragma once

#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/UnitAiEnums.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/World/Const/DefaultMeshPointGroup.h"
#include "Game/World/Const/UnitConstEffect.h"
#include "Game/World/Detect/DetectRange.h"
#include "Game/World/WorldConstData.h"

// The attack priority of each kind of target for one kind of attacker.
using AutoAttackPriorities = EnumIndexedArray<AutoAttackTargetType, float, kAutoAttackTargetTypeCount>;

class UnitConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ValidateEntityDefIds(const char* requestedBy) override;
    // The range revealed around a unit that uses an ability must be above 0 and within the
    // widest detection range; its tiles are cached here, the radius truncated.
    void OnRead() override;
    // The cached reveal range goes with the load that built it.
    void Reset() override;

    // The unit definition that carries free-standing buffs.
    EntityDefId buffAgent;
    // The unit definition that carries world abilities.
    EntityDefId worldAbilityAgent;
    // The definition of dynamically created waves.
    EntityDefId dynamicWave;
    float boundingRadiusWithNoMesh = 0.0f;
    float boundingHeightWithNoMesh = 0.0f;
    UnitConstEffect heroLevelUpEffect;
    float maxTerrainSlopeForWalkingInDeg = 0.0f;
    UnitConstEffect stunnedEffect;
    UnitConstEffect silencedEffect;
    UnitConstEffect rootedEffect;
    UnitConstEffect fearedEffect;
    UnitConstEffect movementHasteEffect;
    UnitConstEffect movementSlowEffect;
    UnitConstEffect healingReceivedReductionEffect;
    UnitConstEffect isBeingRevealedEffect;
    UnitConstEffect activePlayerHeroTowerAttackTargetEffect;
    UnitConstEffect otherUnitTowerAttackTargetEffect;
    EffectId goldOnDeathEffectId;
    SoundId goldOnDeathSoundId;
    SoundId objectiveGoldRewardSoundId;
    UnitMeshPointGroupId goldOnDeathEffectAttachPointGroup = UnitMeshPointGroupId::Invalid;
    // Archived per attacker kind under "AutoAttackPriorities:" and the kind's name.
    FixedArray<AutoAttackPriorities, kAutoAttackTargetterTypeCount> autoAttackPriorities;
    float detectionRangeRevealedByAbilityUse = -1.0f;
    // The tiles of detectionRangeRevealedByAbilityUse, built after each read; without rows when
    // the value truncates to no radius from 0 to kMaxDetectVisionRadius, so that a reveal counts
    // nothing rather than tiles its vision never covered.
    DetectRange detectRangeRevealedByAbilityUse;
    // Seconds.
    float detectionTimeWhenRevealedByAbilityUse = -1.0f;
    float waveMinionShedAggroTime = -1.0f;
    float waveMinionNearTowerAggroRange = -1.0f;
    float maxAbilityCooldownRate = 0.0f;
    float minMoveSpeedSoftCapThreshold = 0.0f;
    float minMoveSpeedSoftCapMultiplier = 0.0f;
    float maxMoveSpeedLowSoftCapThreshold = 0.0f;
    float maxMoveSpeedLowSoftCapMultiplier = 0.0f;
    float maxMoveSpeedHighSoftCapThreshold = 0.0f;
    float maxMoveSpeedHighSoftCapMultiplier = 0.0f;
    float lesserStackedSlowReductionScalar = 0.0f;
    FixedArray<DefaultMeshPointGroup, kUnitMeshPointGroupIdCount> defaultMeshPointGroup;

private:
    template <typename Io>
    void Visit(Io& io);
};
