// Choices of ability definitions: resources, contexts, levels, cooldowns, use and casting rules,
// order behaviours and range decals.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class AbilityResourceType : int32_t
{
    Invalid = -1,
    Mana = 0,
    Health,
    Rage,
    Energy,
};
constexpr int32_t kAbilityResourceTypeCount = 4;
const EnumNames& GetEnumNames(AbilityResourceType);

enum class AbilityContext : int32_t
{
    Invalid = -1,
    Attack = 0,
    Special,
    Emote,
    Item,
    Recall,
    Capture,
    Spawn,
    Quest,
    WorldScript,
};
constexpr int32_t kAbilityContextCount = 9;
const EnumNames& GetEnumNames(AbilityContext);

enum class AbilityLevelSource : int32_t
{
    Invalid = -1,
    FixedLevel0 = 0,
    Internal,
    OwnerExperienceLevel,
    OwnerExperienceLevelDiv3,
    PrimaryAbilityLevel,
    DefaultAbilitySetAbilityLevel,
    ParentItemLevel,
};
constexpr int32_t kAbilityLevelSourceCount = 7;
const EnumNames& GetEnumNames(AbilityLevelSource);

enum class AbilityCooldownRateScalarType : int32_t
{
    Invalid = -1,
    None = 0,
    Special,
    Attack,
};
constexpr int32_t kAbilityCooldownRateScalarTypeCount = 3;
const EnumNames& GetEnumNames(AbilityCooldownRateScalarType);

enum class AbilityPointTargetValidity : int32_t
{
    Invalid = -1,
    Always = 0,
    PointOnNavMesh,
    PointAndRadiusOnNavMesh,
};
constexpr int32_t kAbilityPointTargetValidityCount = 3;
const EnumNames& GetEnumNames(AbilityPointTargetValidity);

enum class AbilityDebugTimeScalar : int32_t
{
    Invalid = -1,
    None = 0,
    HeroAttack,
    HeroAbility,
};
constexpr int32_t kAbilityDebugTimeScalarCount = 3;
const EnumNames& GetEnumNames(AbilityDebugTimeScalar);

enum class AbilityCooldownResetType : int32_t
{
    Invalid = -1,
    OnStartUseAbility = 0,
    OnSpawnedBuffMadeDead,
};
constexpr int32_t kAbilityCooldownResetTypeCount = 2;
const EnumNames& GetEnumNames(AbilityCooldownResetType);

enum class AbilityStopUseType : int32_t
{
    Invalid = -1,
    OnStopTimeElapsed = 0,
    OnSpawnedBuffRemoved,
};
constexpr int32_t kAbilityStopUseTypeCount = 2;
const EnumNames& GetEnumNames(AbilityStopUseType);

enum class AbilityCanUseWhileMoving : int32_t
{
    Invalid = -1,
    Always = 0,
    Never,
    IfTargetIsSelf,
    IfTargetIsInCastingRange,
};
constexpr int32_t kAbilityCanUseWhileMovingCount = 4;
const EnumNames& GetEnumNames(AbilityCanUseWhileMoving);

enum class AbilityCanAnimateWhileMoving : int32_t
{
    Invalid = -1,
    Always = 0,
    Never,
    IfTargetIsSelf,
};
constexpr int32_t kAbilityCanAnimateWhileMovingCount = 3;
const EnumNames& GetEnumNames(AbilityCanAnimateWhileMoving);

enum class AbilityActionWhileAttacking : int32_t
{
    Invalid = -1,
    InterruptAttack = 0,
    UseDuringAttack,
};
constexpr int32_t kAbilityActionWhileAttackingCount = 2;
const EnumNames& GetEnumNames(AbilityActionWhileAttacking);

enum class AbilitySmartCastTarget : int32_t
{
    Invalid = -1,
    AttackTarget = 0,
    AttackTargetNotStructure,
    Self,
    Untargeted,
    NearbyFriendlyHero,
    NearbyValidTarget,
    SpawnPoint,
};
constexpr int32_t kAbilitySmartCastTargetCount = 7;
const EnumNames& GetEnumNames(AbilitySmartCastTarget);

enum class UseAbilityOrdersBehaviorType : int32_t
{
    Invalid = -1,
    Default = 0,
    EntityTargetted,
    PointTargetted,
    DisruptiveUntargetted,
    UndisruptiveUntargetted,
    ConeAttack,
    SkillShotAttack,
    SkillShotPull,
    DashLine,
    DashLineReverse,
    DashPointTargetted,
    DashEntityTargetted,
    Toggle,
    GlyphBlink,
    GlyphPortal,
};
constexpr int32_t kUseAbilityOrdersBehaviorTypeCount = 15;
const EnumNames& GetEnumNames(UseAbilityOrdersBehaviorType);

enum class AbilityUiDecal : int32_t
{
    Invalid = -1,
    None = 0,
    Range,
    RangeAndEntityRadius,
    RangeAndEntityFollowThroughLine,
    RangeAndPointRadius,
    RangeAndDoublePointRadius,
    RangeAndPerpendicularLine,
    SelfRadius,
    PointRadius,
    TargetedArc,
    FixedLengthTargetedLine,
    VariableLengthTargetedLine,
    TwoCurvedTargetedLines,
    YShapedTargetedLine,
};
constexpr int32_t kAbilityUiDecalCount = 14;
const EnumNames& GetEnumNames(AbilityUiDecal);

enum class AbilityCooldownReductionType : int32_t
{
    Invalid = -1,
    Set = 0,
    Reset,
    ReduceFixed,
    ReducePercentageOfRemaining,
    ReducePercentageOfTotal,
};
constexpr int32_t kAbilityCooldownReductionTypeCount = 5;
const EnumNames& GetEnumNames(AbilityCooldownReductionType);
