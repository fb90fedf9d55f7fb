#include "Fuzz/FuzzTerrainMapItems.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringLib.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainLight.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/Terrain/TerrainProps.h"
#include "Game/Terrain/TerrainSky.h"
#include "Game/World/WorldPackage.h"

#include <cstring>
#include <string>

namespace
{
// The names of the library the shipped map paints with, minus one, so that a missing item is met too.
constexpr const char* kFuzzMaterialNames[] = {"grass", "moss", "dirt", "path"};

constexpr const char* kFuzzSkyName = "HighmoorSky";

void ReadItem(const WorldPackage& package, const char* itemName, Archivable& item)
{
    Archive* archive = package.CreateArchiveToReadIfPresent(itemName, 0);
    if (archive == nullptr)
        return;
    item.Read(*archive);
    g_dataSystem->CloseDefinitionArchive(archive);
}

// The light reads nothing of its item: attached, it keeps the default light until the cycle sets one.
void FuzzLight(const WorldPackage& package)
{
    TerrainLibrary<TerrainLightDef> library;
    TerrainLibrary<TerrainLightDef>* const previous = g_terrainLightLibrary;
    g_terrainLightLibrary = &library;
    TerrainLight light;
    ReadItem(package, TerrainLight::kItemName, light);
    light.LibraryAttach();
    FUZZ_CHECK(light.GetName()[0] == '\0');
    light.LibraryDetach();
    FUZZ_CHECK(library.GetCallbackCount() == 0);
    library.Teardown();
    g_terrainLightLibrary = previous;
}

// Placements bound to entries whose counts add up to them, attached to a library that holds one of
// the shipped uids.
void FuzzProps(const WorldPackage& package)
{
    TerrainLibrary<TerrainPropDef> library;
    TerrainLibrary<TerrainPropDef>* const previous = g_terrainPropLibrary;
    g_terrainPropLibrary = &library;
    TerrainPropDef& pine = library.GetItemAt(library.NewItem());
    pine.name = "Pine";
    pine.renderMeshId.SetName("PropPine");
    TerrainProps props;
    ReadItem(package, TerrainProps::kItemName, props);
    int32_t counted = 0;
    for (const TerrainProp& prop : props.GetProps())
    {
        FUZZ_CHECK(prop.count > 0);
        counted += prop.count;
    }
    FUZZ_CHECK(counted == props.GetStaticInstances().Count());
    for (const PropInstance& placement : props.GetStaticInstances())
        FUZZ_CHECK(props.GetProp(placement.propIndex) != nullptr);
    props.LibraryAttach();
    // No mesh without a mesh system.
    for (const TerrainProp& prop : props.GetProps())
        FUZZ_CHECK(prop.renderMesh == nullptr && (prop.def != nullptr) == (prop.propDefUid == pine.uid));
    props.LibraryDetach();
    FUZZ_CHECK(library.GetCallbackCount() == 0 && props.GetProps().Count() == 0);
    library.Teardown();
    g_terrainPropLibrary = previous;
}

void FuzzSky(const WorldPackage& package)
{
    TerrainLibrary<TerrainSkyDef> library;
    TerrainLibrary<TerrainSkyDef>* const previous = g_terrainSkyLibrary;
    g_terrainSkyLibrary = &library;
    library.GetItemAt(library.NewItem()).name = kFuzzSkyName;
    TerrainSky sky;
    ReadItem(package, TerrainSky::kItemName, sky);
    FUZZ_CHECK(std::strlen(sky.skyName) < size_t(sky.skyName.Capacity()));
    sky.LibraryAttach();
    // Bound exactly when the library holds the name; no mesh without a mesh system.
    FUZZ_CHECK((sky.GetSkyDef() != nullptr) == (library.FindItem(sky.skyName) != nullptr));
    FUZZ_CHECK(sky.GetMesh() == nullptr);
    sky.LibraryDetach();
    FUZZ_CHECK(library.GetCallbackCount() == 0 && sky.GetSkyDef() == nullptr);
    library.Teardown();
    g_terrainSkyLibrary = previous;
}
}

void FuzzTerrainMapItems(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzOutputScope output;
    for (const char* itemName :
         {TerrainMaterials::kItemName, TerrainLight::kItemName, TerrainSky::kItemName, TerrainProps::kItemName})
    {
        if (!FUZZ_CHECK(!root.Write(std::string("World/Fuzz/") + itemName, data, size).empty()))
            return;
    }
    const WorldPackage package("Fuzz");
    FuzzLight(package);
    FuzzSky(package);
    FuzzProps(package);
    TerrainLibrary<TerrainMaterialDef> library;
    TerrainLibrary<TerrainMaterialDef>* const previous = g_terrainMaterialLibrary;
    g_terrainMaterialLibrary = &library;
    for (const char* name : kFuzzMaterialNames)
        library.GetItemAt(library.NewItem()).name = name;

    TerrainMaterials materials;
    ReadItem(package, TerrainMaterials::kItemName, materials);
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
