/*
 * Defines the global terrain system pointer, which starts out null.
 */
#include "Game/Terrain/TerrainSystem.h"

TerrainSystem* g_terrainSystem = nullptr;
