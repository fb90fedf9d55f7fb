// Fuzz entry of the font manifest and font-set readers: the input is an options byte, the
// manifest (a 16-bit length first) and the set file "Fuzz.fontSet". The fonts read are found by
// their ids, written and read back equal, share a resource per file name, and a teardown leaves
// no resource.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzFontSet(const uint8_t* data, size_t size);
