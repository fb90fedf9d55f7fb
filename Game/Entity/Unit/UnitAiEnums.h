// Choices of the unit AI: the AI kind, auto-attack priorities and the roles and positions of
// computer heroes.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define UNIT_AI_TYPE_VALUES(VALUE) \
    VALUE(WaveMinion)              \
    VALUE(HeroMinion)              \
    VALUE(HeroFamiliar)            \
    VALUE(Tower)                   \
    VALUE(Creep)                   \
    VALUE(Hero)                    \
    VALUE(QuestCreep)
DEFINE_LISTED_ENUM(UnitAiType, kUnitAiTypeCount, UNIT_AI_TYPE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define AUTO_ATTACK_TARGET_TYPE_VALUES(VALUE) \
    VALUE(WaveMinion)                         \
    VALUE(WaveMinionSiege)                    \
    VALUE(HeroMinion)                         \
    VALUE(Tower)                              \
    VALUE(Creep)                              \
    VALUE(Hero)                               \
    VALUE(NonTowerStructure)                  \
    VALUE(Destructable)                       \
    VALUE(QuestCreep)
DEFINE_LISTED_ENUM(AutoAttackTargetType, kAutoAttackTargetTypeCount, AUTO_ATTACK_TARGET_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define AUTO_ATTACK_TARGETTER_TYPE_VALUES(VALUE) \
    VALUE(WaveMinion)                            \
    VALUE(WaveMinionSiege)                       \
    VALUE(HeroMinion)                            \
    VALUE(Tower)                                 \
    VALUE(Creep)                                 \
    VALUE(Hero)                                  \
    VALUE(QuestCreep)
DEFINE_LISTED_ENUM(AutoAttackTargetterType, kAutoAttackTargetterTypeCount, AUTO_ATTACK_TARGETTER_TYPE_VALUES,
                   kEnumInvalidNamed, kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define HERO_AI_ROLE_VALUES(VALUE) \
    VALUE(Carry)                   \
    VALUE(Support)
DEFINE_LISTED_ENUM(HeroAiRole, kHeroAiRoleCount, HERO_AI_ROLE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define HERO_AI_POSITION_VALUES(VALUE) \
    VALUE(Mid)                         \
    VALUE(Jungle)
DEFINE_LISTED_ENUM(HeroAiPosition, kHeroAiPositionCount, HERO_AI_POSITION_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

// What one unit's AI is doing now; -1 is named "Invalid" too.
#define UNIT_AI_STATE_VALUES(VALUE)         \
    VALUE(SelfOrder)                        \
    VALUE(AiBlocked)                        \
    VALUE(AttackingAutoAcquiredTarget)      \
    VALUE(AttackingAggroTarget)             \
    VALUE(UsingAbilityOnAutoAcquiredTarget) \
    VALUE(ReturningToCreepStartBasis)       \
    VALUE(HeroMinionAttackingTarget)        \
    VALUE(HeroMinionFollowingHero)          \
    VALUE(HeroMinionFollowingHeroInGrass)   \
    VALUE(Wait)                             \
    VALUE(RunningFromDamage)
DEFINE_LISTED_ENUM(UnitAiState, kUnitAiStateCount, UNIT_AI_STATE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)

// Which targets a unit may take by itself right now; -1 is named "Invalid" too.
#define AUTO_ATTACK_PERMISSION_VALUES(VALUE) \
    VALUE(None)                              \
    VALUE(Any)                               \
    VALUE(DestructablesOnly)                 \
    VALUE(CreepsOnly)
DEFINE_LISTED_ENUM(AutoAttackPermission, kAutoAttackPermissionCount, AUTO_ATTACK_PERMISSION_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)
