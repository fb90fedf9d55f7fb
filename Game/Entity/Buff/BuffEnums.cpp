/*
 * Supplies the text names for the enums that buff definitions choose from. Each block pairs a
 * static_assert on the last enumerator with a list of names in the header's order. A new value
 * therefore needs its name here at the same position, and a new last value needs its assert
 * changed too.
 */
#include "Game/Entity/Buff/BuffEnums.h"

// With Finite at 0, OncePerUpdate is 2, and 2 + 1 matches the count of 3.
static_assert(static_cast<int32_t>(BuffTimeActionExecutionType::OncePerUpdate) + 1 ==
              kBuffTimeActionExecutionTypeCount);
DEFINE_ENUM_NAMES(BuffTimeActionExecutionType, kBuffTimeActionExecutionTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Finite", "Infinite", "OncePerUpdate")

static_assert(static_cast<int32_t>(BuffStackingOwnershipType::PerPlayer) + 1 == kBuffStackingOwnershipTypeCount);
DEFINE_ENUM_NAMES(BuffStackingOwnershipType, kBuffStackingOwnershipTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "ForAllPlayers", "PerPlayer")

static_assert(static_cast<int32_t>(BuffStackingFilterType::SameFilterTrait) + 1 == kBuffStackingFilterTypeCount);
DEFINE_ENUM_NAMES(BuffStackingFilterType, kBuffStackingFilterTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "SameDefId", "SameBuffFloatValues", "SameBuffCompareUnit", "SameFilterTrait")

static_assert(static_cast<int32_t>(BuffStackingFilterTrait::SkirmishQuestVictory) + 1 == kBuffStackingFilterTraitCount);
DEFINE_ENUM_NAMES(BuffStackingFilterTrait, kBuffStackingFilterTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Cripple", "UnwillingHost", "SkirmishQuestVictory")

static_assert(static_cast<int32_t>(BuffStackingOverLimitKeepType::PreferOldBuffs) + 1 ==
              kBuffStackingOverLimitKeepTypeCount);
// The five names differ by little, so compare them with the header one by one: a swapped pair
// still satisfies the assert above.
DEFINE_ENUM_NAMES(BuffStackingOverLimitKeepType, kBuffStackingOverLimitKeepTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "PreferHigherLevelNewBuffs", "PreferHigherLevelOldBuffs",
                  "PreferHigherLevelOldBuffsOrDifferentSourceAbility", "PreferNewBuffs", "PreferOldBuffs")

static_assert(static_cast<int32_t>(BuffTrait::Quest) + 1 == kBuffTraitCount);
// Code tests these traits by enumerator, as BuffTimeAction does with DurationReducedByTenacity, so
// renaming one touches both the header's list and this text.
DEFINE_ENUM_NAMES(BuffTrait, kBuffTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Positive", "Negative", "Snare",
                  "UnitBasedSlow", "AreaBasedSlow", "Dispellable", "NegatedByAbilityImmunity",
                  "DurationReducedByTenacity", "NeutralMonsterBuff", "BaitMonsterBuff", "Quest")
