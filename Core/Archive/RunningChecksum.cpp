/*
 * Turns values into 32-bit terms and adds them to one wrapping sum, so the order of the calls does
 * not change the total.
 */
#include "Core/Archive/RunningChecksum.h"

#include "Core/Render/Color.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/StringHash.h"

void RunningChecksum::AddInt64(int64_t value)
{
    // The two 32-bit words of the value as held in memory: low word first.
    const uint64_t bits = static_cast<uint64_t>(value);
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    sum += ComputeFletcher32(bytes, 2);
}

void RunningChecksum::AddFloat(float value)
{
    sum += ComputeFletcher32(value);
}

void RunningChecksum::AddString(const char* text)
{
    sum += ComputeStringHash(text);
}

void RunningChecksum::AddWords(const void* value, int32_t wordCount)
{
    sum += ComputeFletcher32(value, wordCount);
}

void RunningChecksum::AddInt4(const Int4& value)
{
    const int32_t words[4] = {value[0], value[1], value[2], value[3]};
    // Each word is weighted by its place, so swapped words differ: {1, 0, 0, 0} adds 7 and {0, 1,
    // 0, 0} adds 8.
    AddInt4Words(words);
}

void RunningChecksum::AddColor(const Color& value)
{
    sum += Color::ToArgb32(value);
}

void RunningChecksum::AddFloats(const float* values, int32_t count)
{
    uint32_t added = 0;
    for (int32_t i = 0; i < count; ++i)
        added += ComputeFletcher32(values[i]);
    // Wrapping addition gives the same total however it is grouped, so this equals one AddFloat
    // per value.
    sum += added;
}
