/*
 * Derives a placement's bounding circle from its size and tests whether its numbers are finite.
 */
#include "Game/Terrain/TerrainDecalInstance.h"

#include "Core/Math/MathLib.h"

#include <cmath>

float TerrainDecalInstance::GetBoundingRadius() const
{
    // A decal of 6 by 8 has halves 3 and 4, so its radius is 5.
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    return Sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
}

bool TerrainDecalInstance::IsFinite() const
{
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(width) && std::isfinite(height) &&
           std::isfinite(depth) && std::isfinite(maxConsolidationAngle) && rotation.IsFinite();
}
