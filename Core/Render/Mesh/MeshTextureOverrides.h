// Textures that replace a sub-mesh's own material maps for one draw (a debug view, a unit's tint);
// each null keeps the material's map.
#pragma once

class Texture;

struct MeshTextureOverrides
{
    Texture* diffuseMap = nullptr;
    Texture* normalMap = nullptr;
    Texture* dataMap = nullptr;
    Texture* matCapMap = nullptr;
    Texture* rimLightMap = nullptr;
    Texture* surfaceBlendMap = nullptr;
};
