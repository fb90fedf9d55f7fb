// The states of a unit's animator and how it looks at its target.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define UNIT_ANIMATOR_STATE_VALUES(VALUE) \
    VALUE(Ability)                        \
    VALUE(Jump)                           \
    VALUE(Levitate)                       \
    VALUE(FreeFall)                       \
    VALUE(Flail)                          \
    VALUE(Knockback)                      \
    VALUE(Idle)                           \
    VALUE(AlternateIdle)                  \
    VALUE(Fidget)                         \
    VALUE(Move)                           \
    VALUE(AlternateMove)                  \
    VALUE(Death)                          \
    VALUE(Stumble)                        \
    VALUE(Stun)                           \
    VALUE(Spawn)                          \
    VALUE(GateOpen)                       \
    VALUE(GateClose)                      \
    VALUE(Pull)                           \
    VALUE(CustomEventPhysics0)            \
    VALUE(Look)                           \
    VALUE(Blink)                          \
    VALUE(Capture)                        \
    VALUE(CustomBuff)
// The list above fixes each state's number by its position: Ability is 0 and CustomBuff, the 23rd
// entry, is 22, which makes the count 23. A new state therefore also needs its name at the same
// position in UnitAnimatorEnums.cpp. One added after CustomBuff must take its place in the
// static_assert there too, which compares the last state plus one with the count. Inserting a
// state in the middle renumbers those after it.
DEFINE_LISTED_ENUM(UnitAnimatorState, kUnitAnimatorStateCount, UNIT_ANIMATOR_STATE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

#define UNIT_ANIMATOR_LOOK_TYPE_VALUES(VALUE) \
    VALUE(AngleToTarget)                      \
    VALUE(DistanceToAttackTarget)
DEFINE_LISTED_ENUM(UnitAnimatorLookType, kUnitAnimatorLookTypeCount, UNIT_ANIMATOR_LOOK_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
