// Creates the registry of pools, g_pools, for the life of a test scope, as the
// program's start-up does among its first core singletons, and restores the
// previous one afterwards.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"

class PoolRegistryScope
{
public:
    PoolRegistryScope()
        : previous(g_pools)
    {
        registry.SetMaxCount(100, false);
        g_pools = &registry;
    }

    ~PoolRegistryScope() { g_pools = previous; }

    PoolRegistryScope(const PoolRegistryScope&) = delete;
    PoolRegistryScope& operator=(const PoolRegistryScope&) = delete;

    const DynamicVector<Pool*>& Registry() const { return registry; }

private:
    DynamicVector<Pool*>* previous;
    DynamicVector<Pool*> registry;
};
