/*
 * Holds the one definition of the registry pointer, null until assigned.
 */
#include "Core/Render/Terrain/TerrainSystem.h"

TerrainSystem* g_terrainSystem = nullptr;
