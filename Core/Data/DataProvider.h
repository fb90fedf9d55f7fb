// Where the data system finds its files: the data folder on disk, or the
// packages of earlier versions (carried as an inactive provider).
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class DataProvider : int32_t
{
    Invalid = -1,
    FileSystem = 0,
    Packages = 1,
};

constexpr int32_t kDataProviderCount = 2;

const EnumNames& GetEnumNames(DataProvider);
