/*
 * Keeps a running byte count of texture memory and feeds five counters from it and from the
 * allocations reported. Three counters pull their value through GetCounterValue when they update,
 * while the two rate counters are pushed to by CountAllocation. The counters are members of this
 * object and g_counters does not own them, so UnregisterCounters must run before destruction.
 */
#include "Core/Debug/Memory.h"

#include "Core/Debug/Counters.h"
#include "Core/Utility/Output.h"

Memory* g_memory = nullptr;

namespace
{
constexpr const char* kMemoryGroup = "Memory";
constexpr float kTextureBytesPerMegabyte = 1048576.0f;
}

Memory::Memory()
    : totalSizeCounter(kMemoryGroup, "Total Size", Counter::kDisplayMegabytes, 2000.0f, *this)
    , totalHeapSizeCounter(kMemoryGroup, "Total Size (Heap)", Counter::kDisplayMegabytes, 2000.0f, *this)
    , totalTextureSizeCounter(kMemoryGroup, "Total Size (Textures)", Counter::kDisplayMegabytes, 2000.0f, *this)
    , allocationsCounter(kMemoryGroup, "Allocs /sec", Counter::kDisplayOneDecimal, 200.0f)
    , allocationSizeCounter(kMemoryGroup, "Alloc Size /sec", Counter::kDisplayBytes, 100.0f)
{
}

Memory::~Memory()
{
    for (int32_t i = 0; i < kObjectMemoryTypeCount; ++i)
    {
        ASSERT_AS(objectMemoryUsage[i] == 0, "objectMemoryUsage.At(i) == 0");
    }
}

float Memory::GetCounterValue(const Counter& counter)
{
    // The counter is recognised by its address, not its name. These two read 0 here.
    if (&counter == &totalSizeCounter || &counter == &totalHeapSizeCounter)
        return 0.0f;
    // 3145728 bytes read as 3.0 megabytes.
    if (&counter == &totalTextureSizeCounter)
        return static_cast<float>(objectMemoryUsage[kTextureMemory]) / kTextureBytesPerMegabyte;
    // The rate counters compute their own value and never ask a provider, so no other counter
    // should arrive here.
    ASSERT(false);
    return 0.0f;
}

void Memory::RegisterCounters()
{
    if (!ASSERT(g_counters != NULL))
        return;
    g_counters->AddCounter(&totalSizeCounter);
    g_counters->AddCounter(&totalHeapSizeCounter);
    g_counters->AddCounter(&totalTextureSizeCounter);
    g_counters->AddCounter(&allocationsCounter);
    g_counters->AddCounter(&allocationSizeCounter);
}

void Memory::UnregisterCounters()
{
    if (!ASSERT(g_counters != NULL))
        return;
    g_counters->RemoveCounter(&totalSizeCounter);
    g_counters->RemoveCounter(&totalHeapSizeCounter);
    g_counters->RemoveCounter(&totalTextureSizeCounter);
    g_counters->RemoveCounter(&allocationsCounter);
    g_counters->RemoveCounter(&allocationSizeCounter);
}

void Memory::AddObjectMemory(uint32_t size)
{
    objectMemoryUsage[kTextureMemory] += size;
}

void Memory::RemoveObjectMemory(uint32_t size)
{
    const int32_t type = kTextureMemory;
    uint32_t& usage = objectMemoryUsage[type];
    // More removed than was added would wrap the count to a huge figure: it stops at 0.
    if (!ASSERT_AS(usage >= size, "objectMemoryUsage.At(type) >= size"))
    {
        usage = 0;
        return;
    }
    usage -= size;
}

void Memory::CountAllocation(uint32_t bytes)
{
    // Ten calls of 100 bytes within an update interval of 0.5 seconds read as 20 allocations and
    // 2000 bytes per second.
    allocationsCounter.Add(1.0f);
    allocationSizeCounter.Add(static_cast<float>(bytes));
}
