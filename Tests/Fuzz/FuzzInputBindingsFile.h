// Fuzz entry of the player's bindings file: the input's bytes are the cloud file "input.json",
// which a fresh set of game inputs loads. Whatever the bytes, no assertion fails, every input keeps
// bindings that suit it, and the file the inputs then write loads into fresh inputs that write it
// again unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzInputBindingsFile(const uint8_t* data, size_t size);
