#include "Core/Type/Checksum.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Straightforward Fletcher-32 that folds both sums after every wordsPerFold words and at the end.
// Folded after every word, it is the textbook form; folded after each block of 360 words, the form
// world checksums are built with, whose sums wrap in 32 bits within a block.
uint32_t ReferenceFletcher32(const std::vector<uint16_t>& words, size_t wordsPerFold = 1)
{
    const auto fold = [](uint32_t sum) { return (sum & 0xFFFF) + (sum >> 16); };
    uint32_t sum1 = 0xFFFF, sum2 = 0xFFFF;
    for (size_t i = 0; i < words.size(); ++i)
    {
        sum1 += words[i];
        sum2 += sum1;
        if ((i + 1) % wordsPerFold == 0)
        {
            sum1 = fold(sum1);
            sum2 = fold(sum2);
        }
    }
    sum1 = fold(fold(sum1));
    sum2 = fold(fold(sum2));
    return (sum2 << 16) | sum1;
}

uint32_t BlockFoldedFletcher32(const std::vector<uint16_t>& words)
{
    return ReferenceFletcher32(words, 360);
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

TEST(ChecksumTest, BlocksFoldAtTheSameWordsWhateverTheLength)
{
    // Lengths about the block's end (180 units), of the largest words and of mixed ones; a unit's
    // low word comes first.
    for (const int32_t units : {1, 2, 3, 12, 179, 180, 181, 359, 360, 361, 1000})
    {
        std::vector<uint16_t> largest(static_cast<size_t>(units) * 2, 0xFFFF);
        std::vector<uint16_t> mixed(largest.size());
        for (size_t i = 0; i < mixed.size(); ++i)
            mixed[i] = static_cast<uint16_t>(i * 40503u + (i % 2) * 0x8000u);
        EXPECT_EQ(BlockFoldedFletcher32(largest), ComputeFletcher32(largest.data(), units)) << units;
        EXPECT_EQ(BlockFoldedFletcher32(mixed), ComputeFletcher32(mixed.data(), units)) << units;
    }
}

namespace
{
// The form of a count known where it is compiled against the reference, for the largest words and
// mixed ones.
template <int32_t Units>
void ExpectCountKnownWhereCompiledMatches()
{
    std::vector<uint16_t> largest(static_cast<size_t>(Units) * 2, 0xFFFF);
    std::vector<uint16_t> mixed(largest.size());
    for (size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = static_cast<uint16_t>(i * 40503u + (i % 2) * 0x8000u);
    EXPECT_EQ(BlockFoldedFletcher32(largest), ComputeFletcher32Of<Units>(largest.data())) << Units;
    EXPECT_EQ(BlockFoldedFletcher32(mixed), ComputeFletcher32Of<Units>(mixed.data())) << Units;
}
}

// The sizes of the values archives read whole (vectors, rectangles, bases) and the last of one block.
TEST(ChecksumTest, CountsKnownWhereCompiledSumAsTheLoopDoes)
{
    ExpectCountKnownWhereCompiledMatches<1>();
    ExpectCountKnownWhereCompiledMatches<2>();
    ExpectCountKnownWhereCompiledMatches<3>();
    ExpectCountKnownWhereCompiledMatches<4>();
    ExpectCountKnownWhereCompiledMatches<9>();
    ExpectCountKnownWhereCompiledMatches<16>();
    ExpectCountKnownWhereCompiledMatches<180>();
}
