// Fuzz entry of the string tables: the input's bytes become the ".string"
// files of two languages in a data root, and the string system loads them one
// after the other as a change of language does. The input's first byte holds
// options (bit 0: the second language has no file), the next two the length of
// the first file (little-endian); the rest is the second file.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzStringTable(const uint8_t* data, size_t size);
