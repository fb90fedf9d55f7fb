// Fuzz entry of the prop surfaces: the input's bytes become the three prop-triangle items of the
// package "Fuzz" over a flat terrain of 4 x 3 tiles at height 1, and a world's three surfaces load
// them. The input holds the physics and the decal items, each after its length in two bytes
// (little-endian), then the user-interface item, which takes what is left.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTerrainPropSurface(const uint8_t* data, size_t size);
