// Choices of buff definitions: time actions, stacking and traits.
#pragma once

#include "Core/Type/EnumNames.h"

enum class BuffTimeActionExecutionType : int32_t
{
    Invalid = -1,
    Finite = 0,
    Infinite,
    OncePerUpdate,
};
constexpr int32_t kBuffTimeActionExecutionTypeCount = 3;
const EnumNames& GetEnumNames(BuffTimeActionExecutionType);

enum class BuffStackingOwnershipType : int32_t
{
    Invalid = -1,
    ForAllPlayers = 0,
    PerPlayer,
};
constexpr int32_t kBuffStackingOwnershipTypeCount = 2;
const EnumNames& GetEnumNames(BuffStackingOwnershipType);

enum class BuffStackingFilterType : int32_t
{
    Invalid = -1,
    SameDefId = 0,
    SameBuffFloatValues,
    SameBuffCompareUnit,
    SameFilterTrait,
};
constexpr int32_t kBuffStackingFilterTypeCount = 4;
const EnumNames& GetEnumNames(BuffStackingFilterType);

enum class BuffStackingFilterTrait : int32_t
{
    Invalid = -1,
    Cripple = 0,
    UnwillingHost,
    SkirmishQuestVictory,
};
constexpr int32_t kBuffStackingFilterTraitCount = 3;
const EnumNames& GetEnumNames(BuffStackingFilterTrait);

enum class BuffStackingOverLimitKeepType : int32_t
{
    Invalid = -1,
    PreferHigherLevelNewBuffs = 0,
    PreferHigherLevelOldBuffs,
    PreferHigherLevelOldBuffsOrDifferentSourceAbility,
    PreferNewBuffs,
    PreferOldBuffs,
};
constexpr int32_t kBuffStackingOverLimitKeepTypeCount = 5;
const EnumNames& GetEnumNames(BuffStackingOverLimitKeepType);

enum class BuffTrait : int32_t
{
    Invalid = -1,
    Positive = 0,
    Negative,
    Snare,
    UnitBasedSlow,
    AreaBasedSlow,
    Dispellable,
    NegatedByAbilityImmunity,
    DurationReducedByTenacity,
    NeutralMonsterBuff,
    BaitMonsterBuff,
    Quest,
};
constexpr int32_t kBuffTraitCount = 11;
const EnumNames& GetEnumNames(BuffTrait);
