#include "Core/String/StringPool.h"

#include "Core/Utility/Output.h"

#include <new>

StringPool::StringPool()
    : Pool("StringPool", true)
{
}

StringPool::~StringPool()
{
    ASSERT(_freeStrings.IsEmpty());
    ASSERT(_usedStrings.IsEmpty());
    // A pool destroyed without its teardown still frees its free buffers.
    ReturnRecords();
    _freeStrings.SetMaxCount(0, false);
    _usedStrings.SetMaxCount(0, false);
}

void StringPool::Setup(int32_t count)
{
    const bool isUsedEmpty = ASSERT(_usedStrings.IsEmpty());
    const bool isFreeEmpty = ASSERT(_freeStrings.IsEmpty());
    // An empty table still sets up: the records of a pool need at least one slot.
    const int32_t recordCount = count > 0 ? count : 1;
    Pool::Setup(sizeof(PooledString), static_cast<uint32_t>(recordCount));
    // Lists that still hold records keep them, so no buffer is lost.
    if (isUsedEmpty)
        _usedStrings.SetMaxCount(recordCount, false);
    if (isFreeEmpty)
        _freeStrings.SetMaxCount(recordCount, false);
}

PooledString* StringPool::TakeNewRecord()
{
    void* memory = Allocate(sizeof(PooledString));
    return new (memory) PooledString();
}

void StringPool::AllocateBuffer(PooledString& record, int32_t needed)
{
    // A record always arrives here without a buffer; one that has one would leak it.
    ASSERT_AS(record._buffer == nullptr, "_buffer == NULL");
    record._buffer = new char[needed];
    record._buffer[0] = '\0';
    record._bufferSize = needed;
}

char* StringPool::Acquire(int32_t length)
{
    const int32_t needed = (length > 0 ? length : 0) + 1;
    PooledString* record = nullptr;
    if (_freeStrings.IsEmpty())
    {
        record = TakeNewRecord();
        AllocateBuffer(*record, needed);
    }
    else
    {
        PooledString** chosen = _freeStrings.Begin();
        while (chosen != _freeStrings.End() && (*chosen)->_bufferSize < needed)
            ++chosen;
        if (chosen == _freeStrings.End())
        {
            // No free buffer is large enough: the oldest free one is replaced by one that is.
            chosen = _freeStrings.Begin();
            delete[](*chosen)->_buffer;
            (*chosen)->_buffer = nullptr;
            (*chosen)->_bufferSize = 0;
            AllocateBuffer(**chosen, needed);
        }
        record = *chosen;
        _freeStrings.Erase(chosen);
    }
    _usedStrings.PushBack(record);
    return record->_buffer;
}

void StringPool::Release(const char* text)
{
    PooledString** usedIter = _usedStrings.Begin();
    while (usedIter != _usedStrings.End() && (*usedIter)->_buffer != text)
        ++usedIter;
    if (!ASSERT(usedIter != _usedStrings.End()))
        return;
    PooledString* record = *usedIter;
    _usedStrings.Erase(usedIter);
    _freeStrings.PushBack(record);
}

void StringPool::Teardown()
{
    ASSERT(_usedStrings.IsEmpty());
    ReturnRecords();
    Pool::Teardown();
}

void StringPool::ReturnRecords()
{
    // A text still out may yet be read by its holder: its buffer is left to it, but its
    // record goes back, so no record outlives the pool's block.
    for (PooledString* record : _usedStrings)
    {
        record->~PooledString();
        Pool::Release(record);
    }
    _usedStrings.Clear();
    for (PooledString* record : _freeStrings)
    {
        delete[] record->_buffer;
        record->_buffer = nullptr;
        record->_bufferSize = 0;
        record->~PooledString();
        Pool::Release(record);
    }
    _freeStrings.Clear();
}
