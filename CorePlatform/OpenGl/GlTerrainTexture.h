// A texture the terrain renderer owns on OpenGL (stands in for D3D9TerrainTexture): 1024 x 1024
// texels of 8-bit A8R8G8B8 with a full mip chain, created empty or loaded from a DDS file of a
// world package, resampled bilinearly when the file holds another size. Its first row lies along the
// map's far edge (z = height). While the renderer is editable it keeps an editable copy in memory
// (locked through GlSurface for writes) and a grid of its texels as colours, which the terrain tools
// paint with the splat brush, commit to the texture and save back into the package.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Terrain/TerrainSplatBrush.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicGrid.h"
#include "CorePlatform/OpenGl/GlDeviceTexture.h"
#include "CorePlatform/OpenGl/GlSurface.h"

#include <cstdint>
#include <vector>

class GlTerrainRenderer;
class TerrainPackage;

class GlTerrainTexture
{
public:
    static constexpr int32_t kTextureSize = TerrainSplatBrush::kTextureSize;
    static constexpr int32_t kFileNameCapacity = 261;

    // name: the texture's name in the log lines.
    GlTerrainTexture(GlTerrainRenderer& renderer, const char* name);
    // The texture and the editable copy are released by now (reported otherwise).
    virtual ~GlTerrainTexture();
    GlTerrainTexture(const GlTerrainTexture&) = delete;
    GlTerrainTexture& operator=(const GlTerrainTexture&) = delete;

    // The world-package item of the file.
    virtual const char* GetItemName() const = 0;
    // Every texel of an empty texture.
    virtual Color GetDefaultColor() const = 0;

    // A new texture of the default colour, with its editable copy.
    void CreateEmpty();
    // The texture from a DDS file of 32-bit pixels; with an editable copy while the renderer is
    // editable. A file that is missing, cut or not such an image is reported with its path and leaves
    // no texture: the terrain draws with the shader's default splat.
    bool LoadFromFile(const char* path);
    // The package item's file, kept as fileName for reloads.
    void LoadFromPackage(const TerrainPackage& package);
    // A DDS file of the texels at the item's path; only a package in a local folder has one.
    bool Save(const TerrainPackage& package);
    // Made again as it was (from fileName, else empty) when a texture existed, with an editable copy
    // only while the renderer is editable.
    void Recreate();
    // The splat weight rule of channel applied under the brush to the editable copy; nothing without
    // one, for a channel outside 0 to 4 (reported) or for a brush that is not finite.
    void Paint(const Vector3& position, float radius, float feather, float strength, int32_t channel);
    // The editable copy into the texture, its mip chain made again.
    void CommitEdits();
    // The texture and the editable copy go.
    void Release();
    // Device loss: released, to be made again at the reset when it existed.
    void Lose();
    void Reset();
    void ClearFileName() { fileName = ""; }

    bool HasTexture() const { return texture.name != 0; }
    bool HasEditableCopy() const { return !editableTexture.empty(); }
    // What a shader binds; null without a texture.
    GlDeviceTexture* GetDeviceTexture() { return HasTexture() ? &texture : nullptr; }
    const char* GetFileName() const { return fileName; }
    // The texel grid of the editable copy, kTextureSize square; empty without one.
    const DynamicGrid<Color>& GetTexels() const { return texels; }

private:
    // The texture object with its mip levels, level 0 from the pixels given (A8R8G8B8 values, top
    // row first) or left undefined for null.
    void CreateTexture(const uint32_t* pixels);
    // The pixels into level 0, then the mip chain made from it.
    void UploadLevels(const uint32_t* pixels);
    void CreateEditableCopy(const uint32_t* pixels);
    void ReadEditableCopyIntoTexels();
    void WriteTexelsIntoEditableCopy();
    // Level 0 of the file's image as kTextureSize square pixels; false, reported, when the bytes are
    // no such image.
    bool DecodeFile(const char* path, std::vector<uint32_t>& pixels) const;

    GlTerrainRenderer& terrainRenderer;
    const char* name;
    bool mustRecreate = false;
    GlDeviceTexture texture;
    FixedString<kFileNameCapacity> fileName;
    // A8R8G8B8 values, top row first; empty for none.
    std::vector<uint32_t> editableTexture;
    GlSurface editableSurface;
    DynamicGrid<Color> texels;
};
