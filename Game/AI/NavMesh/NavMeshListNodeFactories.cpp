#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"

#include "Core/Math/Vector2.h"
#include "Core/Type/List.h"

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
    return new ListNodeFactory("NavMeshFunnelPathPoolListNodeFactory", List<Vector2>::kNodeSize,
                               kNavMeshFunnelPathListNodeCapacity);
}
