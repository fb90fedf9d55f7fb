#include "Core/String/StringPool.h"

#include "Core/Utility/Output.h"

#include <bit>
#include <climits>
#include <iterator>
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
}

void StringPool::Setup(int32_t count)
{
    ASSERT(_usedStrings.IsEmpty());
    ASSERT(_freeStrings.IsEmpty());
    // An empty table still sets up: the records of a pool need at least one slot.
    const int32_t recordCount = count > 0 ? count : 1;
    Pool::Setup(sizeof(PooledString), static_cast<uint32_t>(recordCount));
    usedIndex.Reserve(recordCount);
}

int32_t StringPool::SizeClassOf(int32_t needed)
{
    if (needed <= kSmallestBufferSize)
        return 0;
    // needed lies in (2^power, 2^(power+1)], split into four steps of a quarter of 2^power.
    const uint32_t wanted = static_cast<uint32_t>(needed);
    const int32_t power = static_cast<int32_t>(std::bit_width(wanted - 1)) - 1;
    const uint32_t step = 1u << (power - 2);
    const uint32_t quarter = (wanted - (1u << power) + step - 1) / step;
    return (power - 4) * 4 + static_cast<int32_t>(quarter);
}

int32_t StringPool::SizeOfClass(int32_t sizeClass)
{
    if (sizeClass <= 0)
        return kSmallestBufferSize;
    const int32_t power = 4 + (sizeClass - 1) / 4;
    const int64_t quarter = (sizeClass - 1) % 4 + 1;
    const int64_t size = (int64_t{1} << power) + quarter * (int64_t{1} << (power - 2));
    // The last class holds the largest sizes an int counts.
    return size < INT32_MAX ? static_cast<int32_t>(size) : INT32_MAX;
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

PooledString* StringPool::FindFreeFrom(int32_t sizeClass) const
{
    for (int32_t word = sizeClass / 64; word < static_cast<int32_t>(std::size(freeClassBits)); ++word)
    {
        uint64_t bits = freeClassBits[word];
        if (word == sizeClass / 64)
            bits &= ~uint64_t{0} << (sizeClass % 64);
        if (bits != 0)
            return freeOfSize[word * 64 + std::countr_zero(bits)].Front();
    }
    return nullptr;
}

void StringPool::AddFree(PooledString* record)
{
    const int32_t sizeClass = SizeClassOf(record->_bufferSize);
    _freeStrings.PushBack(record);
    freeOfSize[sizeClass].PushBack(record);
    freeClassBits[sizeClass / 64] |= uint64_t{1} << (sizeClass % 64);
}

void StringPool::RemoveFree(PooledString* record)
{
    const int32_t sizeClass = SizeClassOf(record->_bufferSize);
    _freeStrings.Remove(record);
    freeOfSize[sizeClass].Remove(record);
    if (freeOfSize[sizeClass].IsEmpty())
        freeClassBits[sizeClass / 64] &= ~(uint64_t{1} << (sizeClass % 64));
}

char* StringPool::Acquire(int32_t length)
{
    const int32_t sizeClass = SizeClassOf((length > 0 ? length : 0) + 1);
    // The smallest free buffer that fits: the one free longest in its class.
    PooledString* record = FindFreeFrom(sizeClass);
    if (record != nullptr)
    {
        RemoveFree(record);
    }
    else if (!_freeStrings.IsEmpty())
    {
        // No free buffer is large enough: the oldest free one is replaced by one that is.
        record = _freeStrings.Front();
        RemoveFree(record);
        delete[] record->_buffer;
        record->_buffer = nullptr;
        record->_bufferSize = 0;
        AllocateBuffer(*record, SizeOfClass(sizeClass));
    }
    else
    {
        record = TakeNewRecord();
        AllocateBuffer(*record, SizeOfClass(sizeClass));
    }
    _usedStrings.PushBack(record);
    usedIndex.Add(record);
    return record->_buffer;
}

void StringPool::Release(const char* text)
{
    PooledString* record = usedIndex.Find(text);
    if (!ASSERT_AS(record != nullptr, "usedIter != _usedStrings.End()"))
        return;
    usedIndex.Remove(record);
    _usedStrings.Remove(record);
    AddFree(record);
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
    usedIndex.Clear();
    while (!_usedStrings.IsEmpty())
    {
        PooledString* record = _usedStrings.Front();
        _usedStrings.Remove(record);
        record->~PooledString();
        Pool::Release(record);
    }
    while (!_freeStrings.IsEmpty())
    {
        PooledString* record = _freeStrings.Front();
        RemoveFree(record);
        delete[] record->_buffer;
        record->_buffer = nullptr;
        record->_bufferSize = 0;
        record->~PooledString();
        Pool::Release(record);
    }
}
