// The lines of a packet's log: the caller's prefix, the field's name padded to one column, a
// colon and the value.
#pragma once

#include "Core/Type/EnumNames.h"

// Bools print as "true" and "false".
inline const char* LogBoolText(bool value)
{
    return value ? "true" : "false";
}

// An enumeration by its name; -1 (none) prints empty.
template <NamedEnum E>
const char* LogEnumText(E value)
{
    return value == E::Invalid ? "" : ToString(value);
}

// One line, "%s%-15s: " and the value formatted.
void LogPacketLine(const char* prefix, const char* name, const char* format, ...) __attribute__((format(printf, 3, 4)));
