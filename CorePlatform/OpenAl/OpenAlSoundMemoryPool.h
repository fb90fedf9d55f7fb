// The read buffers of the sound-bank loader. A released buffer is kept for the
// next bank that fits in it, so steady play stops allocating once the pool
// holds buffers of the sizes in use. The pool takes no lock: the loader calls
// it under its memory-pool lock.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"

#include <cstdint>

class OpenAlSoundMemoryPool
{
public:
    static constexpr uint32_t kBufferRecordCount = 50;

    OpenAlSoundMemoryPool();
    // Every buffer must have been released and freed by Teardown.
    ~OpenAlSoundMemoryPool();
    OpenAlSoundMemoryPool(const OpenAlSoundMemoryPool&) = delete;
    OpenAlSoundMemoryPool& operator=(const OpenAlSoundMemoryPool&) = delete;

    void Setup();
    // Frees every free buffer; every buffer must have been released.
    void Teardown();

    // A block of at least size bytes: the first free one that is large enough, else the
    // first free one reallocated to exactly size bytes, else a new one of exactly size
    // bytes. Null only when the memory cannot be had.
    uint8_t* Acquire(uint32_t size);
    // Keeps the block for reuse.
    void Release(uint8_t* bytes);

    int32_t FreeBufferCount() const { return freeBuffers.Count(); }
    int32_t UsedBufferCount() const { return usedBuffers.Count(); }
    // The size of the free buffer at i, in list order.
    uint32_t FreeBufferSize(int32_t i) const;

private:
    struct Buffer
    {
        uint8_t* bytes = nullptr;
        uint32_t size = 0;
    };

    Pool bufferPool;
    DynamicVector<Buffer*> freeBuffers;
    DynamicVector<Buffer*> usedBuffers;
};
