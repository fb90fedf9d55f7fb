/*
 * Checks that SummedWords holds the 32-bit words a checksum would read, so two copies match by
 * their bits and not by float equality. One test compares pairs built by WordsOf; the other adds
 * mixed types and matches them against the same words written out by hand.
 */
#include "Core/Type/SummedWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
SummedWords<2> WordsOf(float first, float second)
{
    SummedWords<2> words;
    words.Add(first);
    words.Add(second);
    return words;
}
} // namespace

TEST(SummedWordsTest, CopiesCompareByTheBitsTheirSumsRead)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        SummedWords<2> lhs;
        SummedWords<2> rhs;
        bool isEqual;
    };
    const Case cases[] = {
        {"same values", WordsOf(1.5f, -2.0f), WordsOf(1.5f, -2.0f), true},
        {"second value differs", WordsOf(1.5f, -2.0f), WordsOf(1.5f, 2.0f), false},
        {"zero and negative zero", WordsOf(0.0f, 1.0f), WordsOf(-0.0f, 1.0f), false},
        {"NaN and NaN of the same bits", WordsOf(nan, 1.0f), WordsOf(nan, 1.0f), true},
        {"NaN and its negation", WordsOf(nan, 1.0f), WordsOf(-nan, 1.0f), false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.lhs == each.rhs, each.isEqual) << each.name;
}

TEST(SummedWordsTest, EachKindOfValueIsTheWordItsTermSums)
{
    SummedWords<6> words;
    // Six words in all: one for each bool and for the integer and three for the vector, so the
    // copy is full only after the last bool.
    words.Add(true);
    words.Add(int32_t{-1});
    words.Add(Vector3(1.0f, 0.0f, -1.0f));
    EXPECT_FALSE(words.IsFull());
    words.Add(false);
    EXPECT_TRUE(words.IsFull());

    SummedWords<6> same;
    for (uint32_t word : {1u, 0xFFFFFFFFu, 0x3F800000u, 0u, 0xBF800000u, 0u})
        same.Add(word);
    EXPECT_TRUE(words == same);
    same.Add(5u);
    // IsFull means exactly the count, so a seventh value turns it false again.
    EXPECT_FALSE(same.IsFull()) << "a value beyond the count";
    EXPECT_TRUE(words == same) << "the value beyond the count is not kept";
}
