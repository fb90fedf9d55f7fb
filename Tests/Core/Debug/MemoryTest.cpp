/*
 * Checks the memory bookkeeping: texture bytes added and removed, and allocations counted between
 * updates, come out as values of five counters. A size can be asked for at once by passing its
 * counter, while the rates are worked out when the registry updates. Each test makes its
 * OutputCapture before the memory object, so that asserts of the destructor are caught too.
 * Texture bytes that were added have to be removed before the object goes, or it asserts.
 */
#include "Core/Debug/Memory.h"

#include "Core/Debug/Counters.h"
#include "Core/Debug/IntCounter.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

constexpr uint32_t kMegabyte = 1048576;
}

TEST(MemoryTest, TheFiveCountersOfTheGroupMemory)
{
    OutputCapture capture;
    TestMemory memory;
    struct Expected
    {
        const Counter* counter;
        const char* name;
        int32_t displayType;
        float uiMaxValue;
        float value;
    };
    // The rows stand in the order of registration, because the loop further down compares counter
    // i of the registry with row i. Before any update the three sizes read -1 and the two rates 0.
    const Expected expected[] = {
        {&memory.GetTotalSizeCounter(), "Total Size", 3, 2000.0f, -1.0f},
        {&memory.GetTotalHeapSizeCounter(), "Total Size (Heap)", 3, 2000.0f, -1.0f},
        {&memory.GetTotalTextureSizeCounter(), "Total Size (Textures)", 3, 2000.0f, -1.0f},
        {&memory.GetAllocationsCounter(), "Allocs /sec", 1, 200.0f, 0.0f},
        {&memory.GetAllocationSizeCounter(), "Alloc Size /sec", 2, 100.0f, 0.0f},
    };
    for (const Expected& e : expected)
    {
        EXPECT_STREQ("Memory", e.counter->GetGroup());
        EXPECT_STREQ(e.name, e.counter->GetName());
        EXPECT_EQ(e.displayType, e.counter->GetDisplayType()) << e.name;
        EXPECT_EQ(e.uiMaxValue, e.counter->GetUiMaxValue()) << e.name;
        EXPECT_EQ(e.value, e.counter->GetValue()) << e.name;
    }

    Counters counters;
    // RegisterCounters adds to the registry in g_counters, so this has to be in place before it
    // and until UnregisterCounters has run.
    const ScopedGlobal<Counters> countersGlobal(g_counters, &counters);
    memory.RegisterCounters();
    ASSERT_EQ(5, counters.CounterCount());
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i].counter, counters.GetCounter(i));
    memory.UnregisterCounters();
    EXPECT_EQ(0, counters.CounterCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST(MemoryTest, TextureMemoryIsShownInMegabytes)
{
    OutputCapture capture;
    TestMemory memory;
    memory.AddObjectMemory(3 * kMegabyte);
    memory.AddObjectMemory(kMegabyte / 2);
    memory.RemoveObjectMemory(kMegabyte);
    // 3 + 0.5 - 1 leaves 2.5 MB: 2621440 as a byte count, and 2.5 from the counter, which keeps
    // the fraction.
    EXPECT_EQ(2 * kMegabyte + kMegabyte / 2, memory.GetObjectMemory(Memory::kTextureMemory));
    EXPECT_EQ(2.5f, memory.GetCounterValue(memory.GetTotalTextureSizeCounter()));
    // The two process sizes have no source.
    EXPECT_EQ(0.0f, memory.GetCounterValue(memory.GetTotalSizeCounter()));
    EXPECT_EQ(0.0f, memory.GetCounterValue(memory.GetTotalHeapSizeCounter()));
    memory.RemoveObjectMemory(2 * kMegabyte + kMegabyte / 2);
    EXPECT_TRUE(capture.IsClean());
}

TEST(MemoryTest, RemovingMoreTextureMemoryThanWasAddedStopsAtZero)
{
    OutputCapture capture;
    TestMemory memory;
    memory.AddObjectMemory(100);
    // 100 - 101 would wrap around in an unsigned count. The assert reports it and the count
    // becomes 0 instead.
    memory.RemoveObjectMemory(101);
    EXPECT_EQ(Strings{"objectMemoryUsage.At(type) >= size"}, capture.Asserts());
    EXPECT_EQ(0u, memory.GetObjectMemory(Memory::kTextureMemory));
    EXPECT_EQ(0.0f, memory.GetCounterValue(memory.GetTotalTextureSizeCounter()));
}

TEST(MemoryTest, AnotherCountersValueIsNotTheMemorysToGive)
{
    OutputCapture capture;
    TestMemory memory;
    // Group, name and display type equal those of the memory's own counter, yet it is refused:
    // counters are told apart by address, not by name.
    IntCounter stranger("Memory", "Total Size", 3, 2000.0f);
    EXPECT_EQ(0.0f, memory.GetCounterValue(stranger));
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
}

TEST(MemoryTest, AllocationsAreCountedAsRatesAtTheCountersUpdate)
{
    OutputCapture capture;
    // Static, so that the lambda can read it without a capture.
    static uint32_t milliseconds = 0;
    SetMillisecondClock([] { return milliseconds; });
    RealTime::Restart();
    Counters counters;
    Counters* previous = g_counters;
    g_counters = &counters;
    TestMemory memory;
    memory.RegisterCounters();
    memory.AddObjectMemory(kMegabyte);

    for (int32_t i = 0; i < 4; ++i)
        memory.CountAllocation(256);
    // 2 s are past the default interval of 1 s, so one Update refreshes all five. Four allocations
    // of 256 bytes give 4 / 2 = 2 per second and 1024 / 2 = 512 bytes per second.
    milliseconds = 2000;
    counters.Update();
    EXPECT_EQ(2.0f, memory.GetAllocationsCounter().GetValue());
    EXPECT_EQ(512.0f, memory.GetAllocationSizeCounter().GetValue());
    EXPECT_EQ(1.0f, memory.GetTotalTextureSizeCounter().GetValue());
    EXPECT_EQ(0.0f, memory.GetTotalSizeCounter().GetValue());

    memory.RemoveObjectMemory(kMegabyte);
    // Has to come while g_counters still points at the registry that holds the counters.
    memory.UnregisterCounters();
    g_counters = previous;
    SetMillisecondClock(nullptr);
    RealTime::Restart();
    EXPECT_TRUE(capture.IsClean());
}

TEST(MemoryTest, DestroyingTheMemoryWithTexturesLeftIsReported)
{
    OutputCapture capture;
    auto memory = std::make_unique<TestMemory>();
    memory->AddObjectMemory(1);
    // Runs the destructor here, while the capture can still be read. A single byte left is enough
    // for the assert.
    memory.reset();
    EXPECT_EQ(Strings{"objectMemoryUsage.At(i) == 0"}, capture.Asserts());
}
