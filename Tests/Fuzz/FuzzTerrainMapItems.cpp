#include "Fuzz/FuzzTerrainMapItems.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringLib.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Game/Terrain/TerrainDecals.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainLight.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainProps.h"
#include "Game/Terrain/TerrainSky.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/Terrain/TerrainWater.h"
#include "Game/World/WorldPackage.h"
#include "Support/RecordingDecalMeshSystem.h"

#include <cstring>
#include <string>

namespace
{
// The names of the library the shipped map paints with, minus one, so that a missing item is met too.
constexpr const char* kFuzzMaterialNames[] = {"grass", "moss", "dirt", "path"};

constexpr const char* kFuzzSkyName = "HighmoorSky";
constexpr const char* kFuzzWaterName = "HighmoorPond";
// The lane marking's uid; the shipped scorch mark's is left out, so that a missing uid is met too.
constexpr int32_t kFuzzDecalUid = 0;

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

// The placements are read, bound and their meshes built over a small flat map, where a size or a
// position of any extent gathers at most the map's tiles.
void FuzzDecals(FuzzDataRoot& root, const WorldPackage& package)
{
    TerrainLibrary<TerrainDecalDef> library;
    TerrainLibrary<TerrainDecalDef>* const previous = g_terrainDecalLibrary;
    g_terrainDecalLibrary = &library;
    library.GetItemAt(library.NewItem()).uid = kFuzzDecalUid;
    RecordingDecalMeshSystem meshes;
    // The map's properties give it its tiles; every height is 0 without a height grid.
    const std::string properties = "TXT\r\nversionNumber 0\r\ntileCounts 8, 8\r\nminCameraY 1\r\n";
    FUZZ_CHECK(!root.Write("World/FuzzDecalMap/terrainSurface.terrainSurface",
                           reinterpret_cast<const uint8_t*>(properties.data()), properties.size())
                    .empty());
    const WorldPackage map("FuzzDecalMap");
    TerrainSurface surface;
    surface.LoadProperties(map);
    surface.LoadHeightGrid(surface.GetTileCounts(), map);
    FUZZ_CHECK(surface.GetTileCounts() == Size(8, 8));
    TerrainPropSurface propSurface(surface);
    propSurface.SetSize(surface.GetTileCounts());
    {
        TerrainDecals decals(surface, propSurface);
        decals.SetTileVisitGridSize(surface.GetTileCounts());
        ReadItem(package, TerrainDecals::kItemName, decals);
        int32_t counted = 0;
        for (const TerrainDecal& decal : decals.GetDecals())
            counted += decal.count;
        FUZZ_CHECK(counted == decals.GetStaticInstances().Count());
        for (const TerrainDecalInstance& placement : decals.GetStaticInstances())
            FUZZ_CHECK(decals.GetDecals().IsIndexValid(placement.decalIndex) && placement.owner == &decals);
        decals.LibraryAttach();
        for (const TerrainDecal& decal : decals.GetDecals())
            FUZZ_CHECK((decal.Def() != nullptr) == (decal.defUid == kFuzzDecalUid) && decal.diffuseTexture == nullptr);
        decals.CacheInstances();
        for (const std::unique_ptr<RecordingDecalMesh>& mesh : meshes.meshes)
            FUZZ_CHECK(mesh->TriangleCount() <= 2 * 8 * 8);
        decals.LibraryDetach();
        FUZZ_CHECK(library.GetCallbackCount() == 0 && decals.GetStaticInstances().Count() == 0);
        FUZZ_CHECK(meshes.GetDecalMeshCount() == 0);
        decals.SetTileVisitGridSize(Size(0, 0));
    }
    propSurface.Clear();
    library.Teardown();
    g_terrainDecalLibrary = previous;
}
}

void FuzzTerrainMapItems(const uint8_t* data, size_t size)
{
    FuzzDataRoot root;
    FuzzOutputScope output;
    for (const char* itemName : {TerrainMaterials::kItemName, TerrainLight::kItemName, TerrainSky::kItemName,
                                 TerrainWater::kItemName, TerrainDecals::kItemName, TerrainProps::kItemName})
    {
        if (!FUZZ_CHECK(!root.Write(std::string("World/Fuzz/") + itemName, data, size).empty()))
            return;
    }
    const WorldPackage package("Fuzz");
    FuzzLight(package);
    FuzzSky(package);
    FuzzWater(package);
    FuzzDecals(root, package);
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
