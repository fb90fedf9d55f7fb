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

// Fletcher-32 over count 32-bit units of data, read as 2 x count little-endian 16-bit words.
uint32_t ComputeFletcher32(const void* data, int32_t count);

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
