/*
 * Converts line breaks to backslash and n when writing, and back when reading.
 */
#include "Core/String/StringEntry.h"

void StringEntry::Read(Archive& archive)
{
    archive.ReadString("id", id);
    archive.ReadString("value", value);
    value.Replace("\\n", "\n");
}

void StringEntry::Write(Archive& archive)
{
    archive.WriteString("id", id);
    // The copy leaves value itself unescaped.
    DynamicString escaped(value);
    escaped.Replace("\n", "\\n");
    archive.WriteString("value", escaped);
}
