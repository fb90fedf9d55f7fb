// The kinds of alerts the client world raises.
#pragma once

#include "Core/Type/EnumNames.h"

// The order matters: the values index the alert constants and the throttle times, and the name
// strings in the source file follow it.
#define WORLD_CLIENT_ALERT_TYPE_VALUES(VALUE) \
    VALUE(TeamStructureUnderAttack)           \
    VALUE(TeamPointBeingCaptured)             \
    VALUE(QuestObjectiveUnit)                 \
    VALUE(QuestObjectivePosition)
DEFINE_LISTED_ENUM(WorldClientAlertType, kWorldClientAlertTypeCount, WORLD_CLIENT_ALERT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
