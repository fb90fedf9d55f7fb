/*
 * Exercises DynamicQueue as a fixed ring of slots: SetMaxCount sizes it, PushBack fills the back,
 * PopFront empties the front, and positions wrap past the last slot. Small capacities put the wrap
 * within a few calls, while 250 matches the chat list. Tests of misuse hold an OutputCapture from
 * the start, then compare the recorded assertion texts and check what the queue still holds.
 * Nothing is shared between tests except one construction counter.
 */
#include "Core/Type/DynamicQueue.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Static storage outlives a single test, so a test must zero this just before the step it
// measures.
int g_slotConstructions = 0;

struct CountedSlot
{
    int32_t value = 0;
    CountedSlot() { ++g_slotConstructions; }
};

// Element i from the front, for i = 0 .. count-1.
std::vector<int32_t> Contents(const DynamicQueue<int32_t>& queue)
{
    std::vector<int32_t> contents;
    for (int32_t i = 0; i < queue.Count(); ++i)
        contents.push_back(queue[i]);
    return contents;
}

// The chat receive list's contract: make room at the front before every push.
void AddLine(DynamicQueue<int32_t>& queue, int32_t line)
{
    // The pop must come first: a push onto a full queue is dropped, which would lose the newest
    // line instead of the oldest.
    if (queue.Count() == queue.MaxCount())
        queue.PopFront();
    queue.PushBack(line);
}
}

TEST(DynamicQueueTest, ResizingToTheSameSizeKeepsTheBlockAndEmptiesTheQueue)
{
    g_slotConstructions = 0;
    DynamicQueue<CountedSlot> queue;
    queue.SetMaxCount(250);
    EXPECT_EQ(250, g_slotConstructions);
    queue.PushBack(CountedSlot());
    queue.PushBack(CountedSlot());
    // The two pushes above built CountedSlot temporaries that also counted, so the count restarts
    // here to measure the resize alone.
    g_slotConstructions = 0;

    queue.SetMaxCount(250);
    EXPECT_EQ(0, g_slotConstructions) << "no new block";
    EXPECT_EQ(0, queue.Count());
    EXPECT_EQ(250, queue.MaxCount());
}

TEST(DynamicQueueTest, ChatListKeepsTheLast250Lines)
{
    OutputCapture capture;
    DynamicQueue<int32_t> queue;
    queue.SetMaxCount(250);
    for (int32_t line = 1; line <= 251; ++line)
        AddLine(queue, line);

    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(250, queue.Count());
    EXPECT_EQ(2, queue[0]);
    EXPECT_EQ(251, queue[249]);
}

TEST(DynamicQueueTest, OrderHoldsAcrossTheWrap)
{
    DynamicQueue<int32_t> queue;
    queue.SetMaxCount(250);
    for (int32_t line = 1; line <= 250; ++line)
        queue.PushBack(line);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(i + 1, queue.PopFront());
    for (int32_t line = 251; line <= 260; ++line)
        queue.PushBack(line);

    EXPECT_EQ(250, queue.Count());
    EXPECT_EQ(11, queue[0]);
    EXPECT_EQ(260, queue[249]);
    for (int32_t expected = 11; expected <= 260; ++expected)
        EXPECT_EQ(expected, queue.PopFront());
}

TEST(DynamicQueueTest, PoppingTheLastSlotWrapsTheFrontToZero)
{
    DynamicQueue<int32_t> queue;
    queue.SetMaxCount(3);
    queue.PushBack(1);
    queue.PushBack(2);
    queue.PushBack(3);
    queue.PopFront();
    queue.PopFront();
    queue.PushBack(4);              // slot 0
    EXPECT_EQ(3, queue.PopFront()); // slot 2, the last
    EXPECT_EQ(4, queue.PopFront()); // from slot 0 again
    EXPECT_EQ(0, queue.Count());
}

TEST(DynamicQueueTest, PushOntoAFullQueueIsReportedAndDropped)
{
    OutputCapture capture;
    DynamicQueue<int32_t> queue;
    queue.SetMaxCount(2);
    queue.PushBack(1);
    queue.PushBack(2);
    queue.PushBack(3);

    // One refused push records two assertion texts, in this order.
    EXPECT_EQ((Strings{"CanGrow", "false"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Contents(queue));
}

TEST(DynamicQueueTest, PushOntoAnUnsizedQueueIsReportedAndDropped)
{
    OutputCapture capture;
    DynamicQueue<int32_t> queue;
    queue.PushBack(1);
    EXPECT_EQ((Strings{"CanGrow", "false"}), capture.Asserts());
    EXPECT_EQ(0, queue.Count());
}

TEST(DynamicQueueTest, PopFromAnEmptyQueueIsReportedAndGivesAZeroedValue)
{
    OutputCapture capture;
    DynamicQueue<int32_t*> queue;
    queue.SetMaxCount(4);
    EXPECT_EQ(nullptr, queue.PopFront());
    EXPECT_EQ(Strings{"count > 0"}, capture.Asserts());
    EXPECT_EQ(0, queue.Count());
}

TEST(DynamicQueueTest, BadIndexIsReported)
{
    OutputCapture capture;
    DynamicQueue<int32_t> queue;
    queue.SetMaxCount(4);
    queue.PushBack(5);
    queue[1] = 7;
    // A bad read yields zero, and the bad write before it leaves the live element alone.
    EXPECT_EQ(0, queue[-1]);
    EXPECT_EQ((Strings{"IsIndexValid(i)", "IsIndexValid(i)"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{5}), Contents(queue));
}

TEST(DynamicQueueTest, NegativeSizeIsReportedAndKeepsTheSlots)
{
    OutputCapture capture;
    DynamicQueue<int32_t> queue;
    queue.SetMaxCount(2);
    queue.PushBack(5);
    queue.SetMaxCount(-1);
    EXPECT_EQ(Strings{"newMaxCount >= 0"}, capture.Asserts());
    // The refused size still empties the queue, while the old capacity of 2 stays.
    EXPECT_EQ(2, queue.MaxCount());
    EXPECT_EQ(0, queue.Count());
}

TEST(DynamicQueueTest, ClearEmptiesTheQueue)
{
    DynamicQueue<int32_t> queue;
    queue.SetMaxCount(2);
    queue.PushBack(1);
    queue.PopFront();
    queue.PushBack(2);
    // The front has moved off slot 0 by now and 2 is still queued. Both later pushes fit only if
    // Clear drops it.
    queue.Clear();
    queue.PushBack(3);
    queue.PushBack(4);
    EXPECT_EQ((std::vector<int32_t>{3, 4}), Contents(queue));
}
