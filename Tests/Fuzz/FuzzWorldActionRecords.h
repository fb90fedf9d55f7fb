// Fuzz entry of the world-action records that ability and buff definitions hold: a value table (read
// with a level count, as its definition sets it), a vector recipe, a math operation, a target sort and
// a cached first-spawner state. The first byte chooses the text (odd) or binary (even) archive, the
// second the record (its value modulo 5), the third the level count (modulo 6), the rest is the
// archived record. Whatever is read holds at most 5 values per level table and 2 ratios, nests its
// vectors no deeper than the archive reads, and writes and reads back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldActionRecords(const uint8_t* data, size_t size);
