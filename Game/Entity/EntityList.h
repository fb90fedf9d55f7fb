// A list of entity references; its nodes come from the "EntityListNodeFactory" pool
// (g_entityListNodeFactory), so the simulation's queries build and drop lists every tick without
// touching the heap.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"

#include <cstdint>

class Entity;
class RandomStream;

class EntityList : public List<Entity*>
{
public:
    static constexpr uint32_t kNodeFactoryCapacity = 200000;

    EntityList();
    explicit EntityList(Entity* entity);

    // Null when empty.
    Entity* First() const;
    // The entity at index counting from the head; an index not below the count is reported and
    // answered with null.
    Entity* GetAt(int32_t index) const;
    // Null when empty; the only entity without a draw; otherwise one draw of an index from
    // stream, which in the simulation is the world's, so the draws count for determinism.
    Entity* GetRandom(RandomStream& stream) const;
    // "[4, 17]": the ids in list order; a list too long for the text is cut, with the string
    // library's report.
    FixedString<256> ToString() const;
};

// Created with the game systems, before every list of entities.
extern ListNodeFactory* g_entityListNodeFactory;
ListNodeFactory* CreateEntityListNodeFactory();
