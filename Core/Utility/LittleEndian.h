// Unsigned fields of binary file formats, least significant byte first, read from bytes the
// caller has checked are there.
#pragma once

#include <cstdint>

inline uint16_t ReadLittleEndianU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

inline uint32_t ReadLittleEndianU32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
