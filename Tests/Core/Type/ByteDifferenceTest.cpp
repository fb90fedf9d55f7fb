#include "Core/Type/ByteDifference.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace
{
// Flips each bit of a block of Size bytes in turn, with the bytes around it in the buffers held
// apart, and expects the difference seen there and only there: a piece that read past the block,
// or left a part of it unread, shows as a flip missed or a neighbour counted.
template <std::size_t Size>
void ExpectEveryBitSeen()
{
    SCOPED_TRACE(Size);
    constexpr std::size_t kMargin = 16;
    unsigned char copy[Size + 2 * kMargin];
    unsigned char value[Size + 2 * kMargin];
    for (std::size_t i = 0; i < sizeof(copy); ++i)
    {
        const bool isInside = i >= kMargin && i < kMargin + Size;
        copy[i] = static_cast<unsigned char>(i * 37u + 11u);
        value[i] = isInside ? copy[i] : static_cast<unsigned char>(~copy[i]);
    }
    const auto isSame = [&] {
        ByteDifference difference;
        difference.Add<Size>(copy + kMargin, value + kMargin);
        return difference.IsNone();
    };
    EXPECT_TRUE(isSame());
    for (std::size_t i = kMargin; i < kMargin + Size; ++i)
    {
        for (int32_t bit = 0; bit < 8; ++bit)
        {
            value[i] = static_cast<unsigned char>(value[i] ^ (1u << bit));
            EXPECT_FALSE(isSame()) << "byte " << i - kMargin << " bit " << bit;
            value[i] = copy[i];
        }
    }
}

template <std::size_t... Sizes>
void ExpectEveryBitSeenAt(std::index_sequence<Sizes...>)
{
    (ExpectEveryBitSeen<Sizes>(), ...);
}
} // namespace

TEST(ByteDifferenceTest, EveryBitOfABlockCountsAndNoneBeyondIt)
{
    // Each piece width alone and overlapping, whole and ragged wide pieces, the inline limit and
    // the first size past it.
    ExpectEveryBitSeenAt(
        std::index_sequence<1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24, 31, 32, 33, 100,
                            ByteDifference::kInlineByteLimit, ByteDifference::kInlineByteLimit + 1, 300>{});
}

TEST(ByteDifferenceTest, ADifferenceInAnyOfSeveralBlocksRemains)
{
    const uint32_t copies[3] = {1u, 2u, 3u};
    const uint32_t values[3] = {1u, 2u, 3u};
    for (int32_t changed = -1; changed < 3; ++changed)
    {
        uint32_t live[3] = {values[0], values[1], values[2]};
        if (changed >= 0)
            live[changed] ^= 0x80000000u;
        ByteDifference difference;
        for (int32_t i = 0; i < 3; ++i)
            difference.Add<sizeof(uint32_t)>(reinterpret_cast<const unsigned char*>(&copies[i]), &live[i]);
        EXPECT_EQ(difference.IsNone(), changed == -1) << changed;
    }
}
