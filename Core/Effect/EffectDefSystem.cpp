/*
 * Keeps one definition per bare name in a list that is searched from the front, and hands out raw
 * pointers that stay good until UnloadAll deletes them. A lookup that misses builds the
 * definition, loads it, sets it up, stores it and registers it with the file watcher, whose
 * callback later reads the file again into the same object. Setup has to come before the first
 * lookup.
 */
#include "Core/Effect/EffectDefSystem.h"

#include "Core/Data/DataSystem.h"
#include "Core/Data/FileWatcher.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefListener.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

EffectDefSystem* g_effectDefSystem = nullptr;

namespace
{
constexpr const char* kEffectFolder = "Effect";
constexpr const char* kEffectExtension = ".effect";

void ReleaseParticleResources(EffectDef& def)
{
    if (ASSERT(def.effectType == EffectType::Particle))
        def.particleEffectDef.ReleaseResources();
}
}

EffectDefSystem::~EffectDefSystem()
{
    ASSERT(effectDefs.Count() == 0);
}

void EffectDefSystem::Setup()
{
    ASSERT(!isSetup);
    // The count starts at -1, the value an unresolved EffectId also holds. The first Setup makes
    // it 0, so such an id no longer matches and does its lookup.
    ++generation;
    isSetup = true;
}

EffectDef* EffectDefSystem::FindOrLoadEffectDef(const char* name)
{
    ASSERT(isSetup);
    FilePath stripped;
    if (name != nullptr && ASSERT(g_fileSystem != NULL))
        g_fileSystem->GetFileNameNoPathNoExtension(stripped, name);
    // "Effect/Fire.effect" and "fire" both end at the same entry here, so the file is read once.
    for (EffectDef* def : effectDefs)
        if (StringCompareNoCase(def->name, stripped) == 0)
            return def;

    DataAddress address;
    if (ASSERT(g_dataSystem != NULL))
        address = g_dataSystem->GetAddress(kEffectFolder, kEffectExtension, stripped, nullptr, true);
    auto* def = new EffectDef(stripped, address);
    def->Load();
    def->Setup();
    // Kept even when the file was missing or refused, so that later requests for the name find the
    // empty definition instead of trying the file again.
    effectDefs.PushBack(def);
    // Definitions served from packages cannot change while the program runs.
    if (g_fileWatcher != nullptr)
        g_fileWatcher->Register(this, def,
                                address.provider == DataProvider::FileSystem ? address.path.GetBuffer() : "");
    return def;
}

// The listeners are not told here, unlike on a reload, so running effects that point at a
// definition have to be gone before this call.
void EffectDefSystem::UnloadAll()
{
    for (EffectDef* def : effectDefs)
    {
        if (ASSERT(def->effectType == EffectType::Particle))
        {
            def->particleEffectDef.ReleaseResources();
            def->particleEffectDef.defaultEffectState.hasData = false;
            def->particleEffectDef.defaultEffectState.particleEmitterStates.Clear();
        }
        // The watcher was given def as its item and would pass the deleted pointer to
        // OnFileChanged if it stayed registered.
        if (g_fileWatcher != nullptr)
            g_fileWatcher->Unregister(this, def);
        delete def;
    }
    ++generation;
    effectDefs.Clear();
    isSetup = false;
}

void EffectDefSystem::OnFileChanged(void* item, const char* path)
{
    EffectDef* def = static_cast<EffectDef*>(item);
    if (!ASSERT(def != NULL))
        return;
    // Running effects point into the definition's lists, which the read may move: they go first.
    for (EffectDefListener* listener : listeners)
        listener->OnEffectDefReloaded(*def);
    // Released before the read, while the lists still describe what Setup built; the Setup after
    // the read builds anew. The object keeps its address, so pointers cached in effect ids stay
    // good and the generation does not move.
    ReleaseParticleResources(*def);
    def->LoadFromPath(path);
    def->Setup();
}

void EffectDefSystem::AddListener(EffectDefListener* listener)
{
    // A listener told twice would destroy effects twice: a second add is refused.
    if (ASSERT(listener != NULL) && ASSERT_AS(!listeners.Contains(listener), "Find(newElement) == End()") &&
        ASSERT_AS(listeners.CanPushBack(), "CanPushBack()"))
        listeners.PushBack(listener);
}

void EffectDefSystem::RemoveListener(EffectDefListener* listener)
{
    listeners.TryRemove(listener);
}
