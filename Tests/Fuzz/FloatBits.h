// Whether a value read back is the very one written: float equality would take -0 for 0 and never
// a NaN for itself.
#pragma once

#include <cstring>

inline bool HaveSameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}
