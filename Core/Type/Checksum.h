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

// Fletcher-32 over count 32-bit units of data, read as 2 x count little-endian 16-bit words. The
// sums are folded after every block of 180 units (360 words) and at the end, and wrap in 32 bits
// within a block. Inline, since most callers sum a few units of a size known where they call it
// (a vector, a basis), which the compiler then unrolls.
inline uint32_t ComputeFletcher32(const void* data, int32_t count)
{
    constexpr int32_t kUnitsPerBlock = 180;
    const auto fold = [](uint32_t sum) { return (sum & 0xFFFFu) + (sum >> 16); };
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    uint32_t sum1 = 0xFFFFu;
    uint32_t sum2 = 0xFFFFu;
    int32_t units = count > 0 ? count : 0;
    while (units > 0)
    {
        const int32_t block = units > kUnitsPerBlock ? kUnitsPerBlock : units;
        units -= block;
        for (int32_t i = 0; i < block; ++i)
        {
            sum1 += static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8);
            sum2 += sum1;
            sum1 += static_cast<uint32_t>(bytes[2]) | (static_cast<uint32_t>(bytes[3]) << 8);
            sum2 += sum1;
            bytes += 4;
        }
        sum1 = fold(sum1);
        sum2 = fold(sum2);
    }
    sum1 = fold(sum1);
    sum2 = fold(sum2);
    return (sum2 << 16) | sum1;
}

// The Fletcher-32 term of one 32-bit value (a float by its bit pattern): the form above for the
// value's two 16-bit words, low word first, folded as one block. Inline, since a world checksum sums
// thousands of single values.
inline uint32_t ComputeFletcher32(int32_t value)
{
    const auto fold = [](uint32_t sum) { return (sum & 0xFFFFu) + (sum >> 16); };
    const uint32_t bits = static_cast<uint32_t>(value);
    uint32_t sum1 = 0xFFFFu + (bits & 0xFFFFu);
    uint32_t sum2 = 0xFFFFu + sum1;
    sum1 += bits >> 16;
    sum2 += sum1;
    sum1 = fold(fold(sum1));
    sum2 = fold(fold(sum2));
    return (sum2 << 16) | sum1;
}

inline uint32_t ComputeFletcher32(float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return ComputeFletcher32(bits);
}
