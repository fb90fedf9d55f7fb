/*
 * Hands out read buffers by moving their records between a free list and a used list. Acquire
 * takes a record from the free list, or a new one when that list is empty, and Release finds it
 * again by its block's address. The records live in a pool and their blocks on the heap, so a
 * record can stay listed without a block.
 */
#include "CorePlatform/OpenAl/OpenAlSoundMemoryPool.h"

#include "Core/Utility/Output.h"

#include <new>

OpenAlSoundMemoryPool::OpenAlSoundMemoryPool()
    : bufferPool("OpenAlSoundMemoryPool", true)
{
}

OpenAlSoundMemoryPool::~OpenAlSoundMemoryPool()
{
    ASSERT(freeBuffers.IsEmpty());
    ASSERT(usedBuffers.IsEmpty());
}

void OpenAlSoundMemoryPool::Setup()
{
    ASSERT(usedBuffers.IsEmpty());
    ASSERT(freeBuffers.IsEmpty());
    bufferPool.Setup(sizeof(Buffer), kBufferRecordCount);
    freeBuffers.SetMaxCount(kBufferRecordCount, false);
    usedBuffers.SetMaxCount(kBufferRecordCount, false);
}

void OpenAlSoundMemoryPool::Teardown()
{
    ASSERT(usedBuffers.IsEmpty());
    for (Buffer* buffer : freeBuffers)
    {
        delete[] buffer->bytes;
        buffer->~Buffer();
        bufferPool.Release(buffer);
    }
    freeBuffers.Clear();
    bufferPool.Teardown();
}

uint8_t* OpenAlSoundMemoryPool::Acquire(uint32_t size)
{
    Buffer* buffer = nullptr;
    if (freeBuffers.IsEmpty())
    {
        void* record = bufferPool.Allocate(sizeof(Buffer));
        if (!ASSERT(record != nullptr))
            return nullptr;
        buffer = new (record) Buffer();
        ASSERT(buffer->bytes == nullptr);
    }
    else
    {
        Buffer** chosen = freeBuffers.Begin();
        // First fit, not best fit: with free sizes 100, 300 and 200, a request for 150 takes the
        // 300.
        while (chosen != freeBuffers.End() && (*chosen)->size < size)
            ++chosen;
        if (chosen == freeBuffers.End())
        {
            // None is large enough: the first one is replaced by a block of the size asked for.
            chosen = freeBuffers.Begin();
            delete[](*chosen)->bytes;
            (*chosen)->bytes = nullptr;
            (*chosen)->size = 0;
        }
        buffer = *chosen;
        freeBuffers.Erase(chosen);
    }

    // Reached by a new record, by one whose block was just deleted, and by a free one left without
    // a block that a request for 0 bytes matched. A request for 0 still allocates one byte, so the
    // caller gets a real address that Release can find.
    if (buffer->bytes == nullptr)
    {
        buffer->bytes = new (std::nothrow) uint8_t[size > 0 ? size : 1];
        buffer->size = buffer->bytes != nullptr ? size : 0;
    }
    if (buffer->bytes == nullptr)
    {
        // Out of memory: the record goes back to the free list without a block.
        freeBuffers.PushBack(buffer);
        return nullptr;
    }
    usedBuffers.PushBack(buffer);
    return buffer->bytes;
}

void OpenAlSoundMemoryPool::Release(uint8_t* bytes)
{
    Buffer** usedIter = usedBuffers.Begin();
    while (usedIter != usedBuffers.End() && (*usedIter)->bytes != bytes)
        ++usedIter;
    if (!ASSERT(usedIter != usedBuffers.End()))
        return;
    Buffer* buffer = *usedIter;
    usedBuffers.Erase(usedIter);
    freeBuffers.PushBack(buffer);
}

uint32_t OpenAlSoundMemoryPool::FreeBufferSize(int32_t i) const
{
    if (!ASSERT(freeBuffers.IsIndexValid(i)))
        return 0;
    return freeBuffers[i]->size;
}
