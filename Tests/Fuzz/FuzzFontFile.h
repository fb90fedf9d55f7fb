// Fuzz entry of the font-file reader: the input is a ".fnt" file. Whatever it holds, the resource
// keeps only glyphs read whole, each found again by its character, and a teardown leaves nothing.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzFontFile(const uint8_t* data, size_t size);
