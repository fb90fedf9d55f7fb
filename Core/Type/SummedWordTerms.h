// How each word of a SummedWords copy enters its checksum, for a sum that is a constant plus one
// term per word: the word itself (a flag, an integer, an entity's id) or its Fletcher-32 term (a
// float), times a weight (i + 1 for a value of a container's element i, else 1). The terms are
// recorded by the same code that copies the words, called with this in place of the copy, so the
// two cannot fall out of step. With wrapping arithmetic, a sum then follows a change of some words
// by their terms alone.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

template <int32_t kCount>
class SummedWordTerms
{
public:
    void Add(uint32_t, uint32_t weight = 1u) { AddTerm(weight, false); }
    void Add(int32_t, uint32_t weight = 1u) { AddTerm(weight, false); }
    void Add(bool, uint32_t weight = 1u) { AddTerm(weight, false); }
    void Add(float, uint32_t weight = 1u) { AddTerm(weight, true); }
    void Add(const Vector3&, uint32_t weight = 1u)
    {
        for (int32_t i = 0; i < 3; ++i)
            AddTerm(weight, true);
    }

    // Exactly kCount terms were added.
    bool IsFull() const { return count == kCount; }

    // The term word i adds to the sum when it holds word.
    uint32_t Term(int32_t i, uint32_t word) const
    {
        const uint32_t value = isFletcher[i] ? ComputeFletcher32(static_cast<int32_t>(word)) : word;
        return weights[i] * value;
    }

private:
    void AddTerm(uint32_t weight, bool fletcher)
    {
        if (count < kCount)
        {
            weights[count] = weight;
            isFletcher[count] = fletcher;
        }
        ++count;
    }

    uint32_t weights[kCount] = {};
    bool isFletcher[kCount] = {};
    int32_t count = 0;
};
