// Fuzz entry of a world package's terrain items that the client world reads: the input's bytes
// become "terrainMaterials.terrainMaterials", which the materials read and then attach to and
// detach from a material library of the shipped names, as a match does.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTerrainMapItems(const uint8_t* data, size_t size);
