// The two textures of one water type, taken from the texture system by the names its definition
// gives. Null until loaded; the owner gives them back with Release.
#pragma once

class Texture;
class WaterDef;

class WaterResources
{
public:
    WaterResources() = default;
    // Released by now (reported otherwise).
    ~WaterResources();
    WaterResources(const WaterResources&) = delete;
    WaterResources& operator=(const WaterResources&) = delete;

    // The height map, then the normal map, in the Effect pool. Loading twice is reported and
    // keeps the textures already held.
    void Load(const WaterDef& def);
    void Release();

    Texture* GetHeightMapTexture() const { return waterHeightMapTexture; }
    Texture* GetNormalMapTexture() const { return waterNormalMapTexture; }

private:
    Texture* waterHeightMapTexture = nullptr;
    Texture* waterNormalMapTexture = nullptr;
};
