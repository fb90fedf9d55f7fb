// Checksums of archivable values. A value's checksum is a sum of Fletcher-32
// terms with 32-bit wrap-around; world checksums compared between clients are
// built from them, so the arithmetic must never change.
#pragma once

#include <cstdint>

class Checksummable
{
public:
    virtual void GetChecksum(int32_t& checksum) const = 0;

protected:
    ~Checksummable() = default;
};

// Fletcher-32 over count 32-bit units of data, read as 2 x count little-endian 16-bit words.
uint32_t ComputeFletcher32(const void* data, int32_t count);

// The Fletcher-32 term of one 32-bit value (a float by its bit pattern).
uint32_t ComputeFletcher32(int32_t value);
uint32_t ComputeFletcher32(float value);
