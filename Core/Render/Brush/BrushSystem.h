// The owner of every named brush of the user interface: it reads "_BrushManifest.brushManifest"
// in the "Brush" folder, loads each ".brush" set the manifest lists (in its order), gives every
// brush its state textures, and answers lookups by id. One singleton, g_brushSystem, created with
// the core systems. Every set-up and teardown moves the generation on, so brush references look
// their brush up again; generations are counted across every brush system of the process, so that
// a reference resolved by a system since torn down never matches a later system's generation.
// Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Brush;
class BrushSet;
struct DataAddress;

class BrushSystem
{
public:
    BrushSystem() = default;
    // Torn down by now (reported otherwise).
    ~BrushSystem();
    BrushSystem(const BrushSystem&) = delete;
    BrushSystem& operator=(const BrushSystem&) = delete;

    // Logs "Setup:BrushSystem", reads the manifest and every set it lists. A set whose file is
    // missing stays in the list, empty.
    void Setup();
    // Gives back every brush's textures, destroys the sets.
    void Teardown();

    // The first brush with the id, over the sets in manifest order and each set in file order;
    // null, with "Failed to find Brush: %s\n\nError Context:\n%s", when there is none.
    Brush* FindBrush(const char* name, const char* errorContext) const;
    // The set read from the file at the address's path on disk; sets from packages never match.
    BrushSet* FindBrushSet(const DataAddress& address) const;
    // Makes the textures of every brush marked preLoad now (while a match loads).
    void PreloadTextures();

    int32_t GetGeneration() const { return generation; }
    int32_t BrushSetCount() const { return brushSets.Count(); }
    BrushSet* GetBrushSet(int32_t i) const { return brushSets[i]; }

private:
    static void LoadBrushSet(BrushSet& set);
    // The process's next generation.
    static int32_t NextGeneration();

    DynamicVector<BrushSet*> brushSets;
    int32_t generation = 0;
};

extern BrushSystem* g_brushSystem;
