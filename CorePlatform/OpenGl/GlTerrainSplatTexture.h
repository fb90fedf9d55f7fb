// The splat texture on OpenGL (stands in for D3D9TerrainSplatTexture): the weights of the map's
// materials 1 to 4 in red, green, blue and alpha, read from "terrainSplat.terrainSplat", all 0 when
// created empty.
#pragma once

#include "CorePlatform/OpenGl/GlTerrainTexture.h"

class GlTerrainSplatTexture final : public GlTerrainTexture
{
public:
    static constexpr const char* kItemName = "terrainSplat.terrainSplat";

    explicit GlTerrainSplatTexture(GlTerrainRenderer& renderer)
        : GlTerrainTexture(renderer, "Splat")
    {
    }

    const char* GetItemName() const override { return kItemName; }
    Color GetDefaultColor() const override { return Color(0.0f, 0.0f, 0.0f, 0.0f); }
};
