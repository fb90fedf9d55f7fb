// What a mission asks of one recruited hero; the hero bot runs one mission object per kind.
#pragma once

#include "Core/Type/EnumNames.h"

#define MISSION_OBJECTIVE_TYPE_VALUES(VALUE) \
    VALUE(AttackUnit)                        \
    VALUE(MoveToUnit)                        \
    VALUE(MoveToPosition)                    \
    VALUE(PickUpUnit)                        \
    VALUE(Capture)                           \
    VALUE(Lane)
DEFINE_LISTED_ENUM(MissionObjectiveType, kMissionObjectiveTypeCount, MISSION_OBJECTIVE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
