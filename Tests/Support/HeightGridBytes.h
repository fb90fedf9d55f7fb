// The bytes of a terrain height grid item: each height as a little-endian 16-bit value, row
// z = 0 first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::string HeightGridBytes(const std::vector<uint16_t>& heights)
{
    std::string bytes;
    for (uint16_t height : heights)
    {
        bytes += static_cast<char>(height & 0xFF);
        bytes += static_cast<char>(height >> 8);
    }
    return bytes;
}
