// Fuzz entry of the brush set reader: the input is one ".brush" file, listed alone by the brush
// manifest. The set loads as the brush system loads it, each brush is found by its id, the set
// writes and reads back to the same brushes, and teardown gives back every texture reference.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzBrushSet(const uint8_t* data, size_t size);
