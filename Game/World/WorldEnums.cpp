/*
 * Gives the world's enums their text names. Each table lists the names by position, in the order
 * of the values, and repeats the two flags the enum is declared with. The static_assert above a
 * table ties the enum's last value to its count.
 */
#include "Game/World/WorldEnums.h"

// HeroMissing is 5 and the count is 6. A value appended after it makes the count 7 and stops the
// build here until this line is updated; a swap within the list is not caught.
static_assert(static_cast<int32_t>(WorldPingType::HeroMissing) + 1 == kWorldPingTypeCount);
DEFINE_ENUM_NAMES(WorldPingType, kWorldPingTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Alert", "Retreat",
                  "Danger", "OnMyWay", "AssistMe", "HeroMissing")

static_assert(static_cast<int32_t>(WorldGroundMaterialType::Wood) + 1 == kWorldGroundMaterialTypeCount);
DEFINE_ENUM_NAMES(WorldGroundMaterialType, kWorldGroundMaterialTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty,
                  "Dirt", "Forest", "Grass", "Moss", "Mud", "NightGrass", "Path", "ShallowWater", "ShortGrass", "Stone",
                  "Water", "Wood")

static_assert(static_cast<int32_t>(WorldGameOverType::LastHitChallengeComplete) + 1 == kWorldGameOverTypeCount);
DEFINE_ENUM_NAMES(WorldGameOverType, kWorldGameOverTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "KeepKill",
                  "TowerKills", "HeroKills", "MinionKills", "Surrender", "LastHitChallengeComplete")

static_assert(static_cast<int32_t>(WorldDayNightState::Night) + 1 == kWorldDayNightStateCount);
DEFINE_ENUM_NAMES(WorldDayNightState, kWorldDayNightStateCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Day",
                  "Night")

static_assert(static_cast<int32_t>(WorldTeamType::Enemy) + 1 == kWorldTeamTypeCount);
DEFINE_ENUM_NAMES(WorldTeamType, kWorldTeamTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Friendly", "Enemy")

static_assert(static_cast<int32_t>(WorldPointType::Anchor) + 1 == kWorldPointTypeCount);
DEFINE_ENUM_NAMES(WorldPointType, kWorldPointTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Normal",
                  "StartLocation", "HeroSpawn", "Anchor")
