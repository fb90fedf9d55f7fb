// Where a frame stands in a stack walk: the first frame, one after it, or the end of the walk.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class CallstackEntryType : int32_t
{
    Invalid = -1,
    FirstEntry = 0,
    NextEntry = 1,
    LastEntry = 2,
};
constexpr int32_t kCallstackEntryTypeCount = 3;
const EnumNames& GetEnumNames(CallstackEntryType);
