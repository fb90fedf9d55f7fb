// Fuzz entry of the entity definitions: the input's bytes become the ".entity" file "Fuzz" of a
// data root whose entity manifest lists it, and the definition system loads it as its set-up
// does. The input's first byte holds options (bit 0: reload the file afterwards; bit 1: load it a
// second time and compare); the rest is the file.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzEntityDefinitions(const uint8_t* data, size_t size);
