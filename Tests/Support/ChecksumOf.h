// The checksum a value adds to a running total that starts at 0: of a record, a grid, a setting
// or an archive, anything with GetChecksum(int32_t&).
#pragma once

#include <cstdint>

template <typename T>
int32_t ChecksumOf(T& value)
{
    int32_t checksum = 0;
    value.GetChecksum(checksum);
    return checksum;
}
