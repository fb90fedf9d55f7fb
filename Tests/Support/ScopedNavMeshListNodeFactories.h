// The navigation lists' node factories for one test scope, installed as the program's globals and
// restored afterwards: what a world needs to build its navigation mesh.
#pragma once

#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"

#include <memory>

class ScopedNavMeshListNodeFactories
{
public:
    ScopedNavMeshListNodeFactories()
        : previousTriangleFactory(g_navTriangleListNodeFactory)
        , previousVertexFactory(g_navVertexListNodeFactory)
        , triangleFactory(CreateNavTriangleListNodeFactory())
        , vertexFactory(CreateNavVertexListNodeFactory())
    {
        g_navTriangleListNodeFactory = triangleFactory.get();
        g_navVertexListNodeFactory = vertexFactory.get();
    }

    ~ScopedNavMeshListNodeFactories()
    {
        g_navTriangleListNodeFactory = previousTriangleFactory;
        g_navVertexListNodeFactory = previousVertexFactory;
    }

    ScopedNavMeshListNodeFactories(const ScopedNavMeshListNodeFactories&) = delete;
    ScopedNavMeshListNodeFactories& operator=(const ScopedNavMeshListNodeFactories&) = delete;

private:
    ListNodeFactory* previousTriangleFactory;
    ListNodeFactory* previousVertexFactory;
    std::unique_ptr<ListNodeFactory> triangleFactory;
    std::unique_ptr<ListNodeFactory> vertexFactory;
};
