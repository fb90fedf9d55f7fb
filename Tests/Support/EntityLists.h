// Entity lists written out in a test, and read back as vectors that compare and print.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

inline EntityList ListOf(std::initializer_list<Entity*> units)
{
    EntityList list;
    for (Entity* each : units)
        list.PushBack(each);
    return list;
}

inline std::vector<Entity*> UnitsOf(const EntityList& list)
{
    std::vector<Entity*> result;
    for (auto i = list.Begin(); i != list.End(); ++i)
        result.push_back(*i);
    return result;
}

// The ids in list order: lists of two worlds compare by them.
inline std::vector<int32_t> EntityIdsOf(const EntityList& list)
{
    std::vector<int32_t> ids;
    for (auto i = list.Begin(); i != list.End(); ++i)
        ids.push_back((*i)->GetId());
    return ids;
}
