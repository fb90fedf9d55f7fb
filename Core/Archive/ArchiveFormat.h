// The two forms of a stream archive, as the data-file header names them.
#pragma once

#include <cstdint>

enum class ArchiveFormat : int32_t
{
    Invalid = -1,
    Text = 0,
    Binary = 1,
    Count = 2,
};

const char* ToString(ArchiveFormat format);
ArchiveFormat ArchiveFormatFromString(const char* text);
