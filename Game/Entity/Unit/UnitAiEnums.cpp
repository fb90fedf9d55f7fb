/*
 * Supplies the name strings of the AI enumerations, each list in the order of its values in the
 * header. A check before each list ties the last value to the count, so appending a value stops
 * the build here until this file is looked at again.
 */
#include "Game/Entity/Unit/UnitAiEnums.h"

// QuestCreep is the seventh value, so 6 + 1 gives 7. A value inserted before it keeps this true,
// so its string must be placed by hand.
static_assert(static_cast<int32_t>(UnitAiType::QuestCreep) + 1 == kUnitAiTypeCount);
DEFINE_ENUM_NAMES(UnitAiType, kUnitAiTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "WaveMinion", "HeroMinion",
                  "HeroFamiliar", "Tower", "Creep", "Hero", "QuestCreep")

static_assert(static_cast<int32_t>(AutoAttackTargetType::QuestCreep) + 1 == kAutoAttackTargetTypeCount);
DEFINE_ENUM_NAMES(AutoAttackTargetType, kAutoAttackTargetTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "WaveMinion", "WaveMinionSiege", "HeroMinion", "Tower", "Creep", "Hero", "NonTowerStructure",
                  "Destructable", "QuestCreep")

static_assert(static_cast<int32_t>(AutoAttackTargetterType::QuestCreep) + 1 == kAutoAttackTargetterTypeCount);
DEFINE_ENUM_NAMES(AutoAttackTargetterType, kAutoAttackTargetterTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "WaveMinion", "WaveMinionSiege", "HeroMinion", "Tower", "Creep", "Hero", "QuestCreep")

static_assert(static_cast<int32_t>(HeroAiRole::Support) + 1 == kHeroAiRoleCount);
DEFINE_ENUM_NAMES(HeroAiRole, kHeroAiRoleCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Carry", "Support")

static_assert(static_cast<int32_t>(HeroAiPosition::Jungle) + 1 == kHeroAiPositionCount);
DEFINE_ENUM_NAMES(HeroAiPosition, kHeroAiPositionCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Mid", "Jungle")
