// The running checksum that the text and binary archives keep of every value
// they read. It depends only on the values, never on their encoding, so the
// text and binary forms of one data set give the same number; entity
// definition checksums that a host and a joining client compare are built
// from it. All arithmetic wraps in unsigned 32 bits.
#pragma once

#include "Core/Type/Checksum.h"
#include "Core/Type/StringHash.h"

#include <cstddef>
#include <cstdint>

struct Color;
template <typename T, int N>
class FixedArray;
using Int4 = FixedArray<int32_t, 4>;

class RunningChecksum
{
public:
    void AddInt(int32_t value) { sum += static_cast<uint32_t>(value); }
    void AddInt64(int64_t value);
    void AddFloat(float value);
    void AddBool(bool value) { sum += value ? 1u : 0u; }
    void AddChar(char value) { sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(value))); }
    void AddString(const char* text);
    // AddString of a text whose length the reader knows.
    void AddString(const char* text, int32_t length)
    {
        AddStringHash(ComputeStringHash(text, static_cast<size_t>(length)));
    }
    // AddString of a text whose hash (ComputeStringHash) the reader made.
    void AddStringHash(uint32_t hash) { sum += hash; }
    // Fletcher-32 of wordCount 32-bit words of a value as held in memory (vectors, points, matrices).
    void AddWords(const void* value, int32_t wordCount);
    // AddWords of a value whose count of words is known where it is read.
    template <int32_t WordCount>
    void AddWordsOf(const void* value)
    {
        sum += ComputeFletcher32Of<WordCount>(value);
    }
    void AddInt4(const Int4& value);
    // AddInt4 of the four words of a value read whole.
    void AddInt4Words(const int32_t (&words)[4])
    {
        for (int32_t i = 0; i < 4; ++i)
            sum += static_cast<uint32_t>(words[i]) * static_cast<uint32_t>(i + 1) + static_cast<uint32_t>(i);
    }
    // AddInt of each of a run of values, whose terms the reader summed (wrapping) apart from the total
    // as it read them, and AddFloat of each of count values, summed so too.
    void AddIntSum(uint32_t added) { sum += added; }
    void AddFloats(const float* values, int32_t count);
    void AddColor(const Color& value);

    int32_t Get() const { return static_cast<int32_t>(sum); }

private:
    uint32_t sum = 0;
};
