// The materials of a map's ground as its renderer uses them: they set the terrain shader's textures
// and tiling. The game's terrain materials implement it; the platform's renderer sees only this.
#pragma once

class Shader;

class TerrainRenderMaterials
{
public:
    // showTextureSize: the shader shows each texture's mip level instead of its colours.
    virtual void ApplyShaderParams(Shader& shader, bool showTextureSize) = 0;

protected:
    ~TerrainRenderMaterials() = default;
};
