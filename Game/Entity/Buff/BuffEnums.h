// Choices of buff definitions: time actions, stacking and traits.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list below is the one source for its enum: VALUE is applied to the entries in order, and
// that order numbers them. Append new values at the end where possible, since an insertion
// renumbers the ones after it. The last entry of each list is also named in a static_assert in the
// .cpp, which has to follow when the end of the list changes.
#define BUFF_TIME_ACTION_EXECUTION_TYPE_VALUES(VALUE) \
    VALUE(Finite)                                     \
    VALUE(Infinite)                                   \
    VALUE(OncePerUpdate)
// Turns the list into the enum class and its count. Invalid is not among the listed values, yet
// BuffTimeAction uses BuffTimeActionExecutionType::Invalid as its default, so the macro supplies
// it; do not add it to a list, where it would take a number and a name of its own. The options at
// the end match those of DEFINE_ENUM_NAMES in the .cpp.
DEFINE_LISTED_ENUM(BuffTimeActionExecutionType, kBuffTimeActionExecutionTypeCount,
                   BUFF_TIME_ACTION_EXECUTION_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define BUFF_STACKING_OWNERSHIP_TYPE_VALUES(VALUE) \
    VALUE(ForAllPlayers)                           \
    VALUE(PerPlayer)
DEFINE_LISTED_ENUM(BuffStackingOwnershipType, kBuffStackingOwnershipTypeCount, BUFF_STACKING_OWNERSHIP_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define BUFF_STACKING_FILTER_TYPE_VALUES(VALUE) \
    VALUE(SameDefId)                            \
    VALUE(SameBuffFloatValues)                  \
    VALUE(SameBuffCompareUnit)                  \
    VALUE(SameFilterTrait)
DEFINE_LISTED_ENUM(BuffStackingFilterType, kBuffStackingFilterTypeCount, BUFF_STACKING_FILTER_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define BUFF_STACKING_FILTER_TRAIT_VALUES(VALUE) \
    VALUE(Cripple)                               \
    VALUE(UnwillingHost)                         \
    VALUE(SkirmishQuestVictory)
DEFINE_LISTED_ENUM(BuffStackingFilterTrait, kBuffStackingFilterTraitCount, BUFF_STACKING_FILTER_TRAIT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define BUFF_STACKING_OVER_LIMIT_KEEP_TYPE_VALUES(VALUE)     \
    VALUE(PreferHigherLevelNewBuffs)                         \
    VALUE(PreferHigherLevelOldBuffs)                         \
    VALUE(PreferHigherLevelOldBuffsOrDifferentSourceAbility) \
    VALUE(PreferNewBuffs)                                    \
    VALUE(PreferOldBuffs)
DEFINE_LISTED_ENUM(BuffStackingOverLimitKeepType, kBuffStackingOverLimitKeepTypeCount,
                   BUFF_STACKING_OVER_LIMIT_KEEP_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define BUFF_TRAIT_VALUES(VALUE)     \
    VALUE(Positive)                  \
    VALUE(Negative)                  \
    VALUE(Snare)                     \
    VALUE(UnitBasedSlow)             \
    VALUE(AreaBasedSlow)             \
    VALUE(Dispellable)               \
    VALUE(NegatedByAbilityImmunity)  \
    VALUE(DurationReducedByTenacity) \
    VALUE(NeutralMonsterBuff)        \
    VALUE(BaitMonsterBuff)           \
    VALUE(Quest)
DEFINE_LISTED_ENUM(BuffTrait, kBuffTraitCount, BUFF_TRAIT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
