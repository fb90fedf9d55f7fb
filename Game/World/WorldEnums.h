// Choices of the world: pings, ground materials, polygon kinds, how a match ends, day and night, team sides and
// the kinds of world points.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list macro takes another macro, VALUE, and applies it to every name, so one list can serve
// for whatever is built from it. The order is the numbering: Alert is 0, Danger 2, HeroMissing 5.
// Inserting a name before Danger would move Danger to 3 and shift the rest, and the name table in
// WorldEnums.cpp, which goes by position, must follow. Inside a list, a // comment would swallow
// the lines joined to it by the backslashes.
#define WORLD_PING_TYPE_VALUES(VALUE) \
    VALUE(Alert)                      \
    VALUE(Retreat)                    \
    VALUE(Danger)                     \
    VALUE(OnMyWay)                    \
    VALUE(AssistMe)                   \
    VALUE(HeroMissing)
// Declares the enum and its count from the list above, here 6 for six names. A value added at the
// end also needs its name in WorldEnums.cpp and the static_assert there moved to the new last
// value. Numbers and names both matter elsewhere: WorldGameOver adds the number of its type to its
// checksum but archives the type by name, so renumbering changes the one and renaming the other.
DEFINE_LISTED_ENUM(WorldPingType, kWorldPingTypeCount, WORLD_PING_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define WORLD_GROUND_MATERIAL_TYPE_VALUES(VALUE) \
    VALUE(Dirt)                                  \
    VALUE(Forest)                                \
    VALUE(Grass)                                 \
    VALUE(Moss)                                  \
    VALUE(Mud)                                   \
    VALUE(NightGrass)                            \
    VALUE(Path)                                  \
    VALUE(ShallowWater)                          \
    VALUE(ShortGrass)                            \
    VALUE(Stone)                                 \
    VALUE(Water)                                 \
    VALUE(Wood)
DEFINE_LISTED_ENUM(WorldGroundMaterialType, kWorldGroundMaterialTypeCount, WORLD_GROUND_MATERIAL_TYPE_VALUES,
                   kEnumInvalidNamed, kEnumUnnamedIsEmpty)

// The kinds of placed polygons of a map; each kind keeps a list of its own.
#define WORLD_POLYGON_TYPE_VALUES(VALUE) \
    VALUE(NavMeshBlocker)                \
    VALUE(PermanentGrass)                \
    VALUE(NightGrass)                    \
    VALUE(GroundMaterial)
DEFINE_LISTED_ENUM(WorldPolygonType, kWorldPolygonTypeCount, WORLD_POLYGON_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define WORLD_GAME_OVER_TYPE_VALUES(VALUE) \
    VALUE(KeepKill)                        \
    VALUE(TowerKills)                      \
    VALUE(HeroKills)                       \
    VALUE(MinionKills)                     \
    VALUE(Surrender)                       \
    VALUE(LastHitChallengeComplete)
DEFINE_LISTED_ENUM(WorldGameOverType, kWorldGameOverTypeCount, WORLD_GAME_OVER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define WORLD_DAY_NIGHT_STATE_VALUES(VALUE) \
    VALUE(Day)                              \
    VALUE(Night)
DEFINE_LISTED_ENUM(WorldDayNightState, kWorldDayNightStateCount, WORLD_DAY_NIGHT_STATE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define WORLD_TEAM_TYPE_VALUES(VALUE) \
    VALUE(Friendly)                   \
    VALUE(Enemy)
DEFINE_LISTED_ENUM(WorldTeamType, kWorldTeamTypeCount, WORLD_TEAM_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WORLD_POINT_TYPE_VALUES(VALUE) \
    VALUE(Normal)                      \
    VALUE(StartLocation)               \
    VALUE(HeroSpawn)                   \
    VALUE(Anchor)
DEFINE_LISTED_ENUM(WorldPointType, kWorldPointTypeCount, WORLD_POINT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
