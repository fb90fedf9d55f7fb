/*
 * Ties the map's water name to an item of the water library and keeps that item's textures loaded.
 * LibraryAttach registers for library changes and binds the name, OnLibraryChanged releases the
 * textures and binds again, and LibraryDetach undoes both and has to run before destruction. Both
 * binding paths go through Bind, and DescribeWater hands the bound settings and textures to a
 * render pass.
 */
#include "Game/Terrain/TerrainWater.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainLibraries.h"

TerrainWater::~TerrainWater()
{
    ASSERT_AS(waterDef == nullptr, "waterDef == NULL");
    ASSERT_AS(GetHeightMapTexture() == nullptr, "waterHeightMapTexture == NULL");
    ASSERT_AS(GetNormalMapTexture() == nullptr, "waterNormalMapTexture == NULL");
    // The resources assert again; the reports above name the owner.
    resources.Release();
}

DEFINE_READ_WRITE_THROUGH_VISIT(TerrainWater)

template <typename Io>
void TerrainWater::Visit(Io& io)
{
    io.String("waterName", waterName.GetBuffer(), waterName.Capacity());
}

void TerrainWater::LibraryAttach()
{
    ProfilerScope scope("TerrainWater::LibraryAttach");
    if (!ASSERT(g_terrainWaterLibrary != NULL))
        return;
    g_terrainWaterLibrary->AddCallback(this);
    ASSERT_AS(waterDef == nullptr, "waterDef == NULL");
    // A second attach binds again; the textures of the first go back rather than leak.
    resources.Release();
    Bind();
}

void TerrainWater::LibraryDetach()
{
    if (g_terrainWaterLibrary != nullptr)
        g_terrainWaterLibrary->RemoveCallback(this);
    waterDef = nullptr;
    waterName = "";
    resources.Release();
}

void TerrainWater::OnLibraryChanged(TerrainLibraryBase& library)
{
    ASSERT_AS(&library == g_terrainWaterLibrary, "library == g_terrainWaterLibrary");
    // Releasing first means that a name no longer found leaves no textures of the old definition
    // behind.
    resources.Release();
    Bind();
}

void TerrainWater::Bind()
{
    // The result points at the library's own item, so a library change calls for a fresh look-up,
    // which OnLibraryChanged makes.
    waterDef = g_terrainWaterLibrary != nullptr ? g_terrainWaterLibrary->GetItem(waterName) : nullptr;
    // A host or a headless client binds the definition but draws no water.
    if (waterDef != nullptr && g_textureSystem != nullptr)
        resources.Load(waterDef->waterDef);
}

void TerrainWater::PreloadTextures()
{
    for (Texture* texture : {GetHeightMapTexture(), GetNormalMapTexture()})
    {
        // Either is null when nothing is bound, or when Bind skipped the loading for want of a
        // texture system.
        if (texture != nullptr)
            texture->CreateResource();
    }
}

const WaterDef* TerrainWater::GetWaterDef() const
{
    return waterDef != nullptr ? &waterDef->waterDef : nullptr;
}

MeshRenderParams TerrainWater::DescribeWater(const void* referencePlacement, float clipHeight) const
{
    MeshRenderParams water;
    if (waterDef == nullptr || referencePlacement == nullptr)
        return water;
    water.hasWater = true;
    water.referencePlacement = referencePlacement;
    water.clipHeight = clipHeight;
    // Points at the library's settings, not at a copy, so a description must not outlive the
    // binding.
    water.waterDef = &waterDef->waterDef;
    water.waterHeightMapTexture = GetHeightMapTexture();
    water.waterNormalMapTexture = GetNormalMapTexture();
    return water;
}
