#include "Game/Entity/Ability/AbilityEnums.h"

static_assert(static_cast<int32_t>(AbilityResourceType::Energy) + 1 == kAbilityResourceTypeCount);
DEFINE_ENUM_NAMES(AbilityResourceType, kAbilityResourceTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Mana",
                  "Health", "Rage", "Energy")

static_assert(static_cast<int32_t>(AbilityContext::WorldScript) + 1 == kAbilityContextCount);
DEFINE_ENUM_NAMES(AbilityContext, kAbilityContextCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Attack", "Special",
                  "Emote", "Item", "Recall", "Capture", "Spawn", "Quest", "WorldScript")

static_assert(static_cast<int32_t>(AbilityLevelSource::ParentItemLevel) + 1 == kAbilityLevelSourceCount);
DEFINE_ENUM_NAMES(AbilityLevelSource, kAbilityLevelSourceCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "FixedLevel0",
                  "Internal", "OwnerExperienceLevel", "OwnerExperienceLevelDiv3", "PrimaryAbilityLevel",
                  "DefaultAbilitySetAbilityLevel", "ParentItemLevel")

static_assert(static_cast<int32_t>(AbilityCooldownRateScalarType::Attack) + 1 == kAbilityCooldownRateScalarTypeCount);
DEFINE_ENUM_NAMES(AbilityCooldownRateScalarType, kAbilityCooldownRateScalarTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "None", "Special", "Attack")

static_assert(static_cast<int32_t>(AbilityPointTargetValidity::PointAndRadiusOnNavMesh) + 1 ==
              kAbilityPointTargetValidityCount);
DEFINE_ENUM_NAMES(AbilityPointTargetValidity, kAbilityPointTargetValidityCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Always", "PointOnNavMesh", "PointAndRadiusOnNavMesh")

static_assert(static_cast<int32_t>(AbilityDebugTimeScalar::HeroAbility) + 1 == kAbilityDebugTimeScalarCount);
DEFINE_ENUM_NAMES(AbilityDebugTimeScalar, kAbilityDebugTimeScalarCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "None", "HeroAttack", "HeroAbility")

static_assert(static_cast<int32_t>(AbilityCooldownResetType::OnSpawnedBuffMadeDead) + 1 ==
              kAbilityCooldownResetTypeCount);
DEFINE_ENUM_NAMES(AbilityCooldownResetType, kAbilityCooldownResetTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "OnStartUseAbility", "OnSpawnedBuffMadeDead")

static_assert(static_cast<int32_t>(AbilityStopUseType::OnSpawnedBuffRemoved) + 1 == kAbilityStopUseTypeCount);
DEFINE_ENUM_NAMES(AbilityStopUseType, kAbilityStopUseTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "OnStopTimeElapsed", "OnSpawnedBuffRemoved")

static_assert(static_cast<int32_t>(AbilityCanUseWhileMoving::IfTargetIsInCastingRange) + 1 ==
              kAbilityCanUseWhileMovingCount);
DEFINE_ENUM_NAMES(AbilityCanUseWhileMoving, kAbilityCanUseWhileMovingCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Always", "Never", "IfTargetIsSelf", "IfTargetIsInCastingRange")

static_assert(static_cast<int32_t>(AbilityCanAnimateWhileMoving::IfTargetIsSelf) + 1 ==
              kAbilityCanAnimateWhileMovingCount);
DEFINE_ENUM_NAMES(AbilityCanAnimateWhileMoving, kAbilityCanAnimateWhileMovingCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Always", "Never", "IfTargetIsSelf")

static_assert(static_cast<int32_t>(AbilityActionWhileAttacking::UseDuringAttack) + 1 ==
              kAbilityActionWhileAttackingCount);
DEFINE_ENUM_NAMES(AbilityActionWhileAttacking, kAbilityActionWhileAttackingCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "InterruptAttack", "UseDuringAttack")

static_assert(static_cast<int32_t>(AbilitySmartCastTarget::SpawnPoint) + 1 == kAbilitySmartCastTargetCount);
DEFINE_ENUM_NAMES(AbilitySmartCastTarget, kAbilitySmartCastTargetCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "AttackTarget", "AttackTargetNotStructure", "Self", "Untargeted", "NearbyFriendlyHero",
                  "NearbyValidTarget", "SpawnPoint")

static_assert(static_cast<int32_t>(UseAbilityOrdersBehaviorType::GlyphPortal) + 1 ==
              kUseAbilityOrdersBehaviorTypeCount);
DEFINE_ENUM_NAMES(UseAbilityOrdersBehaviorType, kUseAbilityOrdersBehaviorTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Default", "EntityTargetted", "PointTargetted", "DisruptiveUntargetted",
                  "UndisruptiveUntargetted", "ConeAttack", "SkillShotAttack", "SkillShotPull", "DashLine",
                  "DashLineReverse", "DashPointTargetted", "DashEntityTargetted", "Toggle", "GlyphBlink", "GlyphPortal")

static_assert(static_cast<int32_t>(AbilityUiDecal::YShapedTargetedLine) + 1 == kAbilityUiDecalCount);
DEFINE_ENUM_NAMES(AbilityUiDecal, kAbilityUiDecalCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None", "Range",
                  "RangeAndEntityRadius", "RangeAndEntityFollowThroughLine", "RangeAndPointRadius",
                  "RangeAndDoublePointRadius", "RangeAndPerpendicularLine", "SelfRadius", "PointRadius", "TargetedArc",
                  "FixedLengthTargetedLine", "VariableLengthTargetedLine", "TwoCurvedTargetedLines",
                  "YShapedTargetedLine")

static_assert(static_cast<int32_t>(AbilityCooldownReductionType::ReducePercentageOfTotal) + 1 ==
              kAbilityCooldownReductionTypeCount);
DEFINE_ENUM_NAMES(AbilityCooldownReductionType, kAbilityCooldownReductionTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Set", "Reset", "ReduceFixed", "ReducePercentageOfRemaining",
                  "ReducePercentageOfTotal")
