/*
 * Checks how the pool chooses, keeps and replaces its blocks by watching the pointers it returns
 * and the sizes in its free list. A block moves from free to used on Acquire and back on Release,
 * and Teardown must leave no free block behind.
 */
#include "CorePlatform/OpenAl/OpenAlSoundMemoryPool.h"

#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

namespace
{
TEST(OpenAlSoundMemoryPoolTest, ReusesTheFirstFreeBufferLargeEnoughAndReplacesOneWhenNoneIs)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    OpenAlSoundMemoryPool pool;
    pool.Setup();

    uint8_t* large = pool.Acquire(100 * 1024);
    ASSERT_NE(large, nullptr);
    // Writes the last byte to show that the block really spans the size asked for.
    large[100 * 1024 - 1] = 1;
    pool.Release(large);
    EXPECT_EQ(pool.FreeBufferCount(), 1);
    EXPECT_EQ(pool.UsedBufferCount(), 0);

    // A 10 KB bank fits in the 100 KB block.
    uint8_t* small = pool.Acquire(10 * 1024);
    EXPECT_EQ(small, large);
    EXPECT_EQ(pool.FreeBufferCount(), 0);
    EXPECT_EQ(pool.UsedBufferCount(), 1);

    // With the block in use a second one is made.
    uint8_t* second = pool.Acquire(10 * 1024);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, small);
    pool.Release(small);
    pool.Release(second);
    ASSERT_EQ(pool.FreeBufferCount(), 2);
    // The block lent out for 10 KB still counts as 100 KB. The free list is in order of release,
    // so it comes first.
    EXPECT_EQ(pool.FreeBufferSize(0), 100u * 1024u);
    EXPECT_EQ(pool.FreeBufferSize(1), 10u * 1024u);

    // 200 KB fit in neither: the first free record gets a block of exactly that size.
    uint8_t* huge = pool.Acquire(200 * 1024);
    ASSERT_NE(huge, nullptr);
    huge[200 * 1024 - 1] = 2;
    // The 100 KB record was the one replaced, which leaves the 10 KB block alone in the list.
    EXPECT_EQ(pool.FreeBufferCount(), 1);
    EXPECT_EQ(pool.FreeBufferSize(0), 10u * 1024u);
    pool.Release(huge);
    EXPECT_EQ(pool.FreeBufferSize(1), 200u * 1024u);

    pool.Teardown();
    EXPECT_EQ(pool.FreeBufferCount(), 0);
    EXPECT_TRUE(capture.IsClean());
}

TEST(OpenAlSoundMemoryPoolTest, ReleasingABlockItNeverGaveAssertsAndChangesNothing)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    OpenAlSoundMemoryPool pool;
    pool.Setup();
    uint8_t stranger[4] = {};
    uint8_t* mine = pool.Acquire(16);
    pool.Release(stranger);
    // The capture records the assert and the test runs on, so it can check that the block in use
    // is still counted.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"usedIter != usedBuffers.End()"}));
    EXPECT_EQ(pool.UsedBufferCount(), 1);
    pool.Release(mine);
    pool.Teardown();
}
} // namespace
