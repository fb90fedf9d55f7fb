// Fuzz entry of the host's packet handling: a host on the small package "Fen" (two teams of two
// seats), in its lobby or in a started game, takes packets from three client sockets as if their
// peers had sent them, and runs a step after each. The input's first byte picks the phase (bit 0:
// a started game, whose first two sockets joined seats 0 and 1 and loaded); then records of a
// socket byte (mod 3), a channel byte (bit 0), a 16-bit length and that many bytes, at most 64.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldServerPackets(const uint8_t* data, size_t size);
