// The five materials that paint a map's ground, owned by the client world: the map item
// "terrainMaterials.terrainMaterials" names them and a colour tiling scale; attached, each slot is
// bound to its material library item and holds that item's textures, follows the library's
// changes, and hands everything to the terrain shader. A slot without an item draws with the mesh
// resources' default maps.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Terrain/TerrainRenderMaterials.h"
#include "Core/Type/FixedArray.h"
#include "Game/Terrain/TerrainLibraryCallback.h"
#include "Game/Terrain/TerrainMaterial.h"

#include <cstdint>

class Shader;

class TerrainMaterials final : public Archivable, public TerrainLibraryCallback, public TerrainRenderMaterials
{
public:
    static constexpr const char* kItemName = "terrainMaterials.terrainMaterials";
    static constexpr int32_t kMaterialCount = 5;

    TerrainMaterials() = default;
    // Detached by now: no texture held (reported otherwise).
    ~TerrainMaterials();
    TerrainMaterials(const TerrainMaterials&) = delete;
    TerrainMaterials& operator=(const TerrainMaterials&) = delete;

    // "colorTextureScale", then "materialCount", which must be 5, and five "material" objects. Another
    // count is reported and no slot is read; the scale read before it stays.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Joins the material library and binds every slot to its item (an empty name quietly to none, a
    // name without an item reported by the library), taking the item's textures.
    void LibraryAttach();
    // Leaves the library and empties every slot: no item, no textures, no name.
    void LibraryDetach();
    // Binds every slot again by name and takes its textures anew.
    void OnLibraryChanged(TerrainLibraryBase& library) override;
    // Every texture held makes its resource now, before the match shows it.
    void EnsureTexturesLoaded();
    // MaterialColorScale0, then per slot i its colour and normal textures (the default maps in place
    // of one it lacks), specular exponent and colour as MaterialColorTexture<i>, MaterialNormalTexture<i>,
    // MaterialSpecularExponent<i> and MaterialSpecularColor<i>; with showTextureSize also TextureSize,
    // the smallest width and height of the five colour textures. A slot without an item is reported
    // once per binding ("materialDef != NULL") and binds the default maps.
    void ApplyShaderParams(Shader& shader, bool showTextureSize) override;

    float colorTextureScale = 1.0f;
    FixedArray<TerrainMaterial, kMaterialCount> materials;

private:
    void BindSlots();

    // Whether the slot's missing item was reported since it was last bound.
    FixedArray<bool, kMaterialCount> hasReportedMissingDef;

    template <typename Io>
    void Visit(Io& io);
};
