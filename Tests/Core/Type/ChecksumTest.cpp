#include "Core/Type/Checksum.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Straightforward Fletcher-32 with a fold after every word, to check the blocked form against.
uint32_t ReferenceFletcher32(const std::vector<uint16_t>& words)
{
    uint32_t sum1 = 0xFFFF, sum2 = 0xFFFF;
    for (uint16_t w : words)
    {
        sum1 += w;
        sum2 += sum1;
        sum1 = (sum1 & 0xFFFF) + (sum1 >> 16);
        sum2 = (sum2 & 0xFFFF) + (sum2 >> 16);
    }
    sum1 = (sum1 & 0xFFFF) + (sum1 >> 16);
    sum2 = (sum2 & 0xFFFF) + (sum2 >> 16);
    return (sum2 << 16) | sum1;
}
}

TEST(ChecksumTest, SingleValuesFoldBothSums)
{
    // Zero words keep sum1 at 0xFFFF; sum2 gains it twice: 0xFFFF * 3 folded.
    EXPECT_EQ(0xFFFFFFFFu, ComputeFletcher32(int32_t{0}));
    // 1 then 0: sum1 = 0x10000 -> folds to 1; sum2 = 0xFFFF + 0x10000 + 0x10000 -> 0x2FFFF -> 0x0002.
    EXPECT_EQ(0x00020001u, ComputeFletcher32(int32_t{1}));
    EXPECT_EQ(ComputeFletcher32(int32_t{0x3F800000}), ComputeFletcher32(1.0f));
    // The single-value form is the reference over the value's two words, low word first, for
    // values that carry in either sum.
    for (const uint32_t bits : {0x00000000u, 0x0000FFFFu, 0xFFFF0000u, 0xFFFFFFFFu, 0x8000FFFEu, 0x12345678u})
    {
        const std::vector<uint16_t> words = {static_cast<uint16_t>(bits & 0xFFFFu), static_cast<uint16_t>(bits >> 16)};
        EXPECT_EQ(ReferenceFletcher32(words), ComputeFletcher32(static_cast<int32_t>(bits))) << std::hex << bits;
    }
}

TEST(ChecksumTest, LongDataMatchesWordByWordFolding)
{
    // More than one block of 360 words, with large words to force carries.
    std::vector<uint16_t> words(2 * 1000);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(0xFFFF - i * 7);
    EXPECT_EQ(ReferenceFletcher32(words), ComputeFletcher32(words.data(), 1000));
}
