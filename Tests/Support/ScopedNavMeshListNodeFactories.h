// The navigation lists' node factories for one test scope, installed as the program's globals and
// restored afterwards: what a world needs to build its navigation mesh and its units to follow paths over it.
#pragma once

#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"

#include <memory>

class ScopedNavMeshListNodeFactories
{
public:
    ScopedNavMeshListNodeFactories()
        : previousTriangleFactory(g_navTriangleListNodeFactory)
        , previousVertexFactory(g_navVertexListNodeFactory)
        , previousFunnelPathFactory(g_navMeshFunnelPathListNodeFactory)
        , triangleFactory(CreateNavTriangleListNodeFactory())
        , vertexFactory(CreateNavVertexListNodeFactory())
        , funnelPathFactory(CreateNavMeshFunnelPathListNodeFactory())
    {
        g_navTriangleListNodeFactory = triangleFactory.get();
        g_navVertexListNodeFactory = vertexFactory.get();
        g_navMeshFunnelPathListNodeFactory = funnelPathFactory.get();
    }

    ~ScopedNavMeshListNodeFactories()
    {
        g_navTriangleListNodeFactory = previousTriangleFactory;
        g_navVertexListNodeFactory = previousVertexFactory;
        g_navMeshFunnelPathListNodeFactory = previousFunnelPathFactory;
    }

    ScopedNavMeshListNodeFactories(const ScopedNavMeshListNodeFactories&) = delete;
    ScopedNavMeshListNodeFactories& operator=(const ScopedNavMeshListNodeFactories&) = delete;

private:
    ListNodeFactory* previousTriangleFactory;
    ListNodeFactory* previousVertexFactory;
    ListNodeFactory* previousFunnelPathFactory;
    std::unique_ptr<ListNodeFactory> triangleFactory;
    std::unique_ptr<ListNodeFactory> vertexFactory;
    std::unique_ptr<ListNodeFactory> funnelPathFactory;
};
