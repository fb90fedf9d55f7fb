#include "Core/Window/WindowMargins.h"

#include "Core/Type/FixedArray.h"

void WindowMargins::Read(const char* label, Archive& archive)
{
    Int4 values;
    values[0] = left;
    values[1] = top;
    values[2] = right;
    values[3] = bottom;
    archive.ReadInt4(label, values);
    left = values[0];
    top = values[1];
    right = values[2];
    bottom = values[3];
}

void WindowMargins::Write(const char* label, Archive& archive)
{
    Int4 values;
    values[0] = left;
    values[1] = top;
    values[2] = right;
    values[3] = bottom;
    archive.WriteInt4(label, values);
}
