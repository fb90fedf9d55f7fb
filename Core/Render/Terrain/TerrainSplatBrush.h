// The brush with which the terrain tools paint the splat texture: which texels a round brush at a
// ground position covers, how strongly it weighs each, and how that weight changes a texel's four
// material weights. The splat texture is kTextureSize texels square stretched over the whole map,
// its first row along the map's far edge (z = height), so texel rows run against z.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/PointRange.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"

#include <cstdint>

struct Color;

class TerrainSplatBrush
{
public:
    static constexpr int32_t kTextureSize = 1024;
    // Channel 0 erases; 1 to 4 add to red, green, blue, alpha.
    static constexpr int32_t kChannelCount = 5;

    // The texels under a brush of radius at position's x and z on a map of tileCounts tiles; the
    // range may reach past the texture. False when the map has no extent, or the position or radius
    // is not finite.
    static bool GetTexelRange(const Vector3& position, float radius, const Size& tileCounts, PointRange& range);
    // The brush weight of the texel: Feather(feather, d / radius) x strength within the radius,
    // 0 beyond it, d being the distance from the texel's world point to the position. A feather
    // outside 0 to 1 counts as the nearer end.
    static float GetTexelWeight(const Point& texel, const Vector3& position, float radius, float feather,
                                float strength, const Size& tileCounts);
    // Channel 0 takes amount away from red, green, blue and alpha in turn; channel k of 1 to 4 adds
    // it to its weight, clamped to 0..1, and takes any sum above 1 from the others in order. Another
    // channel is reported ("false"), nothing changes, and the answer is false.
    static bool ApplyWeightRule(Color& weights, int32_t channel, float amount);
};
