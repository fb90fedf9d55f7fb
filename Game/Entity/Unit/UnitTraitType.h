// The kind of a unit trait: computed from other traits on each query (Meta), fixed by the unit's
// definition (Static), or switched at run time with a reference count (Dynamic).
#pragma once

#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitTrait.h"

#include <array>
#include <cstddef>
#include <cstdint>

#define UNIT_TRAIT_TYPE_VALUES(VALUE) \
    VALUE(Meta)                       \
    VALUE(Static)                     \
    VALUE(Dynamic)
DEFINE_LISTED_ENUM(UnitTraitType, kUnitTraitTypeCount, UNIT_TRAIT_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

namespace UnitTraitTypeTable
{
constexpr UnitTraitType M = UnitTraitType::Meta;
constexpr UnitTraitType S = UnitTraitType::Static;
constexpr UnitTraitType D = UnitTraitType::Dynamic;

// Ten to a row, by trait value.
inline constexpr UnitTraitType kTraitTypes[kUnitTraitCount] = {
    S, S, S, S, S, S, S, S, S, S, // 0 Hero .. 9 CaptureTarget
    S, S, S, S, S, S, S, S, S, S, // 10 PickUpTarget .. 19 LargeMonster
    S, S, S, S, S, S, S, S, S, S, // 20 Critter .. 29 PlantBuffAltar
    M, S, D, S, M, S, D, S, S, S, // 30 AbilityTargetLocation .. 39 CanNeverBeDamagedOrAttacked
    M, M, M, M, M, M, S, S, S, S, // 40 CanAttack .. 49 CanPushAnyUnit
    S, S, S, S, M, S, M, D, S, M, // 50 CanPushAnyNonHero .. 59 CanOnlyCollideWithSkillShotsAndTerrain
    D, S, D, D, D, D, D, D, D, D, // 60 ...AndTerrainDynamic .. 69 Stealthed
    D, D, D, D, D, D, D, D, M, D, // 70 CannotBeStealthed .. 79 CannotBeStunnedDynamic
    S, M, D, S, M, D, S, M, D, S, // 80 CannotBeStunnedStatic .. 89 CannotBeSlowedStatic
    M, D, S, M, D, S, M, D, S, D, // 90 CannotBeDisplaced .. 99 CannotDetect
    D, M, D, S, D, D, D, S, S, D, // 100 CannotDie .. 109 AbilityImmune
    D, S, M, D, S, D, D, D, D, D, // 110 IgnoreNightDetectionRangeReduction .. 119 StaticFieldTarget
    D, D, D, S, D, D, D, D, S, D, // 120 Bleeding .. 129 PlayAddonAnimations
};

// Each meta trait's place among the meta traits in value order, by trait value (-1 for the other
// traits): a unit keeps its meta answers in one slot each.
constexpr std::array<int8_t, kUnitTraitCount> MakeMetaOrdinals()
{
    std::array<int8_t, kUnitTraitCount> ordinals{};
    int8_t next = 0;
    for (int32_t trait = 0; trait < kUnitTraitCount; ++trait)
        ordinals[static_cast<size_t>(trait)] = kTraitTypes[trait] == M ? next++ : -1;
    return ordinals;
}

constexpr int32_t CountMetaTraits()
{
    int32_t count = 0;
    for (UnitTraitType type : kTraitTypes)
        count += type == M ? 1 : 0;
    return count;
}

inline constexpr std::array<int8_t, kUnitTraitCount> kMetaOrdinals = MakeMetaOrdinals();
inline constexpr int32_t kMetaTraitCount = CountMetaTraits();
} // namespace UnitTraitTypeTable

// The fixed kind of each trait; a value outside the enumeration reports "false" and gives Invalid.
// Inline: every trait query of the tick starts here.
inline UnitTraitType GetType(UnitTrait trait)
{
    const int32_t index = static_cast<int32_t>(trait);
    if (!ASSERT_AS(index >= 0 && index < kUnitTraitCount, "false"))
        return UnitTraitType::Invalid;
    return UnitTraitTypeTable::kTraitTypes[index];
}
