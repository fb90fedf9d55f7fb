/*
 * Checks that a buffer gives access to the bytes it allocated until it is freed, and that
 * destroying one that still holds bytes raises an assertion.
 */
#include "Game/Network/PacketBuffer.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PacketBufferTest, HoldsWhatItAllocatedUntilFreed)
{
    OutputCapture capture;
    PacketBuffer buffer;
    buffer.Allocate(kPacketBufferSize);
    ASSERT_NE(nullptr, buffer.Bytes());
    EXPECT_EQ(14000, buffer.Capacity());
    // Writing index 13,999, the last one, shows that the whole capacity is usable.
    buffer.Bytes()[kPacketBufferSize - 1] = 0x7F;
    buffer.Free();
    EXPECT_EQ(nullptr, buffer.Bytes());
    EXPECT_EQ(0, buffer.Capacity());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketBufferTest, ABufferDestroyedWhileHoldingBytesIsReported)
{
    OutputCapture capture;
    {
        // The inner scope runs the destructor before the asserts are read.
        PacketBuffer buffer;
        buffer.Allocate(16);
    }
    EXPECT_EQ(std::vector<std::string>{"_bytes == NULL"}, capture.Asserts());
}
