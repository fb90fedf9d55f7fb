// A quarter of a terrain patch: its bounds over the terrain heights and the decal and prop
// placements filed into its tiles, so that the decal pass and the prop renderer cull them finer
// than whole patches.
#pragma once

#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Type/List.h"

class PropInstance;
class TerrainDecalInstance;

struct TerrainSubPatch
{
    // The node factories are given by the sub-patches' Setup.
    Circle boundingSphere;
    Box boundingBox;
    // Placements laid on the terrain.
    List<TerrainDecalInstance*> terrainDecals{nullptr};
    // Placements laid on the prop surfaces.
    List<TerrainDecalInstance*> propSurfaceDecals{nullptr};
    List<PropInstance*> props{nullptr};
};
