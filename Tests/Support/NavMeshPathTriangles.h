// What tests read of a path's triangles: their ids, the last one, and the towers covering them.
#pragma once

#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>
#include <vector>

inline std::vector<int32_t> TriangleIdsOf(const NavMeshPath& path)
{
    std::vector<int32_t> ids;
    for (NavMeshPath::TriangleList::ConstIterator i = path.Triangles().Begin(); i != path.Triangles().End(); ++i)
        ids.push_back((*i)->id);
    return ids;
}

// Null for an empty path.
inline const NavTriangle* LastTriangleOf(const NavMeshPath& path)
{
    const NavTriangle* last = nullptr;
    for (NavMeshPath::TriangleList::ConstIterator i = path.Triangles().Begin(); i != path.Triangles().End(); ++i)
        last = *i;
    return last;
}

inline bool ListsEntity(const EntityList& list, const Entity* entity)
{
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
    {
        if (*i == entity)
            return true;
    }
    return false;
}

// The triangles of the path in the covering list of the tower's team that name the tower.
inline int32_t CountTrianglesCoveredBy(const NavMeshPath& path, const Entity* tower, int32_t teamIndex)
{
    int32_t count = 0;
    for (NavMeshPath::TriangleList::ConstIterator i = path.Triangles().Begin(); i != path.Triangles().End(); ++i)
        count += ListsEntity((*i)->coveringTowers[teamIndex], tower) ? 1 : 0;
    return count;
}
