// The running checksum that the text and binary archives keep of every value
// they read. It depends only on the values, never on their encoding, so the
// text and binary forms of one data set give the same number; entity
// definition checksums that a host and a joining client compare are built
// from it. All arithmetic wraps in unsigned 32 bits.
#pragma once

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
    // Fletcher-32 of wordCount 32-bit words of a value as held in memory (vectors, points, matrices).
    void AddWords(const void* value, int32_t wordCount);
    void AddInt4(const Int4& value);
    // AddInt and AddFloat of each of count values, summed apart from the total so that the values
    // need not be read back after every add.
    void AddInts(const int32_t* values, int32_t count);
    void AddFloats(const float* values, int32_t count);
    void AddColor(const Color& value);

    int32_t Get() const { return static_cast<int32_t>(sum); }

private:
    uint32_t sum = 0;
};
