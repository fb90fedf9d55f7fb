// The pool of prop-surface triangles, g_propSurfaceTrianglePool, for the life of a test scope, as
// the program's game systems make it; the previous one comes back afterwards. Needs a pool
// registry (PoolRegistryScope) around it.
#pragma once

#include "Core/Type/Pool.h"
#include "Game/Terrain/PropSurfaceTriangle.h"

#include <memory>

class ScopedPropSurfaceTrianglePool
{
public:
    ScopedPropSurfaceTrianglePool()
        : previous(g_propSurfaceTrianglePool)
        , pool(CreatePropSurfaceTrianglePool())
    {
        g_propSurfaceTrianglePool = pool.get();
    }

    ~ScopedPropSurfaceTrianglePool() { g_propSurfaceTrianglePool = previous; }

    ScopedPropSurfaceTrianglePool(const ScopedPropSurfaceTrianglePool&) = delete;
    ScopedPropSurfaceTrianglePool& operator=(const ScopedPropSurfaceTrianglePool&) = delete;

    const Pool& Get() const { return *pool; }

private:
    Pool* previous;
    std::unique_ptr<Pool> pool;
};
