// One buffer of a string pool: the record the pool hands out from its block.
// A record sits in one of the pool's lists (in use, or free); a free record is
// also in the list of its size class, and a record in use in the chain of its
// address in the pool's index.
#pragma once

#include <cstdint>

struct PooledString
{
    char* _buffer = nullptr;
    int32_t _bufferSize = 0; // characters, the terminator included
    PooledString* _previous = nullptr;
    PooledString* _next = nullptr;
    PooledString* _previousOfSize = nullptr;
    PooledString* _nextOfSize = nullptr;
    PooledString* _nextWithAddress = nullptr;
};
