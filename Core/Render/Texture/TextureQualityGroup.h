// Which texture-quality setting reduces a texture, and by how many top mip
// levels. The groups carry numbers only: the data files name them so.
#pragma once

#include <cstdint>

enum class TextureQualityGroup : int32_t
{
    Invalid = -1
};
constexpr int32_t kTextureQualityGroupCount = 20;

// The setting a group reads; None reduces nothing.
enum class TextureQualitySetting : int32_t
{
    None,
    Unit,
    TerrainProp,
    TerrainSurface,
    Effect
};

// The qualities the settings take, 3 best.
constexpr int32_t kMinTextureQuality = 0;
constexpr int32_t kMaxTextureQuality = 3;

constexpr TextureQualityGroup MakeTextureQualityGroup(int32_t value)
{
    return static_cast<TextureQualityGroup>(value);
}

// Groups 1, 4, 7, 15 and 19: those of a mesh material's diffuse map.
bool IsMeshDiffuseGroup(TextureQualityGroup group);
// The groups of a material's other maps from its diffuse group; another group
// is reported and gives 0.
TextureQualityGroup GetNormalMapQualityGroup(TextureQualityGroup diffuseGroup);
TextureQualityGroup GetDataMapQualityGroup(TextureQualityGroup diffuseGroup);
TextureQualityGroup GetMatCapQualityGroup(TextureQualityGroup diffuseGroup);

// The setting that reduces the group (None for a group outside 0..19, reported).
TextureQualitySetting GetTextureQualitySetting(TextureQualityGroup group);
// The top mip levels to skip at the setting's quality; a quality outside 0..3
// counts as the nearest end, a group outside 0..19 is reported and skips nothing.
int32_t GetMipLevelsToSkip(TextureQualityGroup group, int32_t quality);
