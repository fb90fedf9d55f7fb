// The checksum of values that lie in a few runs of one object's bytes, kept with a copy of those
// runs: the sum is worked out again only when some byte of a run differs from the copy. Inlined
// where the runs are named by members of one object, every run's length is a constant, and the
// compare becomes a few word compares a run (ByteDifference's, 16 bytes at a time), where copying each value out first
// costs a load and a store each and a call of memcmp some dozens of instructions more. Bytes in a run that the sum does
// not read (padding, a value summed elsewhere) cost at most one more sum after they change; a value that changes at
// nearly every call belongs outside the runs, summed directly.
//
// The runs must hold every value the sum reads, and an entity reference's term (the entity's id)
// is not in its bytes: such terms are summed afresh beside the kept part. Builds with assertions
// check the kept sum against a fresh one, as KeptChecksum does.
#pragma once

#include "Core/Type/ByteDifference.h"
#include "Core/Type/KeptChecksum.h"
#include "Core/Utility/Output.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// kSize bytes of an object from first's, a constant so that the compare of the run is a few word
// compares without a loop; builds with assertions check that the run ends at the end of last.
template <std::size_t kSize>
struct ByteRun
{
    static constexpr std::size_t kByteCount = kSize;
    const unsigned char* first;
};

// The run of value's own bytes.
template <typename T>
ByteRun<sizeof(T)> RunOf(const T& value)
{
    return ByteRun<sizeof(T)>{reinterpret_cast<const unsigned char*>(&value)};
}
// The run from first's bytes to the end of last's, members of one object in that order, which
// are kSize bytes.
template <std::size_t kSize, typename First, typename Last>
ByteRun<kSize> RunOf(const First& first, [[maybe_unused]] const Last& last)
{
    const unsigned char* begin = reinterpret_cast<const unsigned char*>(&first);
#ifndef NDEBUG
    ASSERT(reinterpret_cast<const unsigned char*>(&last + 1) - begin == static_cast<std::ptrdiff_t>(kSize));
#endif
    return ByteRun<kSize>{begin};
}

template <std::size_t kCapacity>
class ComparedRunsChecksum
{
public:
    // The kept sum while the runs hold the bytes it was summed from, else compute()'s (a
    // uint32_t), kept with a copy of them. Always inlined, as are the compares: only there are the
    // runs' lengths constants, which turn each compare into a few word compares instead of a loop.
    template <typename Compute, typename... Runs>
    [[gnu::always_inline]] uint32_t Get(const Compute& compute, const Runs&... runs) const
    {
        static_assert((Runs::kByteCount + ...) <= kCapacity, "the copy holds every run");
        // One branch for all the runs: their differences are gathered first.
        ByteDifference difference;
        std::size_t offset = 0;
        ((difference.Add<Runs::kByteCount>(copy + offset, runs.first), offset += Runs::kByteCount), ...);
        if (!difference.IsNone() || !kept.IsKnown())
        {
            offset = 0;
            ((std::memcpy(copy + offset, runs.first, Runs::kByteCount), offset += Runs::kByteCount), ...);
            kept.MarkChanged();
        }
        return kept.Get(compute);
    }

private:
    mutable unsigned char copy[kCapacity] = {};
    mutable KeptChecksum kept;
};
