// The records of a string pool's texts in use, found by the address of their
// buffer in constant time on average. The records are the chains' links, so
// adding and removing allocate nothing; only a growth of the bucket array does.
// The index answers lookups only: nothing walks it, so the order of its chains
// (which follows addresses) never reaches anything the program shows or keeps.
#pragma once

#include <cstdint>

struct PooledString;

class PooledStringIndex
{
public:
    PooledStringIndex() = default;
    ~PooledStringIndex();
    PooledStringIndex(const PooledStringIndex&) = delete;
    PooledStringIndex& operator=(const PooledStringIndex&) = delete;

    // Buckets for count records, so that adding them does not grow the index.
    void Reserve(int32_t count);
    // The record's buffer must not be indexed already.
    void Add(PooledString* record);
    // The record whose buffer is text, or null.
    PooledString* Find(const char* text) const;
    // The record must be indexed.
    void Remove(PooledString* record);
    // Forgets every record; the buckets stay for the next use.
    void Clear();
    int32_t Count() const { return count; }

private:
    uint32_t BucketOf(const char* text) const;
    void Rebuild(uint32_t newBucketCount);

    PooledString** buckets = nullptr;
    uint32_t bucketCount = 0; // zero or a power of two
    int32_t bucketBits = 0;
    int32_t count = 0;
};
