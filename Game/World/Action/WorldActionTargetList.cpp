/*
 * Each list takes its nodes from the global pool it reads at construction, so that pointer must be
 * set before the first list is built.
 */
#include "Game/World/Action/WorldActionTargetList.h"

ListNodeFactory* g_worldActionTargetListNodeFactory = nullptr;

ListNodeFactory* CreateWorldActionTargetListNodeFactory()
{
    return new ListNodeFactory("WorldActionTargetListNodeFactory", WorldActionTargetList::kNodeSize,
                               WorldActionTargetList::kNodeFactoryCapacity);
}

WorldActionTargetList::WorldActionTargetList()
    : List<WorldActionTarget>(g_worldActionTargetListNodeFactory)
{
}
