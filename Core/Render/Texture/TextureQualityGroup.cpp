/*
 * Works out from two constant tables how many top mip levels a texture loses. The first gives a
 * group the setting that reduces it, the most levels it may lose and whether it is secondary. The
 * second leads from a mesh material's diffuse group to the groups of its other maps. A caller asks
 * GetTextureQualitySetting which setting applies, then passes that setting's quality to
 * GetMipLevelsToSkip.
 */
#include "Core/Render/Texture/TextureQualityGroup.h"

#include "Core/Utility/Output.h"

#include <algorithm>

namespace
{
struct TextureQualityRule
{
    TextureQualitySetting setting;
    int32_t highestSkip;
    // The secondary form skips one level more than the primary one, down to
    // the same highest skip: normal and data maps show their loss less.
    bool isSecondary;
};

// The group's number is the index, so the rows cannot be reordered; highestSkip caps the result
// even at quality 0.
constexpr TextureQualityRule kTextureQualityRules[kTextureQualityGroupCount] = {
    {TextureQualitySetting::None, 0, false},           // 0
    {TextureQualitySetting::Unit, 2, false},           // 1
    {TextureQualitySetting::Unit, 2, true},            // 2
    {TextureQualitySetting::Unit, 2, true},            // 3
    {TextureQualitySetting::Unit, 1, false},           // 4
    {TextureQualitySetting::Unit, 1, false},           // 5
    {TextureQualitySetting::Unit, 1, false},           // 6
    {TextureQualitySetting::TerrainProp, 1, false},    // 7
    {TextureQualitySetting::TerrainProp, 1, true},     // 8
    {TextureQualitySetting::TerrainProp, 1, true},     // 9
    {TextureQualitySetting::TerrainSurface, 2, false}, // 10
    {TextureQualitySetting::TerrainSurface, 2, true},  // 11
    {TextureQualitySetting::TerrainSurface, 1, false}, // 12
    {TextureQualitySetting::TerrainSurface, 1, true},  // 13
    {TextureQualitySetting::TerrainSurface, 1, true},  // 14
    {TextureQualitySetting::Effect, 1, false},         // 15
    {TextureQualitySetting::Effect, 1, true},          // 16
    {TextureQualitySetting::Effect, 1, true},          // 17
    {TextureQualitySetting::Effect, 1, false},         // 18
    {TextureQualitySetting::None, 0, false},           // 19
};

// Diffuse, normal-map, data-map and mat-cap groups of each mesh material.
struct MeshMaterialQualityGroups
{
    int32_t diffuse;
    int32_t normalMap;
    int32_t dataMap;
    int32_t matCap;
};

// The mat cap shares the diffuse group in each row. Group 19 maps to itself, so none of its maps
// is reduced.
constexpr MeshMaterialQualityGroups kMeshMaterialQualityGroups[] = {
    {1, 2, 3, 1}, {4, 5, 6, 4}, {7, 9, 8, 7}, {15, 16, 17, 15}, {19, 19, 19, 19},
};

// Null means the group is not a diffuse one; a row that is found lies in the constant table and
// stays valid.
const MeshMaterialQualityGroups* FindMeshMaterialQualityGroups(TextureQualityGroup group)
{
    for (const MeshMaterialQualityGroups& groups : kMeshMaterialQualityGroups)
        if (groups.diffuse == static_cast<int32_t>(group))
            return &groups;
    return nullptr;
}

const TextureQualityRule* FindTextureQualityRule(TextureQualityGroup group)
{
    const int32_t index = static_cast<int32_t>(group);
    if (index < 0 || index >= kTextureQualityGroupCount)
    {
        ASSERT(false);
        return nullptr;
    }
    return &kTextureQualityRules[index];
}

// The member pointer picks the column, so the three getters share one lookup: group 7 with
// normalMap gives 9. A group that is not diffuse falls back to 0, whose rule is None and skips
// nothing.
TextureQualityGroup MapMeshMaterialQualityGroup(TextureQualityGroup diffuseGroup,
                                                int32_t MeshMaterialQualityGroups::*member)
{
    const MeshMaterialQualityGroups* groups = FindMeshMaterialQualityGroups(diffuseGroup);
    if (!ASSERT_AS(groups != nullptr, "IsMeshDiffuseGroup(e)"))
    {
        ASSERT(false);
        return MakeTextureQualityGroup(0);
    }
    return MakeTextureQualityGroup(groups->*member);
}
}

bool IsMeshDiffuseGroup(TextureQualityGroup group)
{
    // Reports nothing, unlike the getters below, so it can test a group before they are called.
    return FindMeshMaterialQualityGroups(group) != nullptr;
}

TextureQualityGroup GetNormalMapQualityGroup(TextureQualityGroup diffuseGroup)
{
    return MapMeshMaterialQualityGroup(diffuseGroup, &MeshMaterialQualityGroups::normalMap);
}

TextureQualityGroup GetDataMapQualityGroup(TextureQualityGroup diffuseGroup)
{
    return MapMeshMaterialQualityGroup(diffuseGroup, &MeshMaterialQualityGroups::dataMap);
}

TextureQualityGroup GetMatCapQualityGroup(TextureQualityGroup diffuseGroup)
{
    return MapMeshMaterialQualityGroup(diffuseGroup, &MeshMaterialQualityGroups::matCap);
}

TextureQualitySetting GetTextureQualitySetting(TextureQualityGroup group)
{
    const TextureQualityRule* rule = FindTextureQualityRule(group);
    return rule != nullptr ? rule->setting : TextureQualitySetting::None;
}

int32_t GetMipLevelsToSkip(TextureQualityGroup group, int32_t quality)
{
    const TextureQualityRule* rule = FindTextureQualityRule(group);
    if (rule == nullptr || rule->setting == TextureQualitySetting::None)
        return 0;
    // Without the clamp, a quality above 3 would make the loss negative.
    const int32_t clamped = std::clamp(quality, kMinTextureQuality, kMaxTextureQuality);
    // Group 1 at quality 2 loses 3 - 2 = 1 level and its secondary group 2 loses 2. At quality 3
    // group 2 still loses 1; at quality 0 their losses of 3 and 4 are both capped at 2.
    const int32_t loss = kMaxTextureQuality - clamped + (rule->isSecondary ? 1 : 0);
    return std::min(rule->highestSkip, loss);
}
