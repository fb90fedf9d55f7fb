#include "Fuzz/FuzzTerrainMapItems.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringLib.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/World/WorldPackage.h"

#include <cstring>
#include <string>

namespace
{
// The names of the library the shipped map paints with, minus one, so that a missing item is met too.
constexpr const char* kFuzzMaterialNames[] = {"grass", "moss", "dirt", "path"};

void ReadTerrainMaterials(const WorldPackage& package, TerrainMaterials& materials)
{
    Archive* archive = package.CreateArchiveToReadIfPresent(TerrainMaterials::kItemName, 0);
    if (archive == nullptr)
        return;
    materials.Read(*archive);
    g_dataSystem->CloseDefinitionArchive(archive);
}
}

void FuzzTerrainMapItems(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzOutputScope output;
    if (!FUZZ_CHECK(!root.Write(std::string("World/Fuzz/") + TerrainMaterials::kItemName, data, size).empty()))
        return;
    TerrainLibrary<TerrainMaterialDef> library;
    TerrainLibrary<TerrainMaterialDef>* const previous = g_terrainMaterialLibrary;
    g_terrainMaterialLibrary = &library;
    for (const char* name : kFuzzMaterialNames)
        library.GetItemAt(library.NewItem()).name = name;

    TerrainMaterials materials;
    ReadTerrainMaterials(WorldPackage("Fuzz"), materials);
    for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
        FUZZ_CHECK(std::strlen(materials.materials[i].materialName) <
                   size_t(TerrainMaterial().materialName.Capacity()));
    materials.LibraryAttach();
    for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
    {
        const TerrainMaterial& material = materials.materials[i];
        // A slot is bound exactly when the library holds its name; no texture without a texture system.
        FUZZ_CHECK((material.materialDef != nullptr) == (library.FindItem(material.materialName) != nullptr));
        FUZZ_CHECK(material.colorTexture == nullptr && material.normalTexture == nullptr);
    }
    materials.LibraryDetach();
    FUZZ_CHECK(library.GetCallbackCount() == 0);
    for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
        FUZZ_CHECK(materials.materials[i].materialDef == nullptr && materials.materials[i].materialName[0] == '\0');
    library.Teardown();
    g_terrainMaterialLibrary = previous;
}
