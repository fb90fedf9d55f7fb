// The mini map of the loaded world package: it turns a point of the mini map on screen into the
// position on the ground it shows, and a ground position into its pixel. The mini map's top is the
// world's far side (largest z), as the fog-of-war texture's top row is.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"

class World;

class WorldMiniMap
{
public:
    // cursorPos lies in area, the mini map's rectangle on screen. The centre of the tile under it,
    // with the terrain's height there; (0, 0, 0), reported, for a point outside the area or a
    // world without that tile.
    static Vector3 CursorToWorldPosition(const Point& cursorPos, const Rect& area, const World& world);
    // The pixel, on a mini map of pixelSize, of the tile under position (its x and z). Not clamped:
    // a position off the map gives a pixel off the mini map. Along a side without tiles every
    // position counts as on the first pixel of that side.
    static Point WorldToMiniMapPixel(const Vector3& position, const Size& pixelSize, const World& world);
};
