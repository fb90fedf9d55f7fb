// Where one data item was found: the provider and the file's full path (or
// the package that holds it). An address that was not found is invalid.
#pragma once

#include "Core/Data/DataProvider.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct DataAddress
{
    DataProvider provider = DataProvider::Invalid;
    FixedString<261> path;
    int32_t packageIndex = -1;

    bool IsValid() const { return provider != DataProvider::Invalid; }
    // The path, or "???" for an invalid address.
    const char* GetPath() const;
};
