// The sound device's memory accounting: the bytes of decoded samples and
// stream buffers that the device holds, their peak, and the hard limit beyond
// which no sound is created (the block the device may use).
#pragma once

#include <cstdint>

class OpenAlSoundMemory
{
public:
    // Zeroes the counts and sets the limit in bytes.
    void Setup(int64_t newLimit);
    // Counts size more bytes; false, counting nothing, when that would pass the limit.
    bool TryAllocate(int64_t size);
    void Free(int64_t size);

    int64_t Current() const { return current; }
    int64_t Peak() const { return peak; }
    int64_t Limit() const { return limit; }

private:
    int64_t current = 0;
    int64_t peak = 0;
    int64_t limit = 0;
};
