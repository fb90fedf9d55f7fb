// The sum of the Fletcher-32 terms of a few floats, each term kept beside the bits it was worked
// out from: a checksum compares the bits and works out again only the terms of the values that
// moved. For timers of which one or two run at a time (a use's steps, a cooldown): summing them all
// again whenever one moved costs a Fletcher-32 for each, at every tick of the running one.
//
// Builds with assertions check the kept sum against a fresh one, as KeptChecksum does.
#pragma once

#include "Core/Type/Checksum.h"
#include "Core/Type/KeptChecksum.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

template <std::size_t kCount>
class ComparedFloatsChecksum
{
public:
    ComparedFloatsChecksum()
    {
        for (uint32_t& term : terms)
        {
            term = TermOf(0);
            sum += term;
        }
    }

    // The sum of ComputeFletcher32(value) over the values, which are the same kCount in the same
    // order at every call. Inlined, so that the compare is a load and a compare a value; the
    // values are read again only when one moved.
    template <typename... Floats>
    [[gnu::always_inline]] uint32_t Get(const Floats&... values) const
    {
        static_assert(sizeof...(Floats) == kCount, "one kept term a value");
        uint32_t difference = 0;
        std::size_t i = 0;
        ((difference |= BitsOf(values) ^ keptBits[i++]), ...);
        if (difference != 0) [[unlikely]]
        {
            const uint32_t bits[kCount] = {BitsOf(values)...};
            SumAgain(bits);
        }
#ifndef NDEBUG
        // The kept sum against a fresh one, reported as KeptChecksum reports a stale sum.
        checked.Keep(sum);
        return checked.Get([&values...] { return (ComputeFletcher32(values) + ...); });
#else
        return sum;
#endif
    }

private:
    static uint32_t BitsOf(float value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        return bits;
    }
    static uint32_t TermOf(uint32_t bits)
    {
        return ComputeFletcher32(static_cast<int32_t>(bits));
    }

    // The terms of the values that moved. Out of line, so that the kept case does not make room
    // for the sums at every call.
    [[gnu::noinline]] void SumAgain(const uint32_t* bits) const
    {
        for (std::size_t i = 0; i < kCount; ++i)
        {
            if (bits[i] == keptBits[i])
                continue;
            const uint32_t term = TermOf(bits[i]);
            sum += term - terms[i];
            terms[i] = term;
            keptBits[i] = bits[i];
        }
    }

    // The bits each term was worked out from, all 0 (the bits of 0.0f) at first, their terms and
    // the terms' sum.
    mutable uint32_t keptBits[kCount] = {};
    mutable uint32_t terms[kCount];
    mutable uint32_t sum = 0;
#ifndef NDEBUG
    mutable KeptChecksum checked;
#endif
};
