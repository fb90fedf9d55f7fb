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
    uint32_t hash = kStringHashStart;
    if (text == nullptr)
        return hash;
    // The library's length search reads many bytes a step, so the hash needs no test per byte. Each
    // step waits on the one before: the loop is unrolled only to spare the loop's own instructions,
    // the steps are the same in the same order.
    const size_t length = std::strlen(text);
    size_t i = 0;
    for (; i + 4 <= length; i += 4)
    {
        hash = HashStep(hash, text[i]);
        hash = HashStep(hash, text[i + 1]);
        hash = HashStep(hash, text[i + 2]);
        hash = HashStep(hash, text[i + 3]);
    }
    for (; i < length; ++i)
        hash = HashStep(hash, text[i]);
    return hash;
}
