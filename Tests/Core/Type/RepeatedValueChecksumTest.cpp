#include "Core/Type/RepeatedValueChecksum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <thread>
#include <vector>

// Each answer is the value's own sum whatever was asked before: the first value of a thread (the
// remembered one is built in), repeats, values equal as floats but not in bits, and NaNs.
TEST(RepeatedValueChecksumTest, EveryValueAnswersItsOwnSumWhateverCameBefore)
{
    const std::vector<float> values = {0.0f,
                                       0.0f,
                                       -0.0f,
                                       0.0f,
                                       12.5f,
                                       12.5f,
                                       12.5f,
                                       1.0e-40f,
                                       std::numeric_limits<float>::quiet_NaN(),
                                       std::bit_cast<float>(0x7FC00001u),
                                       -12.5f,
                                       12.5f};
    // A thread of its own, whose memory was not touched before.
    std::vector<uint32_t> answers;
    std::thread fresh([&] {
        for (const float value : values)
            answers.push_back(Fletcher32OfRepeatedValue(value));
    });
    fresh.join();
    ASSERT_EQ(answers.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(answers[i], ComputeFletcher32(values[i])) << "value " << i;
    // A thread starting with a value other than 0.
    uint32_t first = 0;
    std::thread other([&] { first = Fletcher32OfRepeatedValue(12.5f); });
    other.join();
    EXPECT_EQ(first, ComputeFletcher32(12.5f));
}

// Streams asked in turn, as a record asks one for each side, each answer their own value's sum:
// one stream's value does not push out another's, nor answer for it.
TEST(RepeatedValueChecksumTest, StreamsAskedInTurnEachAnswerTheirOwnValue)
{
    struct Ask
    {
        float first;
        float second;
        float third;
    };
    const Ask asks[] = {
        {0.0f, 0.0f, 0.0f},   {12.5f, -1.0f, 12.5f}, {12.5f, -1.0f, 12.5f}, {12.5f, 12.5f, -1.0f},
        {-0.0f, 12.5f, 0.0f}, {3.0f, 3.0f, 3.0f},    {12.5f, -1.0f, 3.0f},
    };
    std::vector<uint32_t> answers;
    std::thread fresh([&] {
        for (const Ask& ask : asks)
        {
            answers.push_back(Fletcher32OfRepeatedValue<1>(ask.first));
            answers.push_back(Fletcher32OfRepeatedValue<2>(ask.second));
            answers.push_back(Fletcher32OfRepeatedValue<3>(ask.third));
        }
    });
    fresh.join();
    ASSERT_EQ(answers.size(), 3 * std::size(asks));
    for (size_t i = 0; i < std::size(asks); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(answers[3 * i], ComputeFletcher32(asks[i].first));
        EXPECT_EQ(answers[3 * i + 1], ComputeFletcher32(asks[i].second));
        EXPECT_EQ(answers[3 * i + 2], ComputeFletcher32(asks[i].third));
    }
}
