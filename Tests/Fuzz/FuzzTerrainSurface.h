// Fuzz entry of the terrain surface: the input's bytes become the items
// "terrainSurface.terrainSurface" and "terrainHeightGrid.terrainHeightGrid" of
// the package "Fuzz", and a surface loads them as a world does. The input holds
// the properties item after its length in two bytes (little-endian), then the
// height grid, which takes what is left.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTerrainSurface(const uint8_t* data, size_t size);
