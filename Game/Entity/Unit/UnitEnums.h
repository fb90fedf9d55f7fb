// Choices of unit definitions: team relations, health bars, footsteps, ratings and attributes,
// shaders, factions, search traits, death and its rewards, waves, creep camps and icons.
#pragma once

#include "Core/Type/EnumNames.h"

enum class UnitTeamType : int32_t
{
    Invalid = -1,
    Owned = 0,
    FriendlyPlayer,
    FriendlyNonPlayer,
    EnemyPlayer,
    EnemyNonPlayer,
    Neutral,
};
constexpr int32_t kUnitTeamTypeCount = 6;
const EnumNames& GetEnumNames(UnitTeamType);

enum class UnitHealthBarType : int32_t
{
    Invalid = -1,
    Structure = 0,
    MinionSmall,
    MinionMedium,
    MinionLarge,
    HeroPet,
};
constexpr int32_t kUnitHealthBarTypeCount = 5;
const EnumNames& GetEnumNames(UnitHealthBarType);

enum class UnitFootStepType : int32_t
{
    Invalid = -1,
    Walk = 0,
    Jog,
    Run,
    Scuff,
};
constexpr int32_t kUnitFootStepTypeCount = 4;
const EnumNames& GetEnumNames(UnitFootStepType);

enum class UnitAttributeRatingType : int32_t
{
    Invalid = -1,
    AttackPower = 0,
    SpecialPower,
    Defense,
    Difficulty,
};
constexpr int32_t kUnitAttributeRatingTypeCount = 4;
const EnumNames& GetEnumNames(UnitAttributeRatingType);

enum class UnitMeshShaderType : int32_t
{
    Invalid = -1,
    SI = 0,
    SSS,
    MatCap,
    Additive,
    RimLight,
    SurfaceBlend,
};
constexpr int32_t kUnitMeshShaderTypeCount = 6;
const EnumNames& GetEnumNames(UnitMeshShaderType);

enum class UnitFactionType : int32_t
{
    Invalid = -1,
    Imperial = 0,
    Dominion,
    Horen,
    Forest,
    Desert,
    Centaur,
    Underworld,
    Abomination,
    Shadow,
    GoldSquall,
    Fireboar,
};
constexpr int32_t kUnitFactionTypeCount = 11;
const EnumNames& GetEnumNames(UnitFactionType);

enum class UnitSearchTrait : int32_t
{
    Invalid = -1,
    Melee = 0,
    Ranged,
    Assassin,
    Bruiser,
    Carry,
    Jungler,
    Mage,
    Support,
    Tank,
    Burst,
    Sustained,
    Hybrid,
    Physical,
    Magic,
};
constexpr int32_t kUnitSearchTraitCount = 14;
const EnumNames& GetEnumNames(UnitSearchTrait);

enum class UnitPostDeathBehavior : int32_t
{
    Invalid = -1,
    ReleaseAfterTime = 0,
    RespawnExternally,
    NeverRelease,
};
constexpr int32_t kUnitPostDeathBehaviorCount = 3;
const EnumNames& GetEnumNames(UnitPostDeathBehavior);

enum class UnitDeathRewardRange : int32_t
{
    Invalid = -1,
    Local = 0,
    Global,
    Assist,
};
constexpr int32_t kUnitDeathRewardRangeCount = 3;
const EnumNames& GetEnumNames(UnitDeathRewardRange);

enum class UnitDeathRewardDistribution : int32_t
{
    Invalid = -1,
    SplitPerCandidate = 0,
    FullPerCandidate,
};
constexpr int32_t kUnitDeathRewardDistributionCount = 2;
const EnumNames& GetEnumNames(UnitDeathRewardDistribution);

// -1 is named "Invalid" too.
enum class UnitWaveMemberBehavior : int32_t
{
    Invalid = -1,
    RetreatWithoutMinions = 0,
    StayWithWaveMinionsInCombat,
};
constexpr int32_t kUnitWaveMemberBehaviorCount = 2;
const EnumNames& GetEnumNames(UnitWaveMemberBehavior);

enum class UnitCreepCampAggroCondition : int32_t
{
    Invalid = -1,
    OnDamageTaken = 0,
    OnNearbyOrDamagingTarget,
};
constexpr int32_t kUnitCreepCampAggroConditionCount = 2;
const EnumNames& GetEnumNames(UnitCreepCampAggroCondition);

enum class UnitIconType : int32_t
{
    Invalid = -1,
    PixelBox = 0,
    Portrait,
    DynamicPortrait,
};
constexpr int32_t kUnitIconTypeCount = 3;
const EnumNames& GetEnumNames(UnitIconType);

enum class UnitAttributeType : int32_t
{
    Invalid = -1,
    MaxHitPoints = 0,
    HitPointRestoreRate,
    PhysicalArmor,
    AttackPower,
    AttackCooldownRate,
    AttackAdditiveDamageVamp,
    AttackScalarDamageVamp,
    PhysicalAdditiveArmorPenetration,
    PhysicalScalarArmorPenetration,
    CriticalStrikeChance,
    CriticalStrikeDamage,
    CriticalDamageBlockedScalar,
    Tenacity,
    MaxManaPoints,
    ManaPointRestoreRate,
    MagicArmor,
    SpecialPower,
    AbilityCooldownRate,
    MagicDamageVamp,
    MagicAdditiveArmorPenetration,
    MagicScalarArmorPenetration,
    MaxLinearSpeed,
    PassiveGoldIncome,
    GoldEarnedFromBountyScalar,
    DerivedAttackRange,
    DerivedAttacksPerSecond,
};
constexpr int32_t kUnitAttributeTypeCount = 26;
const EnumNames& GetEnumNames(UnitAttributeType);
