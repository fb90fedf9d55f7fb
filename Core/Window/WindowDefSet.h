// The definitions registered under one name, which all read the ".window" file of that name, and
// where that file was found.
#pragma once

#include "Core/Data/DataAddress.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class WindowDef;

class WindowDefSet
{
public:
    static constexpr int32_t kNameCapacity = 101;

    explicit WindowDefSet(const char* name_)
        : name(name_)
    {
    }

    int32_t WindowDefCount() const { return windowDefs.Count(); }
    // Reported, and null, when none is registered.
    WindowDef* FirstDef() const;

    // The file's name without its extension.
    FixedString<kNameCapacity> name;
    // In registration order; not owned.
    DynamicVector<WindowDef*> windowDefs;
    DataAddress address;
};
