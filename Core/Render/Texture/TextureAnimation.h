// A flip-book on one texture: a ".textureAnimation" file of the data folder "TextureAnimation"
// names the texture and lays a grid of equally sized frames on it; each frame becomes one
// rectangle of texture coordinates. Shared by name and counted by the texture animation system;
// the particle effects draw with them. A damaged file costs the animation its frames (it then
// shows its whole texture), never more.
#pragma once

#include "Core/Data/DataAddress.h"
#include "Core/Render/Texture/TextureAnimationDef.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Uv.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Texture;

class TextureAnimation
{
public:
    static constexpr int32_t kNameCapacity = 256;

    // name: the file name without folder and extension; address: the file, invalid when none was found.
    TextureAnimation(const char* name, const DataAddress& address);
    // Released and without references by now (both reported otherwise).
    ~TextureAnimation();
    TextureAnimation(const TextureAnimation&) = delete;
    TextureAnimation& operator=(const TextureAnimation&) = delete;

    // Reads the definition from the file and takes its texture; nothing without a file.
    void Load();
    // The frame's rectangle, the frames built on first use. Without a texture, or where the file
    // gave no usable frames, the one frame is the whole texture; an index outside the frames is
    // reported and answers the whole texture too.
    UvRect GetFrame(int32_t index);
    // The frames GetFrame answers (built on first use).
    int32_t GetFrameCount();
    // Gives the texture back to the texture system.
    void ReleaseTexture();

    void AddReference() { ++refCount; }
    // Reports a count that would go below 0 and keeps it at 0.
    void Release();
    int32_t RefCount() const { return refCount; }

    const char* GetName() const { return name; }
    const DataAddress& GetAddress() const { return address; }
    const TextureAnimationDef& GetDef() const { return def; }
    Texture* GetTexture() const { return texture; }

private:
    void BuildFrames();

    int32_t refCount = 0;
    FixedString<kNameCapacity> name;
    DataAddress address;
    bool useMipMaps = true;
    TextureAnimationDef def;
    // The definition read in full and its frames laid out as it asks.
    bool areFramesUsable = false;
    TextureQualityGroup textureQualityGroup = MakeTextureQualityGroup(0);
    TexturePoolType texturePoolType = TexturePoolType::Effect;
    Texture* texture = nullptr;
    bool areFramesBuilt = false;
    DynamicVector<UvRect> frames;
};
