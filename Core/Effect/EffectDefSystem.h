// The registry of the effect definitions of the program (g_effectDefSystem): a definition is
// loaded the first time its name is asked for, kept until UnloadAll, and read again in place when
// its file changes on disk. Effect ids compare their cached generation with the registry's, so
// that they resolve anew after UnloadAll. Main thread only.
#pragma once

#include "Core/Data/FileWatcherOwner.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class EffectDef;
class EffectDefListener;

class EffectDefSystem : public FileWatcherOwner
{
public:
    static constexpr int32_t kMaxListeners = 10;
    static constexpr int32_t kVersionNumber = 5;

    EffectDefSystem() = default;
    // Every definition unloaded by now ("effectDefs.Count() == 0").
    virtual ~EffectDefSystem();
    EffectDefSystem(const EffectDefSystem&) = delete;
    EffectDefSystem& operator=(const EffectDefSystem&) = delete;

    // Once before any lookup (and again after UnloadAll); the generation moves on.
    void Setup();
    // The definition of the name, its folder and extension stripped and compared without case;
    // loaded from "Effect/<name>.effect" and set up on first request, and watched when it came
    // from the file system. Never null: a missing file gives a definition without emitters.
    EffectDef* FindOrLoadEffectDef(const char* name);
    // Releases and destroys every definition; every effect id resolves anew afterwards.
    void UnloadAll();

    // The watched definition's file changed: the listeners let go of its running effects first,
    // while its records are intact, then it is released, read again in place and set up.
    void OnFileChanged(void* item, const char* path) override;

    // At most kMaxListeners, each once.
    void AddListener(EffectDefListener* listener);
    void RemoveListener(EffectDefListener* listener);

    bool IsSetup() const { return isSetup; }
    int32_t GetGeneration() const { return generation; }
    int32_t GetEffectDefCount() const { return effectDefs.Count(); }

private:
    bool isSetup = false;
    int32_t generation = -1;
    FixedVector<EffectDefListener*, kMaxListeners> listeners;
    DynamicVector<EffectDef*> effectDefs;
};

extern EffectDefSystem* g_effectDefSystem;
