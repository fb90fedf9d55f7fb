// The log text of an enumeration value the online service sent: its name, or the empty text
// for a number without one (the reader leaves such a number as -1). Unlike ToString, it never
// takes the peer's value for a programming error.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

template <NamedEnum E>
const char* QorValueText(E value)
{
    const EnumNames& names = GetEnumNames(value);
    return IsEnumValueNamed(names, static_cast<int32_t>(value)) ? GetEnumName(names, static_cast<int32_t>(value)) : "";
}
