// Finds an entity of a world by its id; the world's entity registry answers it, and the
// resolution of references read from a world state asks it.
#pragma once

#include <cstdint>

class Entity;

class EntityFinder
{
public:
    // Null when no entity of any kind has the id.
    virtual Entity* FindEntityOfAnyKind(int32_t id) const = 0;

protected:
    ~EntityFinder() = default;
};
