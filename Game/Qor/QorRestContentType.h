// What a REST transfer brings: a JSON body kept in memory, or a file written to disk.
#pragma once

#include <cstdint>

enum class QorRestContentType : int32_t
{
    Invalid = -1,
    Json = 0,
    File = 1,
};
