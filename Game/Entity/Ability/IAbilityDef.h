// The definition part of an ability kind (a hero's attack and special abilities, emotes, item,
// recall, capture, spawn, quest and game-mode abilities), read under "iAbilityDef": its levels, the
// per-level numbers and the points it uses, the passive and the active world action, the timing and
// costs of a use, how a use meets movement, attacks and orders, the auto-cast rules and how the
// ability looks. Nothing changes it after loading.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/Table.h"
#include "Game/Entity/Ability/AbilityEffectsDef.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Ability/AbilityResourceCost.h"
#include "Game/Entity/Ability/AbilityUiDecalDef.h"
#include "Game/Entity/Ability/AbilityUiDef.h"
#include "Game/Entity/Ability/AutoCastStanceTable.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Target/TargetEnums.h"
#include "Game/Entity/Target/TargetFilter.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionCachedEntityState.h"
#include "Game/World/Action/WorldActionConstraint.h"
#include "Game/World/Action/WorldActionDefinitionTables.h"
#include "Game/World/Action/WorldActionValueRatio.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Action/WorldActionVector3.h"

#include <cstdint>

class DefinitionTableScope;
class EntityDef;

class IAbilityDef : public Archivable, public WorldActionDefinitionTables
{
public:
    static constexpr int32_t kMaxTargetFilterCount = 4;
    static constexpr int32_t kMaxResourceCostCount = 2;
    // The vector value types before CustomPosition0 are built by every definition.
    static constexpr int32_t kPresetVector3Count = 15;

    // The preset value tables and vectors and the standard target filters are built here.
    IAbilityDef();
    IAbilityDef(const IAbilityDef&) = default;
    IAbilityDef& operator=(const IAbilityDef&) = default;

    // The fields in their order under their conditions; see the comments of the fields. Sets
    // g_abilityDefBeingRead and the archive's table size (to levelCount) for the read and gives both
    // back on every way out.
    void Read(Archive& archive) override;
    // The same keys under the same conditions; the three times as they were read.
    void Write(Archive& archive) override;

    // The definition part of an ability kind's definition; null for a definition of another kind.
    static IAbilityDef* FromDef(EntityDef* def);
    static const IAbilityDef* FromDef(const EntityDef* def);

