// The effect hooks a unit keeps for what it shows by itself, in the order the unit's effects keep
// them: the eight statuses its traits and attributes drive, a tower's aim at it, and the effect a
// map gives a placed unit.
#pragma once

#include "Core/Type/EnumNames.h"

#define UNIT_STATUS_EFFECT_TYPE_VALUES(VALUE) \
    VALUE(Stunned)                            \
    VALUE(Silenced)                           \
    VALUE(Rooted)                             \
    VALUE(Feared)                             \
    VALUE(MovementHaste)                      \
    VALUE(MovementSlow)                       \
    VALUE(HealingReceivedReduction)           \
    VALUE(BeingRevealed)                      \
    VALUE(TowerAttackTarget)                  \
    VALUE(MetaEffect)
DEFINE_LISTED_ENUM(UnitStatusEffectType, kUnitStatusEffectTypeCount, UNIT_STATUS_EFFECT_TYPE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)
