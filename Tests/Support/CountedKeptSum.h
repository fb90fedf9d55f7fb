// A part whose state is one value summed as itself through a kept checksum of type Kept (a
// KeptChecksum or a form of it), with a count of the sums worked out: what a test of a kept form
// reads to see which sums were worked out again.
#pragma once

#include <cstdint>

template <typename Kept>
struct CountedKeptSum
{
    uint32_t value = 0;
    mutable int32_t computed = 0;
    Kept kept;

    uint32_t Checksum() const
    {
        return kept.Get([this] {
            ++computed;
            return value;
        });
    }
};
