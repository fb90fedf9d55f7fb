// The mini map of the loaded world package: it turns a point of the mini map on screen into the
// position on the ground it shows. The mini map's top is the world's far side (largest z).
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Vector3.h"

class World;

class WorldMiniMap
{
public:
    // cursorPos lies in area, the mini map's rectangle on screen. The centre of the tile under it,
    // with the terrain's height there; (0, 0, 0), reported, for a point outside the area or a
    // world without that tile.
    static Vector3 CursorToWorldPosition(const Point& cursorPos, const Rect& area, const World& world);
};
