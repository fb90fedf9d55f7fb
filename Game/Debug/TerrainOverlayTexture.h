// The debug texture drawn over the terrain (and in place of the mini map's image) while the
// terrain-overlay switches show it: the texture the client world names, loaded afresh whenever
// that world builds its terrain. The match client owns it.
#pragma once

class Texture;
class WorldClient;

class TerrainOverlayTexture
{
public:
    explicit TerrainOverlayTexture(WorldClient* owner);
    // The texture held is given back.
    ~TerrainOverlayTexture();
    TerrainOverlayTexture(const TerrainOverlayTexture&) = delete;
    TerrainOverlayTexture& operator=(const TerrainOverlayTexture&) = delete;

    // Gives back the texture held, then loads the one named (none for an empty or null name, or
    // without a texture system).
    void Reload(const char* overlayTextureName);

    WorldClient* GetOwner() const { return owner; }
    // Null while none is held.
    Texture* GetTexture() const { return texture; }
    float GetScale() const { return scale; }
    void SetScale(float newScale) { scale = newScale; }

private:
    void Release();

    WorldClient* owner;
    Texture* texture = nullptr;
    float scale = 1.0f;
};
