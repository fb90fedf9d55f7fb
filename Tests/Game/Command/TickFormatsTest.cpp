/*
 * Writes one tick per case with the integer format of a short or a long game and checks how many
 * bits it took. The same bytes are then read twice, first as a bare offset and then through the
 * format, so the stored value and the round trip are both pinned.
 */
#include "Game/Command/TickFormats.h"

#include "Core/Utility/BitStreamReader.h"
#include "Core/Utility/BitStreamWriter.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

namespace
{
struct TickCase
{
    bool isShortGame;
    int32_t tick;
    uint32_t bits;
    // The value the bits carry: tick - minValue.
    int32_t carried;
};

class TickFormatsTest : public testing::TestWithParam<TickCase>
{
};
}

TEST_P(TickFormatsTest, ATickTravelsInTheBitsOfItsGamesFormat)
{
    const TickCase& c = GetParam();
    OutputCapture capture;
    const IntFormat& format = c.isShortGame ? g_shortGameTickFormat : g_longGameTickFormat;
    EXPECT_EQ(IntFormatType::Range, format.type);
    BitStreamWriter writer(nullptr, 0);
    writer.WriteIntX(c.tick, format.minValue, format.maxValue);
    EXPECT_EQ(c.bits, writer.GetBitCount());

    const uint32_t byteCount = static_cast<uint32_t>(writer.GetByteCount());
    BitStreamReader raw(writer.GetData(), byteCount);
    int32_t carried = -1;
    // A range from 0 to 2^bits - 1 takes the same number of bits but adds no offset: 19 bits give
    // 0 to 524287, and tick 360000 shows up as 360001 because the minimum is -1.
    ASSERT_TRUE(raw.ReadIntX(carried, 0, static_cast<int32_t>((1u << c.bits) - 1)));
    EXPECT_EQ(c.carried, carried);
    BitStreamReader reader(writer.GetData(), byteCount);
    // Starts at -2 because -1 is itself a tick under test.
    int32_t tick = -2;
    ASSERT_TRUE(reader.ReadIntX(tick, format.minValue, format.maxValue));
    EXPECT_EQ(c.tick, tick);
    EXPECT_TRUE(capture.IsClean());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TickFormatsTest, testing::Values(
    TickCase{true, 360000, 19, 360001},
    TickCase{true, -1, 19, 0},
    TickCase{true, 0, 19, 1},
    TickCase{false, 360001, 24, 360002},
    TickCase{false, 8640000, 24, 8640001},
    TickCase{false, -1, 24, 0}));
// clang-format on
