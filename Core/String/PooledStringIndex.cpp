/*
 * Hashes a buffer's address to a bucket and chains the records that share it through their own
 * _nextWithAddress links. Add grows the bucket array through Reserve and Rebuild before it links a
 * record in; Find and Remove walk the one chain the address selects. A record's _buffer must
 * therefore stay the same from Add to Remove, or its chain can no longer be found.
 */
#include "Core/String/PooledStringIndex.h"

#include "Core/String/PooledString.h"
#include "Core/Utility/Output.h"

#include <cstring>

namespace
{
constexpr uint32_t kSmallestBucketCount = 8;
}

PooledStringIndex::~PooledStringIndex()
{
    delete[] buckets;
}

void PooledStringIndex::Reserve(int32_t wanted)
{
    // Doubling from 8 keeps the count a power of two, as BucketOf's shift requires: wanted 20 goes
    // 8, 16, 32. The array never shrinks.
    uint32_t newBucketCount = bucketCount > kSmallestBucketCount ? bucketCount : kSmallestBucketCount;
    while (wanted > 0 && newBucketCount < static_cast<uint32_t>(wanted))
        newBucketCount *= 2;
    if (newBucketCount != bucketCount)
        Rebuild(newBucketCount);
}

uint32_t PooledStringIndex::BucketOf(const char* text) const
{
    // Fibonacci hashing: the multiplication spreads the address's middle bits, where
    // heap blocks differ, into the top bits that pick the bucket.
    const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text));
    // With 8 buckets bucketBits is 3, and the shift by 61 leaves 0 to 7.
    return static_cast<uint32_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits));
}

void PooledStringIndex::Rebuild(uint32_t newBucketCount)
{
    PooledString** oldBuckets = buckets;
    const uint32_t oldBucketCount = bucketCount;
    buckets = new PooledString*[newBucketCount];
    std::memset(buckets, 0, sizeof(PooledString*) * newBucketCount);
    bucketCount = newBucketCount;
    bucketBits = 0;
    while ((1u << bucketBits) < bucketCount)
        ++bucketBits;
    for (uint32_t i = 0; i < oldBucketCount; ++i)
    {
        PooledString* record = oldBuckets[i];
        while (record != nullptr)
        {
            // Relinking overwrites _nextWithAddress, so the old successor is read first.
            PooledString* next = record->_nextWithAddress;
            const uint32_t bucket = BucketOf(record->_buffer);
            record->_nextWithAddress = buckets[bucket];
            buckets[bucket] = record;
            record = next;
        }
    }
    delete[] oldBuckets;
}

void PooledStringIndex::Add(PooledString* record)
{
    // At most one record a bucket on average.
    if (static_cast<uint32_t>(count) >= bucketCount)
        Reserve(count + 1);
    const uint32_t bucket = BucketOf(record->_buffer);
    record->_nextWithAddress = buckets[bucket];
    buckets[bucket] = record;
    ++count;
}

PooledString* PooledStringIndex::Find(const char* text) const
{
    if (bucketCount == 0 || text == nullptr)
        return nullptr;
    PooledString* record = buckets[BucketOf(text)];
    while (record != nullptr && record->_buffer != text)
        record = record->_nextWithAddress;
    return record;
}

void PooledStringIndex::Remove(PooledString* record)
{
    if (!ASSERT(bucketCount > 0))
        return;
    // link addresses the pointer that leads to the record, so a bucket's head and a later link are
    // unlinked alike.
    PooledString** link = &buckets[BucketOf(record->_buffer)];
    while (*link != nullptr && *link != record)
        link = &(*link)->_nextWithAddress;
    if (!ASSERT(*link == record))
        return;
    *link = record->_nextWithAddress;
    record->_nextWithAddress = nullptr;
    --count;
}

void PooledStringIndex::Clear()
{
    // The records keep their stale links; Add overwrites them.
    if (buckets != nullptr)
        std::memset(buckets, 0, sizeof(PooledString*) * bucketCount);
    count = 0;
}
