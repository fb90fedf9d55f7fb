// What a queued event of a client connection tells its owner (stands in for
// IOCompletionPortClientEventType).
#pragma once

#include "Core/Type/EnumNames.h"

enum class AsioCompletionPortClientEventType : int32_t
{
    Invalid = -1,
    Connected = 0,
    ConnectFailed,
    Disconnected,
    Data,
};
constexpr int32_t kAsioCompletionPortClientEventTypeCount = 4;
const EnumNames& GetEnumNames(AsioCompletionPortClientEventType);
