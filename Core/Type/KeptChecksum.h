// The checksum of a part of a world kept between changes of the state it sums: the part marks it
// on every path that changes that state, and the sum is worked out again only when it is asked for
// after a mark. A world checksum sums thousands of values that change only at a build, a level or
// a cast; keeping their sums is what lets it be taken between ticks.
//
// Builds with assertions (no NDEBUG) work the sum out afresh at every call and report a kept sum
// that differs, answering the fresh one: a missed mark would otherwise give a stale sum, which
// shows only as a desynchronised match. The reports are counted, and the test programs fail when
// any was made, so every test run in such a build checks every mark it passes through.
#pragma once

#include <cstdint>

class KeptChecksum
{
public:
    void MarkChanged() { isKnown = false; }
    bool IsKnown() const { return isKnown; }
    // Keeps a sum worked out from the change itself (the old sum and the terms that changed);
    // builds with assertions check it against a fresh sum at the next Get.
    void Keep(uint32_t known)
    {
        sum = known;
        isKnown = true;
    }

    // The kept sum, or compute()'s (a uint32_t) when the state changed since it was kept.
    template <typename Compute>
    uint32_t Get(const Compute& compute) const
    {
#ifndef NDEBUG
        if (isKnown)
        {
            const uint32_t fresh = compute();
            if (fresh != sum)
            {
                ReportStale(sum, fresh);
                sum = fresh;
            }
            return sum;
        }
#else
        if (isKnown) [[likely]]
            return sum;
#endif
        return SumAgain(compute);
    }

    // How many kept sums were found stale in this process (builds with assertions only).
    static int32_t StaleCount();

private:
    // Out of line, so that the kept case does not make room for the sum's work at every call.
    template <typename Compute>
    [[gnu::noinline]] uint32_t SumAgain(const Compute& compute) const
    {
        sum = compute();
        isKnown = true;
        return sum;
    }

    static void ReportStale(uint32_t kept, uint32_t fresh);

    mutable uint32_t sum = 0;
    mutable bool isKnown = false;
};
