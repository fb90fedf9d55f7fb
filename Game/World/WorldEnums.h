// Choices of the world: pings, ground materials, how a match ends, day and night, team sides and
// the kinds of world points.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldPingType : int32_t
{
    Invalid = -1,
    Alert = 0,
    Retreat,
    Danger,
    OnMyWay,
    AssistMe,
    HeroMissing,
};
constexpr int32_t kWorldPingTypeCount = 6;
const EnumNames& GetEnumNames(WorldPingType);

// -1 is named "Invalid" too.
enum class WorldGroundMaterialType : int32_t
{
    Invalid = -1,
    Dirt = 0,
    Forest,
    Grass,
    Moss,
    Mud,
    NightGrass,
    Path,
    ShallowWater,
    ShortGrass,
    Stone,
    Water,
    Wood,
};
constexpr int32_t kWorldGroundMaterialTypeCount = 12;
const EnumNames& GetEnumNames(WorldGroundMaterialType);

enum class WorldGameOverType : int32_t
{
    Invalid = -1,
    KeepKill = 0,
    TowerKills,
    HeroKills,
    MinionKills,
    Surrender,
    LastHitChallengeComplete,
};
constexpr int32_t kWorldGameOverTypeCount = 6;
const EnumNames& GetEnumNames(WorldGameOverType);

enum class WorldDayNightState : int32_t
{
    Invalid = -1,
    Day = 0,
    Night,
};
constexpr int32_t kWorldDayNightStateCount = 2;
const EnumNames& GetEnumNames(WorldDayNightState);

enum class WorldTeamType : int32_t
{
    Invalid = -1,
    Friendly = 0,
    Enemy,
};
constexpr int32_t kWorldTeamTypeCount = 2;
const EnumNames& GetEnumNames(WorldTeamType);

enum class WorldPointType : int32_t
{
    Invalid = -1,
    Normal = 0,
    StartLocation,
    HeroSpawn,
    Anchor,
};
constexpr int32_t kWorldPointTypeCount = 4;
const EnumNames& GetEnumNames(WorldPointType);
