// What became of a chat line the HUD gave the world client to send: sent to the host, or why not
// (nothing to send or no match, the chat limiter's allowance spent, a line to all players while
// cross-team chat is off), so that the chat tells the player the reason.
#pragma once

#include "Core/Type/EnumNames.h"

#define WORLD_CLIENT_CHAT_SEND_RESULT_VALUES(VALUE) \
    VALUE(Sent)                                     \
    VALUE(Empty)                                    \
    VALUE(NotSetup)                                 \
    VALUE(BlockedByChatLimiter)                     \
    VALUE(BlockedByCrossTeamChatDisabled)
DEFINE_LISTED_ENUM(WorldClientChatSendResult, kWorldClientChatSendResultCount, WORLD_CLIENT_CHAT_SEND_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
