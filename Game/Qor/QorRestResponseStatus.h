// Where a REST response stands: emptied, waiting for its first transfer, or completed by one.
#pragma once

#include <cstdint>

enum class QorRestResponseStatus : int32_t
{
    Invalid = -1,
    Requested = 0,
    Finished = 1,
};
