// Fuzz entry of the message connection's receive buffer, which reassembles
// frames (a marker byte, a 32-bit little-endian length, the payload) out of
// the chunks the socket delivers. The input's first byte gives the length of a
// script of appends, extractions and consumptions; the rest is the bytes they
// append. The buffer is checked against a plain byte queue after every step.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzSocketDataBuffer(const uint8_t* data, size_t size);
