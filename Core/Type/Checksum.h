// Checksums of archivable values. A value's checksum is a sum of Fletcher-32
// terms with 32-bit wrap-around; world checksums compared between clients are
// built from them, so the arithmetic must never change.
#pragma once

#include <cstdint>
#include <cstring>

class Checksummable
{
public:
    virtual void GetChecksum(int32_t& checksum) const = 0;

protected:
    ~Checksummable() = default;
};

// The parts of Fletcher-32 that both of its forms below share.
constexpr int32_t kFletcher32UnitsPerBlock = 180;

inline uint32_t FoldFletcher32Sum(uint32_t sum)
{
    return (sum & 0xFFFFu) + (sum >> 16);
}

// One 32-bit unit at bytes into the two sums: its two little-endian 16-bit words.
inline void AddFletcher32Unit(const unsigned char* bytes, uint32_t& sum1, uint32_t& sum2)
{
    sum1 += static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8);
    sum2 += sum1;
    sum1 += static_cast<uint32_t>(bytes[2]) | (static_cast<uint32_t>(bytes[3]) << 8);
    sum2 += sum1;
}

// Fletcher-32 over count 32-bit units of data, read as 2 x count little-endian 16-bit words. The
// sums are folded after every block of 180 units (360 words) and at the end, and wrap in 32 bits
// within a block. Inline, since most callers sum a few units (a vector, a basis).
inline uint32_t ComputeFletcher32(const void* data, int32_t count)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    uint32_t sum1 = 0xFFFFu;
    uint32_t sum2 = 0xFFFFu;
    int32_t units = count > 0 ? count : 0;
    while (units > 0)
    {
        const int32_t block = units > kFletcher32UnitsPerBlock ? kFletcher32UnitsPerBlock : units;
        units -= block;
        for (int32_t i = 0; i < block; ++i)
        {
            AddFletcher32Unit(bytes, sum1, sum2);
            bytes += 4;
        }
        sum1 = FoldFletcher32Sum(sum1);
        sum2 = FoldFletcher32Sum(sum2);
    }
    sum1 = FoldFletcher32Sum(sum1);
    sum2 = FoldFletcher32Sum(sum2);
    return (sum2 << 16) | sum1;
}

// ComputeFletcher32 of a count of units known where it is compiled and within one block (a value
// read whole, a vector, a basis): the same sums, with the loop unrolled, since the compiler would
// otherwise keep a loop of three turns for a vector.
template <int32_t Count>
inline uint32_t ComputeFletcher32Of(const void* data)
{
    static_assert(Count > 0 && Count <= kFletcher32UnitsPerBlock);
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    uint32_t sum1 = 0xFFFFu;
    uint32_t sum2 = 0xFFFFu;
#pragma GCC unroll 16
    for (int32_t i = 0; i < Count; ++i)
        AddFletcher32Unit(bytes + 4 * i, sum1, sum2);
    // The fold after the one block and the one at the end.
    sum1 = FoldFletcher32Sum(FoldFletcher32Sum(sum1));
    sum2 = FoldFletcher32Sum(FoldFletcher32Sum(sum2));
    return (sum2 << 16) | sum1;
}

// The Fletcher-32 term of one 32-bit value (a float by its bit pattern): the form above for the
// value's two 16-bit words, low word first, folded as one block. Inline, since a world checksum sums
// thousands of single values.
inline uint32_t ComputeFletcher32(int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    uint32_t sum1 = 0xFFFFu + (bits & 0xFFFFu);
    uint32_t sum2 = 0xFFFFu + sum1;
    sum1 += bits >> 16;
    sum2 += sum1;
    sum1 = FoldFletcher32Sum(FoldFletcher32Sum(sum1));
    sum2 = FoldFletcher32Sum(FoldFletcher32Sum(sum2));
    return (sum2 << 16) | sum1;
}

inline uint32_t ComputeFletcher32(float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return ComputeFletcher32(bits);
}
