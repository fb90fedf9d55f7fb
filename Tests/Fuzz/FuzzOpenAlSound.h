// Fuzz entry of sound-bank decoding on a loopback device (one for the process): the
// input's bytes after its first are a bank, decoded from memory, or written as a file
// and opened as a stream that is played through block by block, looping once and
// rewound. A sound that opens holds one or two channels and exactly the bytes it counts;
// one that does not says why; every byte counted comes back when the sound is released.
// The first byte picks the path (bit 0: stream) and the memory limit (the other bits,
// 64 KiB a step).
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzOpenAlSound(const uint8_t* data, size_t size);
