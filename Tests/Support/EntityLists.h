// Entity lists written out in a test, and read back as vectors that compare and print.
#pragma once

#include "Game/Entity/EntityList.h"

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
