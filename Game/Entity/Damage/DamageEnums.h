// Damage and healing: damage kinds, attack ranges, timing and sources, damage traits, responders,
// ability damage vamp and why a unit is healed.
#pragma once

#include "Core/Type/EnumNames.h"

enum class DamageType : int32_t
{
    Invalid = -1,
    Physical = 0,
    Magic,
    Pure,
    SelfInflicted,
};
constexpr int32_t kDamageTypeCount = 4;
const EnumNames& GetEnumNames(DamageType);

enum class AttackType : int32_t
{
    Invalid = -1,
    Melee = 0,
    Ranged,
};
constexpr int32_t kAttackTypeCount = 2;
const EnumNames& GetEnumNames(AttackType);

enum class DamageTimeType : int32_t
{
    Invalid = -1,
    Instant = 0,
    OverTime,
};
constexpr int32_t kDamageTimeTypeCount = 2;
const EnumNames& GetEnumNames(DamageTimeType);

enum class DamageSourceType : int32_t
{
    Invalid = -1,
    AttackAbility = 0,
    SpecialAbility,
    AttackProc,
    Item,
    NeutralBuff,
};
constexpr int32_t kDamageSourceTypeCount = 5;
const EnumNames& GetEnumNames(DamageSourceType);

enum class DamageTrait : int32_t
{
    Invalid = -1,
    SummonVsStructure = 0,
    TowerVsHero,
    WaveMinionVsHero,
};
constexpr int32_t kDamageTraitCount = 3;
const EnumNames& GetEnumNames(DamageTrait);

enum class DamageResponderType : int32_t
{
    Invalid = -1,
    None = 0,
    Humanoid,
    PlantCreature,
    Structure,
    Catapult,
};
constexpr int32_t kDamageResponderTypeCount = 5;
const EnumNames& GetEnumNames(DamageResponderType);

enum class AbilityDamageVampLevel : int32_t
{
    Invalid = -1,
    None = 0,
    Normal,
    Low,
};
constexpr int32_t kAbilityDamageVampLevelCount = 3;
const EnumNames& GetEnumNames(AbilityDamageVampLevel);

// -1 is named "Invalid" too.
enum class HealContext : int32_t
{
    Invalid = -1,
    DamageVamp = 0,
    WorldAction,
    PassiveRegeneration,
    LevelUp,
};
constexpr int32_t kHealContextCount = 4;
const EnumNames& GetEnumNames(HealContext);
