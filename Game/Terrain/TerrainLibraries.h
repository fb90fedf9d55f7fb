// The six terrain libraries every map refers to, created empty with the core singletons, set up
// after the terrain system in the order decal, light, water, sky, prop, material, and torn down
// in the same order before it.
#pragma once

#include "Game/Terrain/TerrainDecalDef.h"
#include "Game/Terrain/TerrainLibrary.h"
#include "Game/Terrain/TerrainLightDef.h"
#include "Game/Terrain/TerrainMaterialDef.h"
#include "Game/Terrain/TerrainPropDef.h"
#include "Game/Terrain/TerrainSkyDef.h"
#include "Game/Terrain/TerrainWaterDef.h"

extern TerrainLibrary<TerrainMaterialDef>* g_terrainMaterialLibrary;
extern TerrainLibrary<TerrainPropDef>* g_terrainPropLibrary;
extern TerrainLibrary<TerrainLightDef>* g_terrainLightLibrary;
extern TerrainLibrary<TerrainDecalDef>* g_terrainDecalLibrary;
extern TerrainLibrary<TerrainWaterDef>* g_terrainWaterLibrary;
extern TerrainLibrary<TerrainSkyDef>* g_terrainSkyLibrary;
