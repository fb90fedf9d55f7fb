// A list of entity ids by value; its nodes come from the "EntityIdListNodeFactory" pool
// (g_entityIdListNodeFactory).
#pragma once

#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Entity/EntityId.h"

#include <cstdint>

class EntityList;

class EntityIdList : public List<EntityId>
{
public:
    static constexpr uint32_t kNodeFactoryCapacity = 1000;

    EntityIdList();

    // Appends the id of every entity of entities that is not null, in order.
    void AddIds(const EntityList& entities);
};

extern ListNodeFactory* g_entityIdListNodeFactory;
ListNodeFactory* CreateEntityIdListNodeFactory();
