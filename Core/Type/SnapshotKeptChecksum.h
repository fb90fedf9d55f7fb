// A checksum kept beside a copy of the values it was summed from, for a part whose state is
// written from too many places for each to mark a change: each call compares the part's current
// values with the copy, and where some differ the kept sum follows them by their terms alone
// (SummedWordTerms), without summing the rest again. The copy must hold every value the sum reads;
// builds with assertions check the kept sum against a fresh one as KeptChecksum does, so a value
// left out of the copy, or a term recorded wrongly, fails the tests that change it.
#pragma once

#include "Core/Type/KeptChecksum.h"
#include "Core/Type/SummedWordTerms.h"
#include "Core/Type/SummedWords.h"

#include <cstdint>

template <int32_t kCount>
class SnapshotKeptChecksum
{
public:
    // The sum of current, whose words enter it as terms give; compute() (a uint32_t) sums the
    // part's state afresh, for the first call and the checks.
    template <typename Compute>
    uint32_t Get(const SummedWords<kCount>& current, const SummedWordTerms<kCount>& terms, const Compute& compute) const
    {
        if (!kept.IsKnown())
            snapshot = current;
        else if (!(current == snapshot))
        {
            // A change touches a few words: blocks of four that compare equal are passed over.
            constexpr int32_t kBlock = 4;
            for (int32_t block = 0; block < kCount; block += kBlock)
            {
                const int32_t end = block + kBlock < kCount ? block + kBlock : kCount;
                if (current.EqualsIn(snapshot, block, end))
                    continue;
                for (int32_t i = block; i < end; ++i)
                {
                    const uint32_t now = current.Word(i);
                    const uint32_t then = snapshot.Word(i);
                    if (now != then)
                        sum += terms.Term(i, now) - terms.Term(i, then);
                }
            }
            snapshot = current;
            kept.Keep(sum);
        }
        sum = kept.Get(compute);
        return sum;
    }

private:
    mutable SummedWords<kCount> snapshot;
    mutable uint32_t sum = 0;
    mutable KeptChecksum kept;
};
