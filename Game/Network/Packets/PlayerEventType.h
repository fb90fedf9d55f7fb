// What the host tells the clients about a player: joined, rejoined, disconnected, or warned for
// being away from the controls.
#pragma once

#include "Core/Type/EnumNames.h"

#define PLAYER_EVENT_TYPE_VALUES(VALUE) \
    VALUE(Joined)                       \
    VALUE(Rejoined)                     \
    VALUE(Disconnected)                 \
    VALUE(WarnAfk)
DEFINE_LISTED_ENUM(PlayerEventType, kPlayerEventTypeCount, PLAYER_EVENT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
