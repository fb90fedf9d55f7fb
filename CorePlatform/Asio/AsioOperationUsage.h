// What an outstanding socket operation is (stands in for the overlapped
// record's usage of the Windows completion port).
#pragma once

#include "Core/Type/EnumNames.h"

enum class AsioOperationUsage : int32_t
{
    Invalid = -1,
    Receive = 0,
    Send,
};
constexpr int32_t kAsioOperationUsageCount = 2;
const EnumNames& GetEnumNames(AsioOperationUsage);
