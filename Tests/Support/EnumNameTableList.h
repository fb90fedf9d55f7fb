// Every name table of the program, for the tests that look at all of them at once.
#pragma once

#include "Core/Type/EnumNames.h"

#include <vector>

struct NamedEnumTable
{
    const char* enumName;
    const EnumNames& table;
};

// In a fixed order: tests that compare texts line by line depend on it.
const std::vector<NamedEnumTable>& EveryEnumNameTable();
