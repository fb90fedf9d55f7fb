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
    // Makes this the address of a file on disk (the package index is left as it is). A path of
    // 261 characters or more does not fit: it is reported and the address becomes invalid, so it
    // never names another file than the one meant.
    void SetFileSystemPath(const char* newPath);
    // The path, or "???" for an invalid address.
    const char* GetPath() const;
};
