// The core's memory figures: texture memory as the texture code raises and
// lowers it, allocation rates, and the platform's heap statistics, shown as
// the five counters of the group "Memory". The platform creates its own form
// of this object (g_memory) with the other platform objects.
#pragma once

#include "Core/Debug/ProvidedCounter.h"
#include "Core/Debug/RateCounter.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class Memory : public CounterValueProvider
{
public:
    static constexpr int32_t kObjectMemoryTypeCount = 2;
    static constexpr int32_t kTextureMemory = 0;

    Memory();
    // Every texture byte must have been removed by now.
    virtual ~Memory();
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

    // "Total Size (Textures)" in megabytes; "Total Size" and "Total Size (Heap)" have no source here.
    float GetCounterValue(const Counter& counter) override;

    // Adds the five counters to g_counters, or removes them, in display order.
    void RegisterCounters();
    void UnregisterCounters();

    // Texture bytes, up and down.
    void AddObjectMemory(uint32_t size);
    void RemoveObjectMemory(uint32_t size);
    uint32_t GetObjectMemory(int32_t type) const { return objectMemoryUsage[type]; }

    // One allocation of the given bytes, for the allocation rates.
    void CountAllocation(uint32_t bytes);

    // The platform's heap: a report into the log and four figures (bytes and blocks).
    virtual void LogDebugHeapReport() = 0;
    virtual uint64_t GetHeapBlockCount() = 0;
    virtual uint64_t GetHeapSize() = 0;
    virtual uint64_t GetHeapPeakSize() = 0;
    virtual uint64_t GetHeapTotalAllocated() = 0;

    const Counter& GetTotalSizeCounter() const { return totalSizeCounter; }
    const Counter& GetTotalHeapSizeCounter() const { return totalHeapSizeCounter; }
    const Counter& GetTotalTextureSizeCounter() const { return totalTextureSizeCounter; }
    const RateCounter& GetAllocationsCounter() const { return allocationsCounter; }
    const RateCounter& GetAllocationSizeCounter() const { return allocationSizeCounter; }

private:
    FixedArray<uint32_t, kObjectMemoryTypeCount> objectMemoryUsage;
    ProvidedCounter totalSizeCounter;
    ProvidedCounter totalHeapSizeCounter;
    ProvidedCounter totalTextureSizeCounter;
    RateCounter allocationsCounter;
    RateCounter allocationSizeCounter;
};

extern Memory* g_memory;
