// Target filters and constraints: the preset filters, ownerships, constraint kinds and how a
// comparison reads its operand.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list is a macro that applies the macro passed as VALUE to every entry, so the enumerators
// are written once and the definition macro decides what to make of them. The order gives the
// numeric values, which is why a new preset also needs its name at the same position in
// TargetEnums.cpp. If it goes last, the assertion there must name it instead of
// CustomTargetFilter3. A new standard preset also needs a case in TargetFilter::SetUpStandard,
// whose default branch asserts; the four custom entries have no case there, because their filters
// come from data.
#define TARGET_FILTER_TYPE_VALUES(VALUE)                       \
    VALUE(FriendlyHeroes)                                      \
    VALUE(FriendlyMinions)                                     \
    VALUE(FriendlyStructures)                                  \
    VALUE(FriendlyAbilityLocations)                            \
    VALUE(FriendlyHeroesMinions)                               \
    VALUE(FriendlyHeroesAllowDead)                             \
    VALUE(FriendlyMinionsAllowDead)                            \
    VALUE(FriendlyHeroesMinionsAllowDead)                      \
    VALUE(EnemyHeroes)                                         \
    VALUE(EnemyMinions)                                        \
    VALUE(EnemyStructures)                                     \
    VALUE(EnemyHeroesMinions)                                  \
    VALUE(EnemyHeroesMinionsStructures)                        \
    VALUE(EnemyHeroesSkillShotTargets)                         \
    VALUE(EnemyHeroesMinionsSkillShotTargets)                  \
    VALUE(EnemyDamagableHeroesMinionsStructuresWards)          \
    VALUE(EnemyDamagableHeroesMinionsStructures)               \
    VALUE(EnemyDamagableHeroesMinionsStructuresIgnoreCritters) \
    VALUE(EnemyHeroesAllowDead)                                \
    VALUE(EnemyMinionsAllowDead)                               \
    VALUE(EnemyHeroesMinionsAllowDead)                         \
    VALUE(EnemyHeroesMinionsStructuresAllowDead)               \
    VALUE(EnemyHeroesMinionsStructuresWardsAllowDead)          \
    VALUE(NeutralMinions)                                      \
    VALUE(NeutralMinionsAllowDead)                             \
    VALUE(CustomTargetFilter0)                                 \
    VALUE(CustomTargetFilter1)                                 \
    VALUE(CustomTargetFilter2)                                 \
    VALUE(CustomTargetFilter3)
// The three lists below are defined in the same way. Invalid stands in none of the lists, yet the
// queries use TargetFilterOwnership::Invalid, so it comes from the definition macro and must not
// be added as an entry. The last two arguments appear again in the matching DEFINE_ENUM_NAMES in
// TargetEnums.cpp and should be changed in both places together. A new ownership also needs a case
// in TargetConstraintSatisfiedQuery::PassesOwnership, where an unhandled side asserts and counts
// as not passed. The ownership entries overlap: a targetter's own unit is both Player and
// Friendly, but not Allied.
DEFINE_LISTED_ENUM(TargetFilterType, kTargetFilterTypeCount, TARGET_FILTER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define TARGET_FILTER_OWNERSHIP_VALUES(VALUE) \
    VALUE(Player)                             \
    VALUE(Allied)                             \
    VALUE(Friendly)                           \
    VALUE(Enemy)
DEFINE_LISTED_ENUM(TargetFilterOwnership, kTargetFilterOwnershipCount, TARGET_FILTER_OWNERSHIP_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define TARGET_CONSTRAINT_TYPE_VALUES(VALUE) \
    VALUE(HasUnitAbilityWithContext)         \
    VALUE(HasTraits)                         \
    VALUE(HasAtLeastOneTrait)                \
    VALUE(DoesNotHaveTraits)                 \
    VALUE(HitPointsComparison)               \
    VALUE(AbilityResourcePointsComparison)   \
    VALUE(IsDead)                            \
    VALUE(NotDead)                           \
    VALUE(NotSelf)                           \
    VALUE(HasBuff)                           \
    VALUE(DoesNotHaveBuff)                   \
    VALUE(HasBuffWithTraits)                 \
    VALUE(HasEventPhysics)                   \
    VALUE(HasNoCreepCamp)                    \
    VALUE(HasEverSpawnedCreepCamp)           \
    VALUE(HasNoOrders)                       \
    VALUE(HasNoTeam)                         \
    VALUE(IsUsingAbilitySetWithIndex)        \
    VALUE(HasSkinWithGroupName)              \
    VALUE(HasSkinWithIndex)                  \
    VALUE(IsDetected)                        \
    VALUE(IsNotDetected)                     \
    VALUE(IsInGrass)                         \
    VALUE(IsPet)                             \
    VALUE(IsPlayerOwned)                     \
    VALUE(NotPlayerOwned)                    \
    VALUE(IsWaveUnit)                        \
    VALUE(IsValidCaptureTarget)              \
    VALUE(PlayerOwnerAvatarIsHero)           \
    VALUE(TargeterIsFacingUnit)              \
    VALUE(HasEntityDefId)
DEFINE_LISTED_ENUM(TargetConstraintType, kTargetConstraintTypeCount, TARGET_CONSTRAINT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define COMPARISON_OPERAND_TYPE_VALUES(VALUE) \
    VALUE(Amount)                             \
    VALUE(Percent)
DEFINE_LISTED_ENUM(ComparisonOperandType, kComparisonOperandTypeCount, COMPARISON_OPERAND_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
