// Heap text buffers handed out and taken back for reuse, for owners that hold
// many short texts for a while (the string table, chat lines, request texts):
// a released buffer stays allocated and serves the next request that fits, so
// repeated cycles of similar lengths allocate nothing. The records that carry
// the buffers come from the pool itself; past the set-up count they come from
// the heap after the pool's one-time warning.
//
// Buffers are sized by class (a quarter of a power of two apart), so a free
// buffer of a request's class always fits it and one of the same length is
// found at once; acquiring and releasing take constant time on average, also
// for a table of tens of thousands of texts.
#pragma once

#include "Core/String/PooledString.h"
#include "Core/String/PooledStringIndex.h"
#include "Core/String/PooledStringList.h"
#include "Core/String/StringLib.h"
#include "Core/Type/Pool.h"
#include "Core/Type/UnorderedMap.h"

#include <cstdint>

class StringPool : public Pool
{
public:
    // Buffer sizes from 16 characters up, four classes to each doubling.
    static constexpr int32_t kSmallestBufferSize = 16;
    static constexpr int32_t kSizeClassCount = 109;

    StringPool();
    ~StringPool() override;

    // Reserves records for count texts; asserts that no text is out or kept free.
    void Setup(int32_t count);
    // A buffer of at least length + 1 characters; its contents are whatever it last held.
    char* Acquire(int32_t length);
    // Gives back a buffer from Acquire; one that is not out is reported and ignored.
    void Release(const char* text);
    // Frees every free buffer and the records; texts still out are reported and left to
    // their holders (never freed by the pool).
    void Teardown();

    int32_t UsedCount() const { return _usedStrings.Count(); }
    int32_t FreeCount() const { return _freeStrings.Count(); }

    // The class of a buffer of at least needed characters, and the buffer size of a class.
    static int32_t SizeClassOf(int32_t needed);
    static int32_t SizeOfClass(int32_t sizeClass);

private:
    using UsageList = PooledStringList<&PooledString::_previous, &PooledString::_next>;
    using SizeList = PooledStringList<&PooledString::_previousOfSize, &PooledString::_nextOfSize>;

    PooledString* TakeNewRecord();
    // The oldest free record of the smallest class from sizeClass up that has one, or null.
    PooledString* FindFreeFrom(int32_t sizeClass) const;
    void AddFree(PooledString* record);
    void RemoveFree(PooledString* record);
    // Frees the free buffers and gives every record back to the pool.
    void ReturnRecords();
    static void AllocateBuffer(PooledString& record, int32_t needed);

    // In the order of release.
    UsageList _freeStrings;
    // In the order of acquisition.
    UsageList _usedStrings;
    // The free records of each size class, in the order of release.
    SizeList freeOfSize[kSizeClassCount];
    // A bit for each size class that has a free record.
    uint64_t freeClassBits[(kSizeClassCount + 63) / 64] = {};
    // The records in use by the address of their text.
    PooledStringIndex usedIndex;
};

// A string pool with a map whose key texts are buffers of that pool.
template <typename V>
class StringPoolMap : public StringPool
{
public:
    using Map = UnorderedMap<const char*, V>;

    ~StringPoolMap() override = default;

    // A copy of key in a buffer of the pool becomes the entry's key. A key already present is
    // reported ("!HasKey(key)"), keeps its value and takes no buffer.
    void Add(const char* key, const V& value)
    {
        if (!ASSERT_AS(!map.HasKey(key), "!HasKey(key)"))
            return;
        const int32_t length = GetStringLength(key);
        char* copy = Acquire(length);
        StringCopy(copy, static_cast<size_t>(length) + 1, key);
        map.Add(copy, value);
    }

    // Releases every key text back to the pool and empties the map. Values that own
    // anything are the owner's to release first.
    void ReleaseAll()
    {
        for (auto& entry : map)
            Release(entry.first);
        map.Clear();
    }

    Map& GetMap() { return map; }
    const Map& GetMap() const { return map; }
    bool IsEmpty() const { return map.Count() == 0; }

private:
    Map map;
};
