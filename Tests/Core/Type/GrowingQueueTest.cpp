/*
 * Checks a first-in, first-out queue kept in a ring that grows when full. The tests follow order,
 * capacity and contents through growth, wrapping, clearing and a failed allocation. One of them
 * counts element copies through a global counter to show that draining stays linear in the number
 * of elements.
 */
#include "Core/Type/GrowingQueue.h"

#include "Support/NextAllocationFails.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Shared by all CountedValue objects, so each measurement has to reset it first.
int64_t g_copies = 0;

// Counts every copy into a slot: the work of pushing, growing and taking.
struct CountedValue
{
    int32_t value = 0;
    CountedValue() = default;
    explicit CountedValue(int32_t v)
        : value(v)
    {
    }
    // Declaring the copy operations leaves the type without implicit moves, so a move made by the
    // queue is counted as a copy too.
    CountedValue(const CountedValue& other)
        : value(other.value)
    {
        ++g_copies;
    }
    CountedValue& operator=(const CountedValue& other)
    {
        value = other.value;
        ++g_copies;
        return *this;
    }
};

std::vector<int32_t> Contents(const GrowingQueue<int32_t>& queue)
{
    std::vector<int32_t> contents;
    for (int32_t i = 0; i < queue.Count(); ++i)
        contents.push_back(queue[i]);
    return contents;
}
}

TEST(GrowingQueueTest, KeepsTheOrderAcrossGrowthsOfAWrappedRing)
{
    GrowingQueue<int32_t> queue;
    int32_t next = 0;
    int32_t expectedFront = 0;
    // Pushes and pops interleaved so that the ring has wrapped whenever it grows.
    for (int32_t round = 0; round < 40; ++round)
    {
        // Three in and one out leaves two more each round: after 40 rounds 120 were pushed and 40
        // taken, so 40 to 119 remain.
        for (int32_t i = 0; i < 3; ++i)
            ASSERT_TRUE(queue.PushBack(next++));
        int32_t value = -1;
        ASSERT_TRUE(queue.PopFront(value));
        EXPECT_EQ(expectedFront++, value);
    }
    std::vector<int32_t> expected;
    for (int32_t value = expectedFront; value < next; ++value)
        expected.push_back(value);
    EXPECT_EQ(expected, Contents(queue));
    // Each growth doubles the capacity and adds one: 63 is too small for 80 elements, so the next
    // step is 127.
    EXPECT_EQ(127, queue.MaxCount()) << "1, 3, 7 ... grown to hold 80";

    int32_t value = -1;
    while (queue.PopFront(value))
        EXPECT_EQ(expectedFront++, value);
    EXPECT_EQ(next, expectedFront);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.PopFront(value));
}

TEST(GrowingQueueTest, ClearEmptiesAndKeepsTheBlock)
{
    GrowingQueue<int32_t> queue;
    for (int32_t i = 0; i < 5; ++i)
        queue.PushBack(i);
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    // Five pushes grew the block through 1 and 3 to 7, and Clear keeps that size.
    EXPECT_EQ(7, queue.MaxCount());
    queue.PushBack(9);
    EXPECT_EQ(std::vector<int32_t>{9}, Contents(queue));
}

TEST(GrowingQueueTest, DrainingSixteenTimesMoreCostsSixteenTimesTheCopies)
{
    // A queue drained from the front must not move what remains at every take.
    const auto copiesFor = [](int32_t elementCount) {
        g_copies = 0;
        GrowingQueue<CountedValue> queue;
        for (int32_t i = 0; i < elementCount; ++i)
            queue.PushBack(CountedValue(i));
        CountedValue value;
        while (queue.PopFront(value))
        {
        }
        return g_copies;
    };
    const int64_t small = copiesFor(4000);
    const int64_t large = copiesFor(16 * 4000);
    // Linear work gives a factor of about 16, and 17 leaves room for growth copies. Moving the
    // remaining elements at every take would be quadratic, about 256 times the copies.
    EXPECT_LE(large, 17 * small) << small << " copies for 4000, " << large << " for 64000";
}

TEST(GrowingQueueTest, AFailedGrowthIsReportedAndKeepsTheQueue)
{
    OutputCapture capture;
    GrowingQueue<int32_t> queue;
    queue.PushBack(1);
    {
        // The first push filled the only slot, so this one has to allocate. The inner braces end
        // the forced failure before the retry below.
        NextAllocationFails failure;
        EXPECT_FALSE(queue.PushBack(2));
    }
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"newElements != NULL"});
    EXPECT_EQ(std::vector<int32_t>{1}, Contents(queue));
    EXPECT_TRUE(queue.PushBack(2));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Contents(queue));
}