    // The passive and active actions' atomics and then, down the chain of secondary abilities, each
    // secondary ability's record the same way; a record already visited ends the chain.
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs);

    // Checks the record against itself, its secondary ability and the order behaviours; every
    // finding is reported or logged with owningDef's name, none changes the record.
    void Validate(const EntityDef& owningDef) const;

    // Whether the record's context is the requested one; otherwise logs the asking definition
    // (with ":index" when index is not -1), the ability's name and both contexts.
    bool ValidateContext(AbilityContext requested, const EntityDef& askingDef, int32_t askingIndex,
                         const char* abilityName) const;

    bool HasManaCost() const;
    bool HasActiveAction() const { return activeAction.type != WorldActionType::Invalid; }
    bool HasPassiveAction() const { return passiveAction.type != WorldActionType::Invalid; }
    // The table of valueType (0 to 98, asserted; null outside).
    const WorldActionValueTable* ValueTable(WorldActionValueType valueType) const;
    // The value types read from data, the custom vectors read and the cached first-spawner
    // quantities the read tables need.
    const FixedVector<WorldActionValueType, kWorldActionValueTypeCount>& ReadValueTypes() const
    {
        return readValueTypes;
    }
    const FixedVector<WorldActionVector3ValueType, kWorldActionVector3ValueTypeCount>& ReadVector3Types() const
    {
        return readVector3Types;
    }
    const WorldActionCachedEntityStateTypes& NeededCachedQuantities() const { return neededCachedQuantities; }
    // The filter of filterType (0 to 28, asserted; null outside): a standard one, or a custom one
    // that is set only when the data gave it.
    const TargetFilter* GetTargetFilter(TargetFilterType filterType) const;
    // The filter types read from data, in their order.
    const FixedVector<TargetFilterType, kTargetFilterTypeCount>& ReadTargetFilterTypes() const
    {
        return readTargetFilterTypes;
    }

    // The times of a use in seconds, with the debug time scalar the hero constants gave at reading.
    float ExecuteTime() const { return executeTime * debugTimeScalar; }
    float CommitTime() const { return commitTime * debugTimeScalar; }
    float StopTime() const { return stopTime * debugTimeScalar; }

    // WorldActionDefinitionTables: the table when it was built or read, else null. The player's
    // items cannot replace tables yet.
    const WorldActionValueTable* GetValueTable(WorldActionValueType valueType,
                                               const Entity* owningPlayer) const override;
    const WorldActionVector3* GetVector3(WorldActionVector3ValueType valueType) const override;

    // Every archived field, the tables, vectors and lists read included.
    bool operator==(const IAbilityDef& rhs) const;

    AbilityContext context = AbilityContext::Invalid;
    // 1 to MaxActionLevelCount; every per-level table holds this many values.
    int32_t levelCount = 0;
    AbilityLevelSource levelSource = AbilityLevelSource::Invalid;
    // Only with levelSource Internal.
    Table<int32_t, MaxActionLevelCount> minExperienceLevelRequired;
    int32_t minDisablingEventPhysicsLevel = -1;
    bool canBeDisabledByTraits = true;
    UnitTrait customDisablingTrait = UnitTrait::Invalid;
    bool ignoreSilencedIfActionHasExecuted = false;
    FixedArray<WorldActionValueTable, kWorldActionValueTypeCount> valueTables;
    FixedArray<WorldActionVector3, kWorldActionVector3ValueTypeCount> vectors;
    FixedArray<TargetFilter, kTargetFilterTypeCount> targetFilters;

    WorldAction passiveAction;
    // Only with a passive action.
    AbilityUiDecalDef passiveActionUiDecal;
    AbilityCooldownRateScalarType passiveCooldownRateScalarType = AbilityCooldownRateScalarType::Invalid;
    WorldActionValueType passiveCooldownTimeValue = WorldActionValueType::Invalid;

    WorldAction activeAction;
    // From here to effectsDef only with an active action.
    AbilityUiDecalDef activeActionUiDecal;
    // Only for an entity-targeted active action.
    FixedVector<TargetFilterType, kMaxTargetFilterCount> activeActionTargetFilters;
    // Only for a point-targeted active action, these and the nearby-unit fields.
    AbilityPointTargetValidity pointTargetValidity = AbilityPointTargetValidity::Invalid;
    // Only for PointAndRadiusOnNavMesh.
    WorldActionValueType navMeshValidRadiusValue = WorldActionValueType::Invalid;
    bool pointTargetRequiresDetection = false;
    bool pointTargetRequiresValidNearbyUnit = false;
    // Only with pointTargetRequiresValidNearbyUnit.
    float validNearbyUnitRange = 0.0f;
    FixedVector<TargetFilterType, kMaxTargetFilterCount> validNearbyUnitTargetFilters;
    FixedVector<AbilityResourceCost, kMaxResourceCostCount> resourceCosts;
    bool requiresChargeToUse = false;
    // Only with requiresChargeToUse.
    bool shouldRenderPassiveCooldownAsChargesCooldown = false;
    bool hasUseConstraint = false;
    // Only with hasUseConstraint, as is the feedback.
    WorldActionConstraint useConstraint;
    InputFeedbackId failedUseConstraintFeedbackId = InputFeedbackId::Invalid;
    bool overrideIsAmplifiedAbilityUseBasedOnTarget = false;
    // Only with the previous flag.
    int32_t overrideIsAmplifiedAbilityUseIndex = -1;
    TargetFilterType overrideIsAmplifiedAbilityUseTargetFilter = TargetFilterType::Invalid;
    AbilityCooldownRateScalarType activeCooldownRateScalarType = AbilityCooldownRateScalarType::Invalid;
    AbilityDebugTimeScalar debugActiveCooldownTimeScalar = AbilityDebugTimeScalar::None;
    // As in the data; ExecuteTime, CommitTime and StopTime apply the debug time scalar.
    float executeTime = 0.0f;
    float commitTime = 0.0f;
    float stopTime = 0.0f;
    AbilityCooldownResetType activeCooldownResetType = AbilityCooldownResetType::Invalid;
    WorldActionValueType activeCooldownTimeValue = WorldActionValueType::Invalid;
    float activeCooldownTimeMaxVariance = 0.0f;
    bool isAffectedByGlobalActiveCooldown = false;
    bool inheritAbilitySetCooldown = false;
    float globalActiveCooldownTime = 0.0f;
    bool clearCursorActionOnAbilitySetChange = false;
    // Degrees.
    float firingArcAngle = 0.0f;
    bool hasSecondaryAction = false;
    // Only with hasSecondaryAction.
    EntityDefId secondaryAbility;
    AbilityStopUseType stopUseType = AbilityStopUseType::Invalid;
    AbilityCanUseWhileMoving canUseWhileMoving = AbilityCanUseWhileMoving::Invalid;
    AbilityCanAnimateWhileMoving canAnimateWhileMoving = AbilityCanAnimateWhileMoving::Invalid;
    AbilityActionWhileAttacking actionWhileAttacking = AbilityActionWhileAttacking::InterruptAttack;
    AbilitySmartCastTarget smartCastTarget = AbilitySmartCastTarget::Invalid;
    bool isQuickCastByDefault = false;
    bool shouldMoveToWithinRangeByDefault = false;
    bool shouldKeepInFrontIfBeingUsed = false;
    UseAbilityOrdersBehaviorType useAbilityOrdersBehaviorType = UseAbilityOrdersBehaviorType::Invalid;
    bool isUltimate = false;
    AutoCastStanceTable autoCastConditions;
    bool shouldUpdateRestoreSpeed = false;
    AbilityEffectsDef effectsDef;
    // Always.
    AbilityUiDef ui;

