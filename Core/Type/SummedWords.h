// The 32-bit values a checksum sums, copied out in the order it sums them: a flag as 0 or 1, an
// integer as itself, a float by its bit pattern. Two copies compare as one run of bytes, so a part
// can tell that the values under its kept sum are still those it was summed from for the cost of
// a copy and a compare, a fraction of summing the same values term by term. The weight each
// value's term is multiplied by is ignored here; SummedWordTerms records it.
#pragma once

#include "Core/Math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

template <int32_t kCount>
class SummedWords
{
public:
    // Beyond kCount a value is counted but not kept, which IsFull() then shows.
    void Add(uint32_t word, uint32_t = 1u)
    {
        if (count < kCount)
            words[count] = word;
        ++count;
    }
    void Add(int32_t value, uint32_t weight = 1u) { Add(static_cast<uint32_t>(value), weight); }
    void Add(bool value, uint32_t weight = 1u) { Add(value ? 1u : 0u, weight); }
    void Add(float value, uint32_t weight = 1u)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        Add(bits, weight);
    }
    void Add(const Vector3& value, uint32_t weight = 1u)
    {
        Add(value.x, weight);
        Add(value.y, weight);
        Add(value.z, weight);
    }

    // Exactly kCount values were added.
    bool IsFull() const { return count == kCount; }
    uint32_t Word(int32_t i) const { return words[i]; }
    // Words begin .. end - 1 are equal in both, bit for bit.
    bool EqualsIn(const SummedWords& rhs, int32_t begin, int32_t end) const
    {
        return std::memcmp(words + begin, rhs.words + begin, sizeof(uint32_t) * static_cast<size_t>(end - begin)) == 0;
    }

    // Bit for bit, so that a float's -0 and 0, or two NaNs of other bits, differ as their sums do.
    bool operator==(const SummedWords& rhs) const { return std::memcmp(words, rhs.words, sizeof(words)) == 0; }

private:
    uint32_t words[kCount] = {};
    int32_t count = 0;
};
