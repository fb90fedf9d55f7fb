// One decal placement of a map: where and how large a decal of the map's decal entries lies on the
// ground, and the decal meshes made for it from the terrain and the prop surfaces.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"

#include <cstdint>

class DecalMesh;
class TerrainDecals;

class TerrainDecalInstance
{
public:
    // The radius of the circle around the rectangle of width by height: sqrt((w / 2)^2 + (h / 2)^2).
    float GetBoundingRadius() const;
    // The ground position (x, z) at height y.
    Vector3 GetPosition3(float y) const { return Vector3(position.x, y, position.y); }
    // Position, rotation and size are all finite: only then is the placement filed and drawn.
    bool IsFinite() const;

    TerrainDecals* owner = nullptr;
    // The entry of the owner's decals, -1 while unbound.
    int32_t decalIndex = -1;
    // (x, z) on the ground.
    Vector2 position;
    // Row 0 the width axis, row 1 the vertical axis, row 2 the height axis.
    Matrix33 rotation;
    // (width, depth, height), refreshed whenever the placement is read.
    Vector3 extents;
    float width = 0.0f;
    float height = 0.0f;
    float depth = 0.0f;
    // Degrees.
    float maxConsolidationAngle = 90.0f;
    bool renderOnPropSurface = false;
    DecalMesh* meshOnTerrain = nullptr;
    DecalMesh* meshOnPropSurface = nullptr;
};
