/*
 * Holds the global library pointers, which start null, so code such as TerrainLight tests them
 * before use.
 */
#include "Game/Terrain/TerrainLibraries.h"

TerrainLibrary<TerrainMaterialDef>* g_terrainMaterialLibrary = nullptr;
TerrainLibrary<TerrainPropDef>* g_terrainPropLibrary = nullptr;
TerrainLibrary<TerrainLightDef>* g_terrainLightLibrary = nullptr;
TerrainLibrary<TerrainDecalDef>* g_terrainDecalLibrary = nullptr;
TerrainLibrary<TerrainWaterDef>* g_terrainWaterLibrary = nullptr;
TerrainLibrary<TerrainSkyDef>* g_terrainSkyLibrary = nullptr;
