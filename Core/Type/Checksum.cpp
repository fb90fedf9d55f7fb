/*
 * Computes Fletcher-32 with two running sums, folded after each block and packed into one word.
 */
#include "Core/Type/Checksum.h"

#include <cstring>

namespace
{
// Sums are folded at least this often so they cannot overflow 32 bits.
constexpr int32_t kWordsPerBlock = 360;

uint32_t Fold(uint32_t sum)
{
    return (sum & 0xFFFFu) + (sum >> 16);
}
}

uint32_t ComputeFletcher32(const void* data, int32_t count)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    uint32_t sum1 = 0xFFFFu;
    uint32_t sum2 = 0xFFFFu;
    // A count of zero or less skips the loop and yields 0xFFFFFFFF.
    int32_t words = count > 0 ? count * 2 : 0;
    while (words > 0)
    {
        const int32_t block = words > kWordsPerBlock ? kWordsPerBlock : words;
        words -= block;
        for (int32_t i = 0; i < block; ++i)
        {
            sum1 += static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8);
            sum2 += sum1;
            bytes += 2;
        }
        sum1 = Fold(sum1);
        sum2 = Fold(sum2);
    }
    // One fold can leave a carry, as 0xFFFFFFFF gives 0x1FFFE; the second gives 0xFFFF, keeping
    // sum1 out of sum2's half.
    sum1 = Fold(sum1);
    sum2 = Fold(sum2);
    return (sum2 << 16) | sum1;
}
