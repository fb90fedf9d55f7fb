// What a queued event of a client connection tells its owner (stands in for
// IOCompletionPortClientEventType).
#pragma once

#include "Core/Type/EnumNames.h"

#define ASIO_COMPLETION_PORT_CLIENT_EVENT_TYPE_VALUES(VALUE) \
    VALUE(Connected)                                         \
    VALUE(ConnectFailed)                                     \
    VALUE(Disconnected)                                      \
    VALUE(Data)
DEFINE_LISTED_ENUM(AsioCompletionPortClientEventType, kAsioCompletionPortClientEventTypeCount,
                   ASIO_COMPLETION_PORT_CLIENT_EVENT_TYPE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsNull)
