// How heroes attack and what they are strong at.
#pragma once

#include "Core/Type/EnumNames.h"

enum class HeroAttackType : int32_t
{
    Invalid = -1,
    PhysicalMelee = 0,
    PhysicalRanged,
    MagicMelee,
    MagicRanged,
    HybridMelee,
    HybridRanged,
};
constexpr int32_t kHeroAttackTypeCount = 6;
const EnumNames& GetEnumNames(HeroAttackType);

enum class HeroAttackRangeType : int32_t
{
    Invalid = -1,
    Melee = 0,
    Ranged,
};
constexpr int32_t kHeroAttackRangeTypeCount = 2;
const EnumNames& GetEnumNames(HeroAttackRangeType);

enum class HeroAttackDamageType : int32_t
{
    Invalid = -1,
    Physical = 0,
    Magic,
    Hybrid,
};
constexpr int32_t kHeroAttackDamageTypeCount = 3;
const EnumNames& GetEnumNames(HeroAttackDamageType);

enum class HeroStrengthType : int32_t
{
    Invalid = -1,
    Durable = 0,
    Healer,
    Enhancer,
    Disruptor,
    Disabler,
    Initiator,
    Burst,
    Mobile,
};
constexpr int32_t kHeroStrengthTypeCount = 8;
const EnumNames& GetEnumNames(HeroStrengthType);
