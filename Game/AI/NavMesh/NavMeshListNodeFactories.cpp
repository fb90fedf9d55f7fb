/*
 * Defines the global node factory pointers and the functions that create the factories. The
 * functions only return a new factory; the caller must store it in the matching global before
 * lists that use it are constructed.
 */
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"

#include "Core/Type/List.h"
#include "Game/AI/NavMesh/NavMeshFunnelPathNode.h"

// Declarations suffice here, since the lists store pointers; funnel nodes are stored by value and
// need their full type for the node size.
class NavTriangle;
class NavVertex;

ListNodeFactory* g_navTriangleListNodeFactory = nullptr;
ListNodeFactory* g_navVertexListNodeFactory = nullptr;
ListNodeFactory* g_navMeshFunnelPathListNodeFactory = nullptr;

ListNodeFactory* CreateNavTriangleListNodeFactory()
{
    return new ListNodeFactory("NavTrianglePoolListNodeFactory", List<NavTriangle*>::kNodeSize,
                               kNavTriangleListNodeCapacity);
}

ListNodeFactory* CreateNavVertexListNodeFactory()
{
    return new ListNodeFactory("NavVertexPoolListNodeFactory", List<NavVertex*>::kNodeSize, kNavVertexListNodeCapacity);
}

ListNodeFactory* CreateNavMeshFunnelPathListNodeFactory()
{
    return new ListNodeFactory("NavMeshFunnelPathPoolListNodeFactory", List<NavMeshFunnelPathNode>::kNodeSize,
                               kNavMeshFunnelPathListNodeCapacity);
}
