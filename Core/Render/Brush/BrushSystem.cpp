/*
 * Loads the brush sets named by a manifest, owns them until Teardown and finds brushes in them by
 * id. Setup resolves each set's address, reads the file and then acquires textures, which depend
 * on the definitions just read. FindBrush hands out pointers into the sets, so they die with
 * Teardown; the changed generation tells holders to look again.
 */
#include "Core/Render/Brush/BrushSystem.h"

#include "Core/Data/DataManifest.h"
#include "Core/Data/DataSystem.h"
#include "Core/Render/Brush/BrushSet.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

BrushSystem* g_brushSystem = nullptr;

namespace
{
constexpr const char* kBrushFolder = "Brush";
constexpr const char* kBrushManifestName = "_BrushManifest";
constexpr const char* kBrushManifestExtension = ".brushManifest";
constexpr const char* kBrushSetExtension = ".brush";
constexpr const char* kBrushSetupContext = "BrushSystem::Setup";
constexpr int32_t kBrushFileVersion = 0;

// Any other provider yields a default address, which Setup tests with IsValid before it tries to
// load.
DataAddress FindBrushSetAddress(const char* name)
{
    const DataProvider provider = g_dataSystem->GetActiveProvider();
    if (!ASSERT_AS(provider == DataProvider::FileSystem || provider == DataProvider::Packages, "false"))
        return DataAddress();
    return g_dataSystem->GetAddress(kBrushFolder, kBrushSetExtension, name, kBrushSetupContext, true);
}
}

BrushSystem::~BrushSystem()
{
    ASSERT(brushSets.Count() == 0);
}

void BrushSystem::Setup()
{
    OUTPUT_PRINT("Setup:BrushSystem");
    if (!ASSERT(g_dataSystem != NULL))
        return;
    DataManifest manifest;
    manifest.Load(kBrushFolder, kBrushManifestExtension, kBrushManifestName, kBrushSetupContext);
    ASSERT(brushSets.Count() == 0);
    for (const DataManifest::Item& item : manifest.GetItems())
    {
        BrushSet* set = new BrushSet();
        set->name = item;
        set->address = FindBrushSetAddress(item);
        if (set->address.IsValid())
            LoadBrushSet(*set);
        // Runs for a set that could not be loaded as well; such a set simply has no brushes from a
        // file.
        set->AcquireTextures();
        brushSets.PushBack(set);
    }
    generation = NextGeneration();
}

int32_t BrushSystem::NextGeneration()
{
    // Shared by all instances and raised before it is returned, so the first value is 1 and never
    // equals the 0 of a system not yet set up. A set-up, a teardown and another set-up give 1, 2
    // and 3.
    static int32_t lastGeneration = 0;
    return ++lastGeneration;
}

void BrushSystem::LoadBrushSet(BrushSet& set)
{
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(set.address);
    Archive* archive = g_dataSystem->OpenArchiveToRead(stream, false, kBrushFileVersion, true);
    if (archive == nullptr)
        return;
    set.Read(*archive);
    g_dataSystem->CloseArchive(archive);
}

void BrushSystem::Teardown()
{
    for (BrushSet* set : brushSets)
    {
        // Textures go back while the brushes that refer to them still exist; only then are the
        // brushes and their set destroyed.
        set->ReleaseTextures();
        set->brushes.SetCount(0);
        delete set;
    }
    generation = NextGeneration();
    brushSets.Clear();
}

Brush* BrushSystem::FindBrush(const char* name, const char* errorContext) const
{
    if (!ASSERT(name != NULL))
        return nullptr;
    for (BrushSet* set : brushSets)
    {
        for (int32_t i = 0; i < set->brushes.Count(); ++i)
        {
            // The scan stops at the first match, so a later brush with a duplicate id can't be
            // reached by name.
            if (AreStringsEqual(set->brushes[i].id, name))
                return &set->brushes[i];
        }
    }
    REPORT_ERROR("Failed to find Brush: %s\n\nError Context:\n%s", name, errorContext != nullptr ? errorContext : "");
    return nullptr;
}

BrushSet* BrushSystem::FindBrushSet(const DataAddress& address) const
{
    for (BrushSet* set : brushSets)
    {
        // The provider tested is the set's own; of the address passed in, only the path is used.
        const bool hasPath =
            set->address.provider == DataProvider::FileSystem || set->address.provider == DataProvider::Packages;
        if (hasPath && AreStringsEqual(set->address.path, address.path))
            return set;
    }
    return nullptr;
}

void BrushSystem::PreloadTextures()
{
    for (BrushSet* set : brushSets)
    {
        for (int32_t i = 0; i < set->brushes.Count(); ++i)
        {
            // Brushes without the mark are left untouched here.
            if (set->brushes[i].preLoad)
                set->brushes[i].LoadTextures();
        }
    }
}
