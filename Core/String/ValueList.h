// A fixed number of numbers as one comma-separated text value ("1, 2, 3"): the
// form of vectors, points, sizes, rectangles, colours and matrix rows in text
// archives. The text archive passes its 2049-character value buffer; floats use
// its float format (Default, or Bits for exact values), ints "%d".
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/FloatFormat.h"

#include <cstdint>

class Archive;

constexpr int kValueListCapacity = 2049;
using ValueListBuffer = FixedString<kValueListCapacity>;

// Fills valueBuffer with the count values joined by ", "; an over-long list is cut and reported.
void WriteValueList(ValueListBuffer& valueBuffer, const float* values, int32_t count, FloatFormat floatFormat);
void WriteValueList(ValueListBuffer& valueBuffer, const int32_t* values, int32_t count);

// Reads count values from text, reporting through the archive's error report. Values are
// stored as they are read: after a failure the ones before it are new and the rest keep
// theirs. True when exactly count values were read.
bool ReadValueList(Archive& archive, ValueListBuffer& valueBuffer, const char* text, float* values, int32_t count,
                   FloatFormat floatFormat);
bool ReadValueList(Archive& archive, ValueListBuffer& valueBuffer, const char* text, int32_t* values, int32_t count);
