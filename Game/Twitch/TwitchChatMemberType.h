// Who a member of the streaming-service chat is in the channel, in the order of the five name
// lists of the service's chatters reply.
#pragma once

#include "Core/Type/EnumNames.h"

#define TWITCH_CHAT_MEMBER_TYPE_VALUES(VALUE) \
    VALUE(Moderator)                          \
    VALUE(Staff)                              \
    VALUE(Admin)                              \
    VALUE(GlobalMod)                          \
    VALUE(Viewer)
DEFINE_LISTED_ENUM(TwitchChatMemberType, kTwitchChatMemberTypeCount, TWITCH_CHAT_MEMBER_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
