#include "Core/Type/StringHash.h"

#include <cstddef>
#include <cstring>

namespace
{
constexpr uint32_t kStringHashStart = 0x811C9DC5u;
constexpr uint32_t kStringHashMultiplier = 0x676B13u;

uint32_t HashStep(uint32_t hash, char c)
{
    return (hash * kStringHashMultiplier) ^ static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
}
}

uint32_t ComputeStringHash(const char* text)
{
    if (text == nullptr)
        return kStringHashStart;
    // The library's length search reads many bytes a step, so the hash needs no test per byte.
    return ComputeStringHash(text, std::strlen(text));
}

uint32_t ComputeStringHash(const char* text, size_t length)
{
    uint32_t hash = kStringHashStart;
    // Each step waits on the one before: the loop is unrolled only to spare the loop's own
    // instructions, the steps are the same in the same order.
    size_t i = 0;
    for (; i + 8 <= length; i += 8)
    {
#pragma GCC unroll 8
        for (size_t k = 0; k < 8; ++k)
            hash = HashStep(hash, text[i + k]);
    }
    for (; i < length; ++i)
        hash = HashStep(hash, text[i]);
    return hash;
}
