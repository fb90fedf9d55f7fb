// Fuzz entry of the text archive reader: the input's first byte holds options
// (bit 0: floats as bit patterns), the second the length of a script of typed
// reads (ArchiveReadScript), the script follows and the rest is the text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTextStreamArchive(const uint8_t* data, size_t size);
