// The platform's memory object (in place of the Windows one). The heap figures
// come from the process status the kernel keeps in /proc/self/status: the
// resident set stands for the heap, since the C library's allocator keeps no
// figures of its own that hold under every allocator. Block counts and totals
// allocated need a tracking heap, which this program does not have: they answer 0.
#pragma once

#include "Core/Debug/Memory.h"

#include <cstdint>

class LinuxMemory : public Memory
{
public:
    void LogDebugHeapReport() override;
    uint64_t GetHeapBlockCount() override { return 0; }
    // Bytes resident now ("VmRSS") and at the most ("VmHWM").
    uint64_t GetHeapSize() override;
    uint64_t GetHeapPeakSize() override;
    uint64_t GetHeapTotalAllocated() override { return 0; }

    // The bytes of the line "<key>: <n> kB" of a process status text; 0 when
    // the key is missing or its value is no number.
    static uint64_t ParseStatusBytes(const char* statusText, const char* key);

private:
    static uint64_t ReadStatusBytes(const char* key);
};
