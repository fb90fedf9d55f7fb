// What a chat key asked for when it opened the chat: team or all chat (both the General channel),
// the streaming channel, Steam friend chat or the combat log.
#pragma once

#include "Core/Type/EnumNames.h"

#define HUD_CHAT_ACTIVATE_TYPE_VALUES(VALUE) \
    VALUE(SendToTeam)                        \
    VALUE(SendToAll)                         \
    VALUE(SendToTwitch)                      \
    VALUE(SendToSteam)                       \
    VALUE(CombatLog)
DEFINE_LISTED_ENUM(HudChatActivateType, kHudChatActivateTypeCount, HUD_CHAT_ACTIVATE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
