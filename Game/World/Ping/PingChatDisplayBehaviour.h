// When a ping is also announced in the chat.
#pragma once

#include "Core/Type/EnumNames.h"

// Lists the chat display behaviours the enum is made from. The names in
// PingChatDisplayBehaviour.cpp follow this order, and a new value also needs a row in GetAllows,
// which otherwise asserts on it.
#define PING_CHAT_DISPLAY_BEHAVIOUR_VALUES(VALUE) \
    VALUE(Always)                                 \
    VALUE(UnitsOnly)                              \
    VALUE(FriendlyUnitsOnly)                      \
    VALUE(EnemyUnitsOnly)                         \
    VALUE(ExcludeFriendlyUnits)                   \
    VALUE(ExcludeEnemyUnits)                      \
    VALUE(PositionOnly)
DEFINE_LISTED_ENUM(PingChatDisplayBehaviour, kPingChatDisplayBehaviourCount, PING_CHAT_DISPLAY_BEHAVIOUR_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
