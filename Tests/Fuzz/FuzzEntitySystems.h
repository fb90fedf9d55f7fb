// The entity layer of one fuzz input: one set of entity systems made on first use and kept for the
// process, installed as the program's globals for the life of the object. Under the address
// sanitizer, setting up and tearing down the entity pools and list-node factories costs far more
// than reading an input; kept, they cost it once. So do the world constants: no input writes
// constants files, so each would set them up alike, every section missing. An input leaves the
// systems as it found them: its definitions are destroyed, and every entity, list node and pooled
// object it made must be released, so no input sees what an earlier one left.
#pragma once

#include "Fuzz/FuzzCheck.h"
#include "Support/EntitySystems.h"

#include <vector>

class FuzzEntitySystems
{
public:
    // usesKeptDefinitions: the input may use the definitions an earlier input kept; otherwise
    // they are destroyed first, so that the input starts without definitions.
    explicit FuzzEntitySystems(bool usesKeptDefinitions = false)
        : systems(Kept())
    {
        systems.Install();
        if (!usesKeptDefinitions && KeptDefinitions().isKept)
            ForgetDefinitions();
    }

    ~FuzzEntitySystems()
    {
        // Definitions kept for the next input stay, with the pooled objects they hold.
        if (!KeptDefinitions().isKept)
            systems.DefSystem().DestroyDefs();
        const DynamicVector<::Pool*>& registry = *systems.OwnRegistry();
        for (int32_t i = 0; i < registry.Count(); ++i)
        {
            if (!FUZZ_CHECK(registry[i]->ObjectCount() == KeptObjectCount(i)))
                break;
        }
        systems.Uninstall();
    }

    FuzzEntitySystems(const FuzzEntitySystems&) = delete;
    FuzzEntitySystems& operator=(const FuzzEntitySystems&) = delete;

    EntityPool& Pool() { return systems.Pool(); }
    EntityDefSystem& DefSystem() { return systems.DefSystem(); }
    // The constants of a data root without constants files, set up by the first input that asks.
    void SetupConstants()
    {
        if (!systems.Constants().IsSetup())
            systems.Constants().Setup();
    }

    // Whether the definitions of the given kind were loaded and kept by an earlier input.
    bool HasKeptDefinitions(int32_t kind) const { return KeptDefinitions().isKept && KeptDefinitions().kind == kind; }
    // Keeps the definitions loaded now for the inputs after this one, which then skip loading them;
    // the objects the pools hold now are theirs, and every input must leave the pools so.
    void KeepDefinitions(int32_t kind)
    {
        KeptSet& kept = KeptDefinitions();
        const DynamicVector<::Pool*>& registry = *systems.OwnRegistry();
        kept.isKept = true;
        kept.kind = kind;
        kept.objectCounts.clear();
        for (int32_t i = 0; i < registry.Count(); ++i)
            kept.objectCounts.push_back(registry[i]->ObjectCount());
    }
    // Destroys kept definitions, so that this input loads its own.
    void ForgetDefinitions()
    {
        KeptDefinitions() = KeptSet();
        systems.DefSystem().DestroyDefs();
    }

private:
    struct KeptSet
    {
        bool isKept = false;
        int32_t kind = 0;
        std::vector<uint32_t> objectCounts;
    };

    // Never destroyed: the process ends with it, and nothing outlives it that could need it torn down.
    static EntitySystems& Kept()
    {
        static EntitySystems* kept = new EntitySystems(true);
        return *kept;
    }
    static KeptSet& KeptDefinitions()
    {
        static KeptSet* kept = new KeptSet();
        return *kept;
    }
    static uint32_t KeptObjectCount(int32_t poolIndex)
    {
        const std::vector<uint32_t>& counts = KeptDefinitions().objectCounts;
        return KeptDefinitions().isKept && static_cast<size_t>(poolIndex) < counts.size() ? counts[poolIndex] : 0;
    }

    EntitySystems& systems;
};
