// The entity layer for one test scope: the pool registry (unless one exists), the entity, entity-id, pending-damage,
// dead-unit, assisting-unit, change-log and world-action target list-node factories, the entity pools (set up), the
// world constants (marked set up without data) and an empty definition system, installed as the program's globals and
// restored afterwards. The definitions a test loads are destroyed with the scope.
#pragma once

#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Player/AssistingUnitData.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/World/Action/WorldActionTargetList.h"
#include "Game/World/WorldConst.h"
#include "Support/PoolRegistryScope.h"

#include <memory>
#include <optional>

class ScopedEntitySystems
{
public:
    ScopedEntitySystems()
        : previousListFactory(g_entityListNodeFactory)
        , previousIdListFactory(g_entityIdListNodeFactory)
        , previousPendingDamageFactory(g_pendingDamageListNodeFactory)
        , previousDeadUnitFactory(g_deadUnitListNodeFactory)
        , previousAssistingUnitFactory(g_assistingUnitDataListNodeFactory)
        , previousChangeLogFactory(g_playerChangeLogEntryListNodeFactory)
        , previousTargetFactory(g_worldActionTargetListNodeFactory)
        , previousPool(g_entityPool)
        , previousDefSystem(g_entityDefSystem)
        , previousWorldConst(g_worldConst)
    {
        if (g_pools == nullptr)
            pools.emplace();
        listFactory.reset(CreateEntityListNodeFactory());
        idListFactory.reset(CreateEntityIdListNodeFactory());
        pendingDamageFactory.reset(CreatePendingDamageListNodeFactory());
        deadUnitFactory.reset(CreateDeadUnitListNodeFactory());
        assistingUnitFactory.reset(CreateAssistingUnitDataListNodeFactory());
        changeLogFactory.reset(CreatePlayerChangeLogEntryListNodeFactory());
        targetFactory.reset(CreateWorldActionTargetListNodeFactory());
        g_entityListNodeFactory = listFactory.get();
        g_entityIdListNodeFactory = idListFactory.get();
        g_pendingDamageListNodeFactory = pendingDamageFactory.get();
        g_deadUnitListNodeFactory = deadUnitFactory.get();
        g_assistingUnitDataListNodeFactory = assistingUnitFactory.get();
        g_playerChangeLogEntryListNodeFactory = changeLogFactory.get();
        g_worldActionTargetListNodeFactory = targetFactory.get();
        g_entityPool = &pool;
        g_entityDefSystem = &defSystem;
        g_worldConst = &worldConst;
        pool.Setup();
    }

    ~ScopedEntitySystems()
    {
        defSystem.DestroyDefs();
        pool.Teardown();
        worldConst.Teardown();
        g_entityListNodeFactory = previousListFactory;
        g_entityIdListNodeFactory = previousIdListFactory;
        g_pendingDamageListNodeFactory = previousPendingDamageFactory;
        g_deadUnitListNodeFactory = previousDeadUnitFactory;
        g_assistingUnitDataListNodeFactory = previousAssistingUnitFactory;
        g_playerChangeLogEntryListNodeFactory = previousChangeLogFactory;
        g_worldActionTargetListNodeFactory = previousTargetFactory;
        g_entityPool = previousPool;
        g_entityDefSystem = previousDefSystem;
        g_worldConst = previousWorldConst;
    }

    ScopedEntitySystems(const ScopedEntitySystems&) = delete;
    ScopedEntitySystems& operator=(const ScopedEntitySystems&) = delete;

    EntityPool& Pool() { return pool; }
    EntityDefSystem& DefSystem() { return defSystem; }
    WorldConst& Constants() { return worldConst; }

private:
    // Its own registry only where the test has none: pools set up meanwhile by others must find
    // theirs at their teardown.
    std::optional<PoolRegistryScope> pools;
    ListNodeFactory* previousListFactory;
    ListNodeFactory* previousIdListFactory;
    ListNodeFactory* previousPendingDamageFactory;
    ListNodeFactory* previousDeadUnitFactory;
    ListNodeFactory* previousAssistingUnitFactory;
    ListNodeFactory* previousChangeLogFactory;
    ListNodeFactory* previousTargetFactory;
    EntityPool* previousPool;
    EntityDefSystem* previousDefSystem;
    WorldConst* previousWorldConst;
    std::unique_ptr<ListNodeFactory> listFactory;
    std::unique_ptr<ListNodeFactory> idListFactory;
    std::unique_ptr<ListNodeFactory> pendingDamageFactory;
    std::unique_ptr<ListNodeFactory> deadUnitFactory;
    std::unique_ptr<ListNodeFactory> assistingUnitFactory;
    std::unique_ptr<ListNodeFactory> changeLogFactory;
    std::unique_ptr<ListNodeFactory> targetFactory;
    EntityPool pool;
    WorldConst worldConst;
    EntityDefSystem defSystem;
};
