// The HTTP method of a REST request.
#pragma once

#include <cstdint>

enum class RestMethod : int32_t
{
    Invalid = -1,
    Get = 0,
    Post = 1,
};
