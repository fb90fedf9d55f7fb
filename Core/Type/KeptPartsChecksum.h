// The sum of the kept checksums of an object's parts (each a PartKeptChecksum that joined it),
// gathered in one place with a mark for each part: an object whose parts are unchanged answers
// their sum from one word of marks and the total beside it, instead of reading every part's kept
// sum, each in a cache line of its own across the object. A checksum then reads again only the
// parts marked since the last one.
//
// Builds with assertions sum every part afresh at every call (each part's kept sum checking its
// own state) and report a total that differs, as KeptChecksum does: a part changed without a mark
// is reported by its own kept sum and by the total.
#pragma once

#include "Core/Type/KeptChecksum.h"
#include "Core/Type/PartKeptChecksum.h"

#include <cstddef>
#include <cstdint>
#include <utility>

template <std::size_t kCount>
class KeptPartsChecksum
{
    static_assert(kCount > 0 && kCount < 32, "a bit of the marks for each part");

public:
    KeptPartsChecksum() = default;
    // Parts join the object they are in, never a copy's.
    KeptPartsChecksum(const KeptPartsChecksum&) = delete;
    KeptPartsChecksum& operator=(const KeptPartsChecksum&) = delete;

    // part's sum is the slot-th of the sums Get is given.
    void Join(PartKeptChecksum& part, std::size_t slot) { part.JoinWhole(marks, 1u << slot); }

    // The sum of the parts' checksums, each partSum() (a uint32_t) given in the order of the slots
    // at every call; only those of the parts marked since the last call are called.
    template <typename... PartSums>
    [[gnu::always_inline]] uint32_t Get(const PartSums&... partSums) const
    {
        static_assert(sizeof...(PartSums) == kCount, "a sum for each slot");
        if (marks != 0) [[unlikely]]
            SumMarked(partSums...);
#ifndef NDEBUG
        // Every part afresh (each checking its own kept sum) against the total; a total found stale
        // is summed again whole, so that it is reported once.
        checked.Keep(total);
        if (checked.Get([&partSums...] { return (static_cast<uint32_t>(partSums()) + ...); }) != total)
        {
            marks = (1u << kCount) - 1u;
            SumMarked(partSums...);
        }
#endif
        return total;
    }

private:
    // Out of line, so that the unchanged case does not make room for the parts' sums.
    template <typename... PartSums>
    [[gnu::noinline]] void SumMarked(const PartSums&... partSums) const
    {
        [&]<std::size_t... Slot>(std::index_sequence<Slot...>)
        {
            ((marks & (1u << Slot) ? Replace(Slot, static_cast<uint32_t>(partSums())) : void()), ...);
        }
        (std::index_sequence_for<PartSums...>{});
        marks = 0;
    }
    void Replace(std::size_t slot, uint32_t sum) const
    {
        total += sum - sums[slot];
        sums[slot] = sum;
    }

    // Every part is summed at the first call.
    mutable uint32_t marks = (1u << kCount) - 1u;
    mutable uint32_t total = 0;
    mutable uint32_t sums[kCount] = {};
#ifndef NDEBUG
    mutable KeptChecksum checked;
#endif
};
