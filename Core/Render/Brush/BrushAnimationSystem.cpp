/*
 * Builds the list of animations from a manifest, owns them through raw pointers and finds them by
 * name. Setup creates and loads one animation per manifest item, and Teardown unloads and deletes
 * them. Both move the generation, which BrushAnimationId compares with its stored one to know when
 * its pointer is out of date.
 */
#include "Core/Render/Brush/BrushAnimationSystem.h"

#include "Core/Data/DataManifest.h"
#include "Core/Data/DataSystem.h"
#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

BrushAnimationSystem* g_brushAnimationSystem = nullptr;

namespace
{
constexpr const char* kBrushAnimationFolder = "BrushAnimation";
constexpr const char* kBrushAnimationManifestName = "_BrushAnimationManifest";
constexpr const char* kBrushAnimationManifestExtension = ".brushAnimationManifest";
constexpr const char* kBrushAnimationExtension = ".brushAnimation";
constexpr const char* kBrushAnimationSetupContext = "BrushAnimationSystem::Setup";

DataAddress FindBrushAnimationAddress(const char* name)
{
    const DataProvider provider = g_dataSystem->GetActiveProvider();
    if (!ASSERT_AS(provider == DataProvider::FileSystem || provider == DataProvider::Packages, "false"))
        return DataAddress();
    return g_dataSystem->GetAddress(kBrushAnimationFolder, kBrushAnimationExtension, name, kBrushAnimationSetupContext,
                                    true);
}
}

BrushAnimationSystem::~BrushAnimationSystem()
{
    ASSERT(brushAnimations.Count() == 0);
}

void BrushAnimationSystem::Setup()
{
    OUTPUT_PRINT("Setup:BrushAnimationSystem");
    if (!ASSERT(g_dataSystem != NULL))
        return;
    DataManifest manifest;
    manifest.Load(kBrushAnimationFolder, kBrushAnimationManifestExtension, kBrushAnimationManifestName,
                  kBrushAnimationSetupContext);
    ASSERT(brushAnimations.Count() == 0);
    for (const DataManifest::Item& item : manifest.GetItems())
    {
        auto* animation = new BrushAnimation(item, FindBrushAnimationAddress(item));
        animation->Load();
        // Added even when Load kept no frames, so the name is still found and its frame requests
        // give null.
        brushAnimations.PushBack(animation);
    }
    generation += 1;
}

void BrushAnimationSystem::Teardown()
{
    for (BrushAnimation* animation : brushAnimations)
    {
        // Unload comes first because the destructor asserts that no frame brushes remain.
        animation->Unload();
        delete animation;
    }
    // After one Setup the generation is 1 and this makes it 2, so a reference that stored 1 drops
    // its pointer to a deleted animation at its next use.
    generation += 1;
    brushAnimations.Clear();
}

BrushAnimation* BrushAnimationSystem::FindBrushAnimation(const char* name, const char* errorContext) const
{
    if (!ASSERT(name != NULL))
        return nullptr;
    for (BrushAnimation* animation : brushAnimations)
    {
        // For duplicate names the first in manifest order wins; later ones are reachable only
        // through Get.
        if (AreStringsEqual(animation->GetName(), name))
            return animation;
    }
    REPORT_ERROR("Failed to find BrushAnimation: %s\n\nError Context:\n%s", name,
                 errorContext != nullptr ? errorContext : "");
    return nullptr;
}
