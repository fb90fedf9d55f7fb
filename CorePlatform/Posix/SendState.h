// Where the crash dialog stands in sending the crash bundle.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class SendState : int32_t
{
    Invalid = -1,
    None = 0,
    Packaging = 1,
    Sending = 2,
    Sent = 3,
    Failed = 4,
};
constexpr int32_t kSendStateCount = 5;
const EnumNames& GetEnumNames(SendState);
