/*
 * Pins the sizes: a 50 MiB budget within a 75 MiB block.
 */
#include "Core/Sound/SoundMemory.h"

#include <gtest/gtest.h>

TEST(SoundMemoryTest, TheBlockIsTheBudgetAndTwentyFiveMebibytesOfHeadroom)
{
    EXPECT_EQ(50u * 1024u * 1024u, g_soundMemoryBudget);
    EXPECT_EQ(78643200u, g_soundMemoryBlockSize);
}
