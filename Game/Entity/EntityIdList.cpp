/*
 * Builds lists of ids on a shared node pool. The constructor passes on the factory pointer as it
 * is then, so the factory must be created and stored first.
 */
#include "Game/Entity/EntityIdList.h"

#include "Game/Entity/EntityList.h"

ListNodeFactory* g_entityIdListNodeFactory = nullptr;

ListNodeFactory* CreateEntityIdListNodeFactory()
{
    return new ListNodeFactory("EntityIdListNodeFactory", EntityIdList::kNodeSize, EntityIdList::kNodeFactoryCapacity);
}

EntityIdList::EntityIdList()
    : List<EntityId>(g_entityIdListNodeFactory)
{
}

void EntityIdList::AddIds(const EntityList& entities)
{
    for (EntityList::ConstIterator i = entities.Begin(); i != entities.End(); ++i)
    {
        if (*i != nullptr)
            PushBack(EntityId(*i));
    }
}
