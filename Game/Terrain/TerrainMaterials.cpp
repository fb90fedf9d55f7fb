/*
 * Binds the ground's material slots to library items by name and hands the result to the terrain
 * shader. LibraryAttach registers for the library's changes and binds; each change releases the
 * textures and binds again through the same BindSlots; LibraryDetach undoes both.
 * ApplyShaderParams looks nothing up: it reads what the last binding left in the slots and fills
 * the gaps with default values.
 */
#include "Game/Terrain/TerrainMaterials.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainLibraries.h"

#include <algorithm>
#include <climits>

namespace
{
// Relies on a parameter's slots being consecutive enum values: slot 2 is the value of slot 0 plus
// 2.
ShaderParam SlotParam(ShaderParam first, int32_t slot)
{
    return static_cast<ShaderParam>(static_cast<int32_t>(first) + slot);
}

Texture* DefaultDiffuseMap()
{
    return g_meshResourceSystem != nullptr ? g_meshResourceSystem->GetDefaultDiffuseMap() : nullptr;
}

Texture* DefaultNormalMap()
{
    return g_meshResourceSystem != nullptr ? g_meshResourceSystem->GetDefaultNormalMap() : nullptr;
}
}

TerrainMaterials::~TerrainMaterials()
{
    for (int32_t i = 0; i < kMaterialCount; ++i)
    {
        ASSERT_AS(materials[i].colorTexture == nullptr, "colorTexture == NULL");
        ASSERT_AS(materials[i].normalTexture == nullptr, "normalTexture == NULL");
    }
}

DEFINE_READ_WRITE_THROUGH_VISIT(TerrainMaterials)

template <typename Io>
void TerrainMaterials::Visit(Io& io)
{
    io.Float("colorTextureScale", colorTextureScale);
    io.Array("materialCount", "material", materials);
}

void TerrainMaterials::LibraryAttach()
{
    ProfilerScope scope("TerrainMaterials::LibraryAttach");
    if (!ASSERT(g_terrainMaterialLibrary != NULL))
        return;
    g_terrainMaterialLibrary->AddCallback(this);
    for (int32_t i = 0; i < kMaterialCount; ++i)
    {
        TerrainMaterial& material = materials[i];
        // A second attach binds again; the textures of the first go back rather than leak.
        if (!ASSERT_AS(material.materialDef == nullptr, "materialDef == NULL"))
            material.ReleaseTextures();
    }
    // Runs after the loop above has finished, because LoadTextures expects slots that hold no
    // texture.
    BindSlots();
}

void TerrainMaterials::LibraryDetach()
{
    // The library may be gone already; the slots are emptied all the same.
    if (g_terrainMaterialLibrary != nullptr)
        g_terrainMaterialLibrary->RemoveCallback(this);
    for (int32_t i = 0; i < kMaterialCount; ++i)
    {
        TerrainMaterial& material = materials[i];
        material.materialDef = nullptr;
        // Release comes before Clear, which asserts that no texture is held. Clear drops the name
        // too, so a later attach finds no item until the names have been set again.
        material.ReleaseTextures();
        material.Clear();
    }
}

void TerrainMaterials::OnLibraryChanged(TerrainLibraryBase&)
{
    // The old references go back first, since binding loads only into null pointers. The
    // definitions need no reset, as BindSlots overwrites them.
    for (int32_t i = 0; i < kMaterialCount; ++i)
        materials[i].ReleaseTextures();
    BindSlots();
}

void TerrainMaterials::BindSlots()
{
    if (!ASSERT(g_terrainMaterialLibrary != NULL))
        return;
    for (int32_t i = 0; i < kMaterialCount; ++i)
    {
        TerrainMaterial& material = materials[i];
        // Null when no item is found; LoadTextures then does nothing and the slot stays without
        // textures.
        material.materialDef = g_terrainMaterialLibrary->GetItem(material.materialName);
        material.LoadTextures();
        // A new binding may report a missing item afresh.
        hasReportedMissingDef[i] = false;
    }
}

void TerrainMaterials::EnsureTexturesLoaded()
{
    for (int32_t i = 0; i < kMaterialCount; ++i)
        materials[i].EnsureTexturesLoaded();
}

void TerrainMaterials::ApplyShaderParams(Shader& shader, bool showTextureSize)
{
    shader.SetFloat(ShaderParam::MaterialColorScale0, colorTextureScale);
    Texture* const defaultDiffuse = DefaultDiffuseMap();
    Texture* const defaultNormal = DefaultNormalMap();
    for (int32_t i = 0; i < kMaterialCount; ++i)
    {
        const TerrainMaterial& material = materials[i];
        Texture* colorTexture = material.colorTexture != nullptr ? material.colorTexture : defaultDiffuse;
        Texture* normalTexture = material.normalTexture != nullptr ? material.normalTexture : defaultNormal;
        // What a slot without an item is drawn with: no specular colour and a zero exponent.
        float specularExponent = 0.0f;
        Color specularColor(0.0f, 0.0f, 0.0f, 0.0f);
        if (material.materialDef != nullptr)
        {
            specularExponent = material.materialDef->specularExponent;
            specularColor = material.materialDef->specularColor;
        }
        else if (!hasReportedMissingDef[i])
        {
            // The flag is set before the assert, which is bound to fail in this branch and serves
            // as the report; without the flag it would fire on each call.
            hasReportedMissingDef[i] = true;
            ASSERT_AS(material.materialDef != nullptr, "materialDef != NULL");
        }
        // Every slot binds a texture, so none keeps the texture an earlier draw left in its sampler.
        shader.SetTexture(SlotParam(ShaderParam::MaterialColorTexture0, i), colorTexture);
        shader.SetTexture(SlotParam(ShaderParam::MaterialNormalTexture0, i), normalTexture);
        shader.SetFloat(SlotParam(ShaderParam::MaterialSpecularExponent0, i), specularExponent);
        shader.SetColor(SlotParam(ShaderParam::MaterialSpecularColor0, i), specularColor);
    }
    if (!showTextureSize)
        return;
    // Start at the largest value so that the first texture found replaces it. Width and height are
    // taken separately: textures of 1024 by 256 and 512 by 512 give 512 by 256, a size neither of
    // them has.
    int32_t smallestWidth = INT_MAX;
    int32_t smallestHeight = INT_MAX;
    for (int32_t i = 0; i < kMaterialCount; ++i)
    {
        Texture* texture = materials[i].colorTexture != nullptr ? materials[i].colorTexture : defaultDiffuse;
        // The slot has no texture and there is no default map either, so it has no say in the
        // size.
        if (texture == nullptr)
            continue;
        int32_t width = 0;
        int32_t height = 0;
        texture->GetResourceSize(true, width, height);
        smallestWidth = std::min(smallestWidth, width);
        smallestHeight = std::min(smallestHeight, height);
    }
    shader.SetVector2(ShaderParam::TextureSize,
                      Vector2(static_cast<float>(smallestWidth), static_cast<float>(smallestHeight)));
}
