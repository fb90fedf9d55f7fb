// The two forms of a stream archive, as the data-file header names them.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class ArchiveFormat : int32_t
{
    Invalid = -1,
    Text = 0,
    Binary = 1,
};

constexpr int32_t kArchiveFormatCount = 2;

const EnumNames& GetEnumNames(ArchiveFormat);
