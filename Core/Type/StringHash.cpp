#include "Core/Type/StringHash.h"

namespace
{
constexpr uint32_t kStringHashStart = 0x811C9DC5u;
constexpr uint32_t kStringHashMultiplier = 0x676B13u;
}

uint32_t ComputeStringHash(const char* text)
{
    uint32_t hash = kStringHashStart;
    if (text == nullptr)
        return hash;
    for (const char* c = text; *c != '\0'; ++c)
    {
        hash *= kStringHashMultiplier;
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)));
    }
    return hash;
}
