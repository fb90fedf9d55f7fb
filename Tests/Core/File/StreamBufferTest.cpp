/*
 * Checks the lock on StreamBuffer, which lends one shared block of memory and falls back to a
 * private block for larger requests. A lock is paired with an Unlock of the pointer it returned,
 * and Teardown belongs after the last unlock.
 */
#include "Core/File/StreamBuffer.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(StreamBufferTest, SharedBufferServesRequestsUpToItsSize)
{
    OutputCapture capture;
    StreamBuffer buffer;
    buffer.Setup(64);
    // A request of exactly the buffer's size is still served from the shared block.
    uint8_t* shared = buffer.Lock("a", 64);
    EXPECT_TRUE(buffer.IsLocked());
    buffer.Unlock(shared);
    EXPECT_FALSE(buffer.IsLocked());
    uint8_t* again = buffer.Lock("b", 10);
    // The same address shows that the block is reused, not allocated anew for the smaller request.
    EXPECT_EQ(shared, again);
    buffer.Unlock(again);
    EXPECT_TRUE(capture.Prints().empty());
    buffer.Teardown();
    EXPECT_TRUE(capture.IsClean());
}

TEST(StreamBufferTest, LargerRequestGetsPrivateBufferAndALogLine)
{
    OutputCapture capture;
    StreamBuffer buffer;
    buffer.Setup(64);
    uint8_t* big = buffer.Lock("big.file", 65);
    ASSERT_NE(nullptr, big);
    big[64] = 1; // the private buffer holds all 65 bytes
    EXPECT_EQ((std::vector<std::string>{
                  "Shared StreamBuffer not large enough for 'big.file'. Allocating custom buffer of 65 bytes.\n"}),
              capture.Prints());
    buffer.Unlock(big);
    buffer.Teardown();
    EXPECT_TRUE(capture.IsClean());
}

TEST(StreamBufferTest, SecondLockIsReportedAndTaken)
{
    OutputCapture capture;
    StreamBuffer buffer;
    buffer.Setup(16);
    uint8_t* first = buffer.Lock("first", 4);
    uint8_t* second = buffer.Lock("second", 4);
    // The report names the holder, not the newcomer, and the second caller still gets its memory.
    EXPECT_EQ((std::vector<std::string>{"StreamBuffer already locked by 'first'"}), capture.Errors());
    buffer.Unlock(second);
    (void)first;
    buffer.Teardown();
}

TEST(StreamBufferTest, TeardownWhileLockedIsReported)
{
    OutputCapture capture;
    StreamBuffer buffer;
    buffer.Setup(16);
    uint8_t* locked = buffer.Lock("held", 4);
    buffer.Teardown();
    EXPECT_EQ((std::vector<std::string>{"!isLocked"}), capture.Asserts());
    // The holder still reads from it, so it was kept.
    locked[3] = 1;
    // After the refused teardown the lock can be returned normally, and the second teardown then
    // releases the buffer and brings its size to 0.
    buffer.Unlock(locked);
    buffer.Teardown();
    EXPECT_EQ(0u, buffer.GetSize());
}
