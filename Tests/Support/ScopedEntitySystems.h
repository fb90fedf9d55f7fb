// The entity layer for one test scope: the systems of EntitySystems, with a pool registry of their
// own unless one exists, installed as the program's globals and restored afterwards. The
// definitions a test loads are destroyed with the scope.
#pragma once

#include "Support/EntitySystems.h"

class ScopedEntitySystems
{
public:
    // Pools set up meanwhile by others must find the test's registry at their teardown: the
    // systems take their own only where the test has none.
    ScopedEntitySystems()
        : systems(false)
    {
        systems.Install();
    }

    ~ScopedEntitySystems() { systems.Uninstall(); }

    ScopedEntitySystems(const ScopedEntitySystems&) = delete;
    ScopedEntitySystems& operator=(const ScopedEntitySystems&) = delete;

    EntityPool& Pool() { return systems.Pool(); }
    EntityDefSystem& DefSystem() { return systems.DefSystem(); }
    WorldConst& Constants() { return systems.Constants(); }

private:
    EntitySystems systems;
};
