// Values as their bit patterns, in the order they are added: what a build read, gathered so that a
// later build can tell whether it would read the same and keep the earlier result. Two lists are
// equal only when every value is the same bit for bit (a float's sign of zero and its NaN payload
// included), so an equal list never stands for an input that differs. Clearing keeps the storage:
// gathering again for an equal build allocates nothing.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>
#include <cstring>

class BitPatternList
{
public:
    void Clear() { patterns.Clear(); }
    void Add(int32_t value) { patterns.PushBack(static_cast<uint32_t>(value)); }
    void Add(float value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        patterns.PushBack(bits);
    }

    int32_t Count() const { return patterns.Count(); }
    bool IsEqual(const BitPatternList& other) const
    {
        return patterns.Count() == other.patterns.Count() &&
               (patterns.IsEmpty() || std::memcmp(patterns.Begin(), other.patterns.Begin(),
                                                  sizeof(uint32_t) * static_cast<size_t>(patterns.Count())) == 0);
    }

private:
    DynamicVector<uint32_t> patterns;
};
