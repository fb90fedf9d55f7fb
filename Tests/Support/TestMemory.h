// The core's memory figures without a platform heap behind them: the counters and
// rates of Memory as they are, every heap statistic 0.
#pragma once

#include "Core/Debug/Memory.h"

class TestMemory : public Memory
{
public:
    void LogDebugHeapReport() override {}
    uint64_t GetHeapBlockCount() override { return 0; }
    uint64_t GetHeapSize() override { return 0; }
    uint64_t GetHeapPeakSize() override { return 0; }
    uint64_t GetHeapTotalAllocated() override { return 0; }
};
