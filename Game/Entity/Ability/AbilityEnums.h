// Choices of ability definitions: resources, contexts, levels, cooldowns, use and casting rules,
// order behaviours and range decals.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define ABILITY_RESOURCE_TYPE_VALUES(VALUE) \
    VALUE(Mana)                             \
    VALUE(Health)                           \
    VALUE(Rage)                             \
    VALUE(Energy)
// The entry list above feeds the enum, so an entry is added or removed there and not here. This
// enum passes kEnumInvalidNamed where the others in this header pass kEnumInvalidUnnamed. A new
// resource also needs a case in ShouldShowBar, or it ends in the assert and shows no bar.
// AbilityResourceCheck::GetChecksum adds the number of the enum value to its sum, so moving an
// entry in the list changes those checksums. CanAfford treats every entry but Health alike, so a
// new one may be spent down to exactly zero.
DEFINE_LISTED_ENUM(AbilityResourceType, kAbilityResourceTypeCount, ABILITY_RESOURCE_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

#define ABILITY_CONTEXT_VALUES(VALUE) \
    VALUE(Attack)                     \
    VALUE(Special)                    \
    VALUE(Emote)                      \
    VALUE(Item)                       \
    VALUE(Recall)                     \
    VALUE(Capture)                    \
    VALUE(Spawn)                      \
    VALUE(Quest)                      \
    VALUE(WorldScript)
DEFINE_LISTED_ENUM(AbilityContext, kAbilityContextCount, ABILITY_CONTEXT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ABILITY_LEVEL_SOURCE_VALUES(VALUE) \
    VALUE(FixedLevel0)                     \
    VALUE(Internal)                        \
    VALUE(OwnerExperienceLevel)            \
    VALUE(OwnerExperienceLevelDiv3)        \
    VALUE(PrimaryAbilityLevel)             \
    VALUE(DefaultAbilitySetAbilityLevel)   \
    VALUE(ParentItemLevel)
DEFINE_LISTED_ENUM(AbilityLevelSource, kAbilityLevelSourceCount, ABILITY_LEVEL_SOURCE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ABILITY_COOLDOWN_RATE_SCALAR_TYPE_VALUES(VALUE) \
    VALUE(None)                                         \
    VALUE(Special)                                      \
    VALUE(Attack)
DEFINE_LISTED_ENUM(AbilityCooldownRateScalarType, kAbilityCooldownRateScalarTypeCount,
                   ABILITY_COOLDOWN_RATE_SCALAR_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_POINT_TARGET_VALIDITY_VALUES(VALUE) \
    VALUE(Always)                                   \
    VALUE(PointOnNavMesh)                           \
    VALUE(PointAndRadiusOnNavMesh)
DEFINE_LISTED_ENUM(AbilityPointTargetValidity, kAbilityPointTargetValidityCount, ABILITY_POINT_TARGET_VALIDITY_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_DEBUG_TIME_SCALAR_VALUES(VALUE) \
    VALUE(None)                                 \
    VALUE(HeroAttack)                           \
    VALUE(HeroAbility)
DEFINE_LISTED_ENUM(AbilityDebugTimeScalar, kAbilityDebugTimeScalarCount, ABILITY_DEBUG_TIME_SCALAR_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_COOLDOWN_RESET_TYPE_VALUES(VALUE) \
    VALUE(OnStartUseAbility)                      \
    VALUE(OnSpawnedBuffMadeDead)
DEFINE_LISTED_ENUM(AbilityCooldownResetType, kAbilityCooldownResetTypeCount, ABILITY_COOLDOWN_RESET_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_STOP_USE_TYPE_VALUES(VALUE) \
    VALUE(OnStopTimeElapsed)                \
    VALUE(OnSpawnedBuffRemoved)
DEFINE_LISTED_ENUM(AbilityStopUseType, kAbilityStopUseTypeCount, ABILITY_STOP_USE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ABILITY_CAN_USE_WHILE_MOVING_VALUES(VALUE) \
    VALUE(Always)                                  \
    VALUE(Never)                                   \
    VALUE(IfTargetIsSelf)                          \
    VALUE(IfTargetIsInCastingRange)
DEFINE_LISTED_ENUM(AbilityCanUseWhileMoving, kAbilityCanUseWhileMovingCount, ABILITY_CAN_USE_WHILE_MOVING_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_CAN_ANIMATE_WHILE_MOVING_VALUES(VALUE) \
    VALUE(Always)                                      \
    VALUE(Never)                                       \
    VALUE(IfTargetIsSelf)
DEFINE_LISTED_ENUM(AbilityCanAnimateWhileMoving, kAbilityCanAnimateWhileMovingCount,
                   ABILITY_CAN_ANIMATE_WHILE_MOVING_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_ACTION_WHILE_ATTACKING_VALUES(VALUE) \
    VALUE(InterruptAttack)                           \
    VALUE(UseDuringAttack)
DEFINE_LISTED_ENUM(AbilityActionWhileAttacking, kAbilityActionWhileAttackingCount,
                   ABILITY_ACTION_WHILE_ATTACKING_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_SMART_CAST_TARGET_VALUES(VALUE) \
    VALUE(AttackTarget)                         \
    VALUE(AttackTargetNotStructure)             \
    VALUE(Self)                                 \
    VALUE(Untargeted)                           \
    VALUE(NearbyFriendlyHero)                   \
    VALUE(NearbyValidTarget)                    \
    VALUE(SpawnPoint)
DEFINE_LISTED_ENUM(AbilitySmartCastTarget, kAbilitySmartCastTargetCount, ABILITY_SMART_CAST_TARGET_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define USE_ABILITY_ORDERS_BEHAVIOR_TYPE_VALUES(VALUE) \
    VALUE(Default)                                     \
    VALUE(EntityTargetted)                             \
    VALUE(PointTargetted)                              \
    VALUE(DisruptiveUntargetted)                       \
    VALUE(UndisruptiveUntargetted)                     \
    VALUE(ConeAttack)                                  \
    VALUE(SkillShotAttack)                             \
    VALUE(SkillShotPull)                               \
    VALUE(DashLine)                                    \
    VALUE(DashLineReverse)                             \
    VALUE(DashPointTargetted)                          \
    VALUE(DashEntityTargetted)                         \
    VALUE(Toggle)                                      \
    VALUE(GlyphBlink)                                  \
    VALUE(GlyphPortal)
DEFINE_LISTED_ENUM(UseAbilityOrdersBehaviorType, kUseAbilityOrdersBehaviorTypeCount,
                   USE_ABILITY_ORDERS_BEHAVIOR_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ABILITY_UI_DECAL_VALUES(VALUE)     \
    VALUE(None)                            \
    VALUE(Range)                           \
    VALUE(RangeAndEntityRadius)            \
    VALUE(RangeAndEntityFollowThroughLine) \
    VALUE(RangeAndPointRadius)             \
    VALUE(RangeAndDoublePointRadius)       \
    VALUE(RangeAndPerpendicularLine)       \
    VALUE(SelfRadius)                      \
    VALUE(PointRadius)                     \
    VALUE(TargetedArc)                     \
    VALUE(FixedLengthTargetedLine)         \
    VALUE(VariableLengthTargetedLine)      \
    VALUE(TwoCurvedTargetedLines)          \
    VALUE(YShapedTargetedLine)
DEFINE_LISTED_ENUM(AbilityUiDecal, kAbilityUiDecalCount, ABILITY_UI_DECAL_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ABILITY_COOLDOWN_REDUCTION_TYPE_VALUES(VALUE) \
    VALUE(Set)                                        \
    VALUE(Reset)                                      \
    VALUE(ReduceFixed)                                \
    VALUE(ReducePercentageOfRemaining)                \
    VALUE(ReducePercentageOfTotal)
DEFINE_LISTED_ENUM(AbilityCooldownReductionType, kAbilityCooldownReductionTypeCount,
                   ABILITY_COOLDOWN_REDUCTION_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The contexts that a unit's ability sets hold: Attack, Special and Emote.
bool IsInAbilitySet(AbilityContext context);
// Whether the interface shows a bar of the resource: not for Health; a value outside the list is
// reported and shows none.
bool ShouldShowBar(AbilityResourceType resourceType);
