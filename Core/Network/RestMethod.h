// The HTTP method of a REST request.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class RestMethod : int32_t
{
    Invalid = -1,
    Get = 0,
    Post = 1,
};
constexpr int32_t kRestMethodCount = 2;
const EnumNames& GetEnumNames(RestMethod);
