// Who a chat message of a match is for: the sender's team or every player; -1 for none.
#pragma once

#include "Core/Type/EnumNames.h"

#define SEND_CHAT_DESTINATION_VALUES(VALUE) \
    VALUE(Team)                             \
    VALUE(All)
DEFINE_LISTED_ENUM(SendChatDestination, kSendChatDestinationCount, SEND_CHAT_DESTINATION_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
