#include "Fuzz/FuzzTerrainMapItems.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringLib.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainLight.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/Terrain/TerrainSky.h"
#include "Game/Terrain/TerrainWater.h"
#include "Game/World/WorldPackage.h"

#include <cstring>
#include <string>

namespace
{
// The names of the library the shipped map paints with, minus one, so that a missing item is met too.
constexpr const char* kFuzzMaterialNames[] = {"grass", "moss", "dirt", "path"};

constexpr const char* kFuzzSkyName = "HighmoorSky";
constexpr const char* kFuzzWaterName = "HighmoorPond";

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

// An object that names one item of its library: read, attached to a library holding only the
// shipped name, and detached. name, def and isUnloaded answer the object's name, its bound
// definition and whether it holds nothing made from it (no mesh or texture without their systems).
template <typename Def, typename Object, typename Name, typename BoundDef, typename IsUnloaded>
void FuzzNamingObject(const WorldPackage& package, TerrainLibrary<Def>*& global, const char* shippedName,
                      Object& object, Name name, BoundDef def, IsUnloaded isUnloaded)
{
    TerrainLibrary<Def> library;
    TerrainLibrary<Def>* const previous = global;
    global = &library;
    library.GetItemAt(library.NewItem()).name = shippedName;
    ReadItem(package, Object::kItemName, object);
    FUZZ_CHECK(std::strlen(name()) < size_t(name().Capacity()));
    object.LibraryAttach();
    // Bound exactly when the library holds the name.
    FUZZ_CHECK((def() != nullptr) == (library.FindItem(name()) != nullptr));
    FUZZ_CHECK(isUnloaded());
    object.LibraryDetach();
    FUZZ_CHECK(library.GetCallbackCount() == 0 && def() == nullptr && isUnloaded());
    library.Teardown();
    global = previous;
}

void FuzzSky(const WorldPackage& package)
{
    TerrainSky sky;
    FuzzNamingObject(
        package, g_terrainSkyLibrary, kFuzzSkyName, sky, [&]() -> FixedString<256>& { return sky.skyName; },
        [&] { return sky.GetSkyDef(); }, [&] { return sky.GetMesh() == nullptr; });
}

void FuzzWater(const WorldPackage& package)
{
    TerrainWater water;
    FuzzNamingObject(
        package, g_terrainWaterLibrary, kFuzzWaterName, water, [&]() -> FixedString<256>& { return water.waterName; },
        [&] { return water.GetWaterDef(); },
        [&] { return water.GetHeightMapTexture() == nullptr && water.GetNormalMapTexture() == nullptr; });
    // Detached, the water forgets its name.
    FUZZ_CHECK(water.waterName[0] == '\0');
}
}

void FuzzTerrainMapItems(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzOutputScope output;
    for (const char* itemName :
         {TerrainMaterials::kItemName, TerrainLight::kItemName, TerrainSky::kItemName, TerrainWater::kItemName})
    {
        if (!FUZZ_CHECK(!root.Write(std::string("World/Fuzz/") + itemName, data, size).empty()))
            return;
    }
    const WorldPackage package("Fuzz");
    FuzzLight(package);
    FuzzSky(package);
    FuzzWater(package);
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
