#include "Core/Render/Terrain/TerrainSplatBrush.h"

#include "Core/Math/MathLib.h"
#include "Core/Render/Color.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>

namespace
{
// A texel count worked out in floats is cut to this before it becomes an integer: far more than any
// brush covers of the texture, and far from the ends of int32_t.
constexpr float kSplatBrushTexelLimit = 1048576.0f;

int32_t TexelCountOf(float value)
{
    return static_cast<int32_t>(std::clamp(value, -kSplatBrushTexelLimit, kSplatBrushTexelLimit));
}

// The world size along one axis: the grid's point count less one, never below 0.
float WorldSizeOf(int32_t tileCount)
{
    return static_cast<float>(std::max(tileCount, 0));
}

// Takes up to amount from the weights in order, skipping the one at skip.
void TakeInOrder(float* weights[4], float amount, int32_t skip)
{
    float remaining = amount;
    for (int32_t i = 0; i < 4 && remaining > 0.0f; ++i)
    {
        if (i == skip)
            continue;
        const float take = std::max(0.0f, std::min(*weights[i], remaining));
        *weights[i] -= take;
        remaining -= take;
    }
}
}

bool TerrainSplatBrush::GetTexelRange(const Vector3& position, float radius, const Size& tileCounts, PointRange& range)
{
    const float worldWidth = WorldSizeOf(tileCounts.width);
    const float worldHeight = WorldSizeOf(tileCounts.height);
    if (worldWidth <= 0.0f || worldHeight <= 0.0f)
        return false;
    if (!std::isfinite(position.x) || !std::isfinite(position.z) || !std::isfinite(radius))
        return false;
    const float textureSize = static_cast<float>(kTextureSize);
    const int32_t sx = std::max(1, TexelCountOf(textureSize * (radius + 1.0f) * 2.0f / worldWidth));
    const int32_t sz = std::max(1, TexelCountOf(textureSize * (radius + 1.0f) * 2.0f / worldHeight));
    const int32_t cx = TexelCountOf((textureSize - 1.0f) * position.x / worldWidth);
    const int32_t cz = TexelCountOf((1.0f - position.z / worldHeight) * (textureSize - 1.0f));
    range = PointRange(Point(cx - sx / 2, cz - sz / 2), Size(sx, sz));
    return true;
}

float TerrainSplatBrush::GetTexelWeight(const Point& texel, const Vector3& position, float radius, float feather,
                                        float strength, const Size& tileCounts)
{
    const float worldWidth = WorldSizeOf(tileCounts.width);
    const float worldHeight = WorldSizeOf(tileCounts.height);
    const float textureSize = static_cast<float>(kTextureSize);
    const float x = static_cast<float>(texel.x) / textureSize * worldWidth;
    const float z = (1.0f - static_cast<float>(texel.y) / textureSize) * worldHeight;
    const float dx = x - position.x;
    const float dz = z - position.z;
    const float distance = Sqrt(dx * dx + dz * dz);
    // Written so that a radius or distance that is not a number weighs nothing.
    if (!(distance <= radius))
        return 0.0f;
    const float u = radius > 0.0f ? std::clamp(distance / radius, 0.0f, 1.0f) : 0.0f;
    return Feather(std::clamp(feather, 0.0f, 1.0f), u) * strength;
}

bool TerrainSplatBrush::ApplyWeightRule(Color& weights, int32_t channel, float amount)
{
    float* channels[4] = {&weights.r, &weights.g, &weights.b, &weights.a};
    if (channel == 0)
    {
        if (amount > 0.0f)
            TakeInOrder(channels, amount, -1);
        return true;
    }
    if (!ASSERT_AS(channel >= 1 && channel < kChannelCount, "false"))
        return false;
    float& weight = *channels[channel - 1];
    weight = std::clamp(weight + amount, 0.0f, 1.0f);
    const float sum = weights.r + weights.g + weights.b + weights.a;
    if (sum > 1.0f)
        TakeInOrder(channels, sum - 1.0f, channel - 1);
    return true;
}
