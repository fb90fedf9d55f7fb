// The owner of every flip-book of the user interface: it reads
// "_BrushAnimationManifest.brushAnimationManifest" in the "BrushAnimation" folder and loads each
// ".brushAnimation" the manifest lists, in its order, and answers lookups by name. One
// singleton, g_brushAnimationSystem, created with the core systems. Every set-up and teardown
// moves the generation on, so animation references look their animation up again. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class BrushAnimation;

class BrushAnimationSystem
{
public:
    BrushAnimationSystem() = default;
    // Torn down by now (reported otherwise).
    ~BrushAnimationSystem();
    BrushAnimationSystem(const BrushAnimationSystem&) = delete;
    BrushAnimationSystem& operator=(const BrushAnimationSystem&) = delete;

    // Logs "Setup:BrushAnimationSystem", reads the manifest and loads every animation it lists.
    // An animation whose file is missing stays in the list, without frames.
    void Setup();
    // Unloads and destroys every animation.
    void Teardown();

    // The first animation of the name; null, with "Failed to find BrushAnimation: %s\n\nError
    // Context:\n%s", when there is none.
    BrushAnimation* FindBrushAnimation(const char* name, const char* errorContext) const;

    int32_t GetGeneration() const { return generation; }
    int32_t Count() const { return brushAnimations.Count(); }
    BrushAnimation* Get(int32_t i) const { return brushAnimations[i]; }

private:
    DynamicVector<BrushAnimation*> brushAnimations;
    int32_t generation = 0;
};

extern BrushAnimationSystem* g_brushAnimationSystem;
