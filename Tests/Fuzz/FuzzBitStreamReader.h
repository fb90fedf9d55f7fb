// Fuzz entry of the bit-stream reader: the input's first byte gives the length
// of a script of reads, the script follows, and the rest is the stream. Every
// read is checked against the stream's bits taken one by one.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzBitStreamReader(const uint8_t* data, size_t size);
