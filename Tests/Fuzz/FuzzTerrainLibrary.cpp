/*
 * Writes the same input as the library file of one definition type after another, and for each
 * sets up a TerrainLibrary, checks its order and lookups, and tears it down.
 */
#include "Fuzz/FuzzTerrainLibrary.h"

#include "Core/String/StringLib.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Game/Terrain/TerrainLibraries.h"

#include <string>

namespace
{
template <typename T>
void LoadAs(const FuzzDataRoot& root, const uint8_t* data, size_t size)
{
    // Must be on disk before Setup runs. The type's name is part of the path, so each type gets
    // its own file in the shared root.
    const std::string path =
        std::string(TerrainLibraryBase::kFolder) + "/" + T::kLibraryTypeName + TerrainLibraryBase::kExtension;
    if (!FUZZ_CHECK(!root.Write(path, data, size).empty()))
        return;
    TerrainLibrary<T> library;
    library.Setup();
    for (int32_t i = 0; i < library.GetItemCount(); ++i)
    {
        // Sorted by name, and every item found again by its name.
        const char* name = library.GetItemName(i);
        // Equal names may stand side by side.
        if (i > 0 && !FUZZ_CHECK(StringCompare(library.GetItemName(i - 1), name) <= 0))
            break;
        // Unnamed items are not looked up. With duplicate names, finding either one is enough.
        if (name[0] != '\0' && !FUZZ_CHECK(library.FindItem(name) != nullptr))
            break;
    }
    library.Teardown();
    FUZZ_CHECK(library.GetItemCount() == 0);
}
}

void FuzzTerrainLibrary(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzDataRoot root;
    LoadAs<TerrainMaterialDef>(root, data, size);
    LoadAs<TerrainPropDef>(root, data, size);
    LoadAs<TerrainLightDef>(root, data, size);
    LoadAs<TerrainDecalDef>(root, data, size);
    LoadAs<TerrainWaterDef>(root, data, size);
    LoadAs<TerrainSkyDef>(root, data, size);
}