private:
    // The checks of the smart-cast target and the use constraint, for an active action.
    void ValidateActiveTargeting(const char* name) const;
    // The logs of an ability usable during an attack.
    void ValidateUseDuringAttack(const char* name) const;
    // The buff the action applies holds this ability's level count, and so do the buffs it applies.
    void ValidateAppliedBuffLevels(const WorldAction& action) const;
    // The world constants' behaviour of the definition's type fits the active action's targeting.
    void ValidateOrdersBehavior(const char* name) const;
    // Every key after the scope is made; the level count sets its table size.
    template <typename Io>
    void Visit(Io& io, DefinitionTableScope& scope);
    // The keys from "activeActionUiDecal" to "effectsDef", read and written through io.
    template <typename Io>
    void VisitActiveActionFields(Io& io);
    template <typename Io>
    void VisitValueTables(Io& io);
    template <typename Io>
    void VisitVector3s(Io& io);
    template <typename Io>
    void VisitTargetFilters(Io& io);

    FixedVector<WorldActionValueType, kWorldActionValueTypeCount> readValueTypes;
    FixedVector<WorldActionVector3ValueType, kWorldActionVector3ValueTypeCount> readVector3Types;
    FixedVector<TargetFilterType, kTargetFilterTypeCount> readTargetFilterTypes;
    WorldActionCachedEntityStateTypes neededCachedQuantities;
    // Set while reading from the hero constants; 1 without a debug time scalar.
    float debugTimeScalar = 1.0f;
};

// The definition being read, for the value, vector and filter readers that need to know the ability
// they belong to; null between reads.
extern IAbilityDef* g_abilityDefBeingRead;
