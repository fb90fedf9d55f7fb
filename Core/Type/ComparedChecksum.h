// The checksum of values written on too many paths to mark each change, kept with a copy of their
// bytes: the sum is worked out again only when a value's bytes differ from the copy. Comparing a
// few hundred bytes costs a small part of summing them, and most of a world's values are the same
// from one checksum to the next. The values must hold everything their sum reads: an entity
// reference sums the entity's id, which a reused pointer does not show, so such terms are summed
// afresh beside the kept part.
//
// Builds with assertions check the kept sum against a fresh one, as KeptChecksum does.
#pragma once

#include "Core/Type/ByteDifference.h"
#include "Core/Type/KeptChecksum.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

template <typename... Values>
class ComparedChecksum
{
public:
    static constexpr std::size_t kByteCount = (sizeof(Values) + ...);

    // The kept sum when every value's bytes equal those it was summed from, else compute()'s (a
    // uint32_t), kept with a copy of the values.
    template <typename Compute>
    uint32_t Get(const Compute& compute, const Values&... values) const
    {
        if (kept.IsKnown() && IsCopyOf(values...)) [[likely]]
            return kept.Get(compute);
        return SumAgain(compute, values...);
    }

private:
    // Out of line, so that the kept case does not make room for the sum's work at every call.
    template <typename Compute>
    [[gnu::noinline]] uint32_t SumAgain(const Compute& compute, const Values&... values) const
    {
        std::size_t offset = 0;
        ((std::memcpy(copy + offset, static_cast<const void*>(&values), sizeof(Values)), offset += sizeof(Values)),
         ...);
        kept.MarkChanged();
        return kept.Get(compute);
    }

    bool IsCopyOf(const Values&... values) const
    {
        ByteDifference difference;
        std::size_t offset = 0;
        ((difference.Add<sizeof(Values)>(copy + offset, static_cast<const void*>(&values)), offset += sizeof(Values)),
         ...);
        return difference.IsNone();
    }

    mutable unsigned char copy[kByteCount] = {};
    mutable KeptChecksum kept;
};
