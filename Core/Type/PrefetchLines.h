// Asks the processor to bring the cache lines of a range of bytes in ahead of their reads: a walk
// that reads the same few hundred bytes of each of many objects, which other work evicted since,
// otherwise waits for each object's lines one object at a time. Only a hint: it changes no value,
// and a line that is never read costs one fetch.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kCacheLineBytes = 64;

// Every line holding a byte of [begin, begin + byteCount), for reading.
[[gnu::always_inline]] inline void PrefetchLines(const void* begin, std::size_t byteCount)
{
    const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(kCacheLineBytes - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(begin) + byteCount;
    for (std::uintptr_t line = first; line < end; line += kCacheLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line), 0, 3);
}

// The lines of one object.
template <typename Object>
[[gnu::always_inline]] inline void PrefetchLinesOf(const Object& object)
{
    PrefetchLines(&object, sizeof(Object));
}
