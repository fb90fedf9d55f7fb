// The program-wide node factories of the navigation lists, created with the game systems and kept
// until exit: the triangle lists of the patch grids and covering groups, the vertex lists of the
// vertex patch grid, and the funnel paths of unit movement.
#pragma once

#include "Core/Type/ListNodeFactory.h"

#include <cstdint>

inline constexpr uint32_t kNavTriangleListNodeCapacity = 300000;
inline constexpr uint32_t kNavVertexListNodeCapacity = 200000;
inline constexpr uint32_t kNavMeshFunnelPathListNodeCapacity = 5000;

// "NavTrianglePoolListNodeFactory": nodes of lists of NavTriangle*.
extern ListNodeFactory* g_navTriangleListNodeFactory;
// "NavVertexPoolListNodeFactory": nodes of lists of NavVertex*.
extern ListNodeFactory* g_navVertexListNodeFactory;
// "NavMeshFunnelPathPoolListNodeFactory": nodes of funnel paths, one ground position each.
extern ListNodeFactory* g_navMeshFunnelPathListNodeFactory;

ListNodeFactory* CreateNavTriangleListNodeFactory();
ListNodeFactory* CreateNavVertexListNodeFactory();
ListNodeFactory* CreateNavMeshFunnelPathListNodeFactory();
