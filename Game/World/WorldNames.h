// Lookups shared by the named records of a world package (points, point groups): the first record
// whose name equals a text exactly, and a name that no record has yet.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

// The index of the first record named exactly name, else -1.
template <typename Record>
int32_t FindFirstNamed(const DynamicVector<Record>& records, const char* name)
{
    for (int32_t i = 0; i < records.Count(); ++i)
    {
        if (StringCompare(records[i].name, name) == 0)
            return i;
    }
    return -1;
}

// baseName when no record has it, else the first "baseName-N", N counting from 1, that none has.
template <typename Record>
FixedString<Record::kNameCapacity> MakeUniqueName(const DynamicVector<Record>& records, const char* baseName)
{
    FixedString<Record::kNameCapacity> name;
    name = baseName;
    for (int32_t suffix = 1; FindFirstNamed(records, name) != -1; ++suffix)
        name.Format("%s-%d", baseName, suffix);
    return name;
}
