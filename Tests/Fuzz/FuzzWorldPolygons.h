// Fuzz entry of a world package's placed polygons ("WorldPolygons.worldPolygons"). The first byte
// chooses the text (odd) or binary (even) archive, the rest is the archived record. Whatever is read
// holds terminated script names and known ground materials, and writes and reads back to the same
// text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldPolygons(const uint8_t* data, size_t size);
