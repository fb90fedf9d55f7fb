// Fuzz entry of a world package's terrain items that the client world reads: the input's bytes
// become each of "terrainMaterials.terrainMaterials", "terrainLight.terrainLight",
// "terrainSky.terrainSky", "terrainWater.terrainWater", "terrainDecals.terrainDecals" and
// "terrainProps.terrainProps", which the materials, the light, the sky, the water, the decals and the
// props read and then attach to and detach from libraries of the shipped names, as a match does; the
// decals also build their meshes.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTerrainMapItems(const uint8_t* data, size_t size);
