// Where the data system finds its files: the data folder on disk, or the
// packages of earlier versions (carried as an inactive provider).
#pragma once

#include <cstdint>

enum class DataProvider : int32_t
{
    Invalid = -1,
    FileSystem = 0,
    Packages = 1,
    Count = 2,
};

const char* ToString(DataProvider provider);
DataProvider DataProviderFromString(const char* text);
