// What a computer player is doing at the moment, which decides the auto-cast rules it applies.
#pragma once

#include "Core/Type/EnumNames.h"

#define AUTO_CAST_STANCE_VALUES(VALUE) \
    VALUE(None)                        \
    VALUE(KillHero)                    \
    VALUE(FarmLane)                    \
    VALUE(FallBackLane)                \
    VALUE(PushLane)                    \
    VALUE(Jungle)                      \
    VALUE(Retreat)                     \
    VALUE(KillQuestMinions)
DEFINE_LISTED_ENUM(AutoCastStance, kAutoCastStanceCount, AUTO_CAST_STANCE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsNull)
