// Choices of the unit AI: the AI kind, auto-attack priorities and the roles and positions of
// computer heroes.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class UnitAiType : int32_t
{
    Invalid = -1,
    WaveMinion = 0,
    HeroMinion,
    HeroFamiliar,
    Tower,
    Creep,
    Hero,
    QuestCreep,
};
constexpr int32_t kUnitAiTypeCount = 7;
const EnumNames& GetEnumNames(UnitAiType);

// -1 is named "Invalid" too.
enum class AutoAttackTargetType : int32_t
{
    Invalid = -1,
    WaveMinion = 0,
    WaveMinionSiege,
    HeroMinion,
    Tower,
    Creep,
    Hero,
    NonTowerStructure,
    Destructable,
    QuestCreep,
};
constexpr int32_t kAutoAttackTargetTypeCount = 9;
const EnumNames& GetEnumNames(AutoAttackTargetType);

// -1 is named "Invalid" too.
enum class AutoAttackTargetterType : int32_t
{
    Invalid = -1,
    WaveMinion = 0,
    WaveMinionSiege,
    HeroMinion,
    Tower,
    Creep,
    Hero,
    QuestCreep,
};
constexpr int32_t kAutoAttackTargetterTypeCount = 7;
const EnumNames& GetEnumNames(AutoAttackTargetterType);

// -1 is named "Invalid" too.
enum class HeroAiRole : int32_t
{
    Invalid = -1,
    Carry = 0,
    Support,
};
constexpr int32_t kHeroAiRoleCount = 2;
const EnumNames& GetEnumNames(HeroAiRole);

// -1 is named "Invalid" too.
enum class HeroAiPosition : int32_t
{
    Invalid = -1,
    Mid = 0,
    Jungle,
};
constexpr int32_t kHeroAiPositionCount = 2;
const EnumNames& GetEnumNames(HeroAiPosition);
