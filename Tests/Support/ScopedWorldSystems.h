// What a world needs for one test scope, on the shipped data: the data folder, the entity layer
// with the shipped definitions and world constants, the navigation lists' node factories, the
// pool of prop-surface triangles (in a pool registry of its own), which a map's walkable props
// are read into, and the world packages of the manifest.
// A test may point the data root elsewhere first (ScopedWorldSystems(false) loads nothing).
#pragma once

#include "Game/World/WorldPackageSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/ScopedNavMeshListNodeFactories.h"
#include "Support/ScopedPropSurfaceTrianglePool.h"
#include "Support/TestPaths.h"

class ScopedWorldSystems
{
public:
    explicit ScopedWorldSystems(bool loadShippedData = true)
        : previousPackageSystem(g_worldPackageSystem)
    {
        g_worldPackageSystem = &packageSystem;
        if (loadShippedData)
        {
            // The shipped data takes the place of the scoped folder's empty root.
            data.GetDataSystem().TeardownProvider();
            data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
            Load();
        }
    }

    ~ScopedWorldSystems()
    {
        packageSystem.Teardown();
        g_worldPackageSystem = previousPackageSystem;
    }

    ScopedWorldSystems(const ScopedWorldSystems&) = delete;
    ScopedWorldSystems& operator=(const ScopedWorldSystems&) = delete;

    // Sets up the constants, the definitions and the packages from the current data root.
    void Load()
    {
        OutputCapture capture;
        entities.Constants().Setup();
        entities.DefSystem().Setup();
        packageSystem.Setup();
    }

    ScopedDataFolder& Data() { return data; }
    ScopedEntitySystems& EntitySystems() { return entities; }

private:
    PoolRegistryScope pools;
    ScopedPropSurfaceTrianglePool propSurfaceTriangles;
    ScopedDataFolder data;
    ScopedEntitySystems entities;
    ScopedNavMeshListNodeFactories navMeshListNodeFactories;
    WorldPackageSystem packageSystem;
    WorldPackageSystem* previousPackageSystem;
};
