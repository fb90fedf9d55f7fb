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

class FuzzEntitySystems
{
public:
    FuzzEntitySystems()
        : systems(Kept())
    {
        systems.Install();
    }

    ~FuzzEntitySystems()
    {
        systems.DefSystem().DestroyDefs();
        const DynamicVector<::Pool*>& registry = *systems.OwnRegistry();
        for (int32_t i = 0; i < registry.Count(); ++i)
        {
            if (!FUZZ_CHECK(registry[i]->ObjectCount() == 0))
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

private:
    // Never destroyed: the process ends with it, and nothing outlives it that could need it torn down.
    static EntitySystems& Kept()
    {
        static EntitySystems* kept = new EntitySystems(true);
        return *kept;
    }

    EntitySystems& systems;
};
