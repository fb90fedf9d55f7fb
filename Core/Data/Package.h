// One data package of an earlier version. The program carries the package
// provider without a package format: no package is ever loaded, and every
// operation on one reports that it is not available.
#pragma once

#include <cstdint>

class Package
{
public:
    // Always false: there is no package format to look in.
    bool FindFile(const char* name, int32_t& fileIndex);
    void Teardown();
};
