// The systems of the entity layer: a pool registry of their own, the entity, entity-id,
// pending-damage, dead-unit, assisting-unit, change-log and world-action target list-node
// factories, the entity pools (set up), the world constants and a definition system. Install makes
// them the program's globals until Uninstall puts the previous ones back; between the two they can
// be installed again, so one set can serve many scopes.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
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

#include <memory>
#include <optional>

class EntitySystems
{
public:
    // withOwnRegistry: pools register with a registry of the set's own instead of the one installed
    // when the set is made; a set that outlives its maker's scope needs it.
    explicit EntitySystems(bool withOwnRegistry)
    {
        if (withOwnRegistry || g_pools == nullptr)
        {
            ownRegistry.emplace();
            ownRegistry->SetMaxCount(100, false);
        }
        InstallRegistry();
        listFactory.reset(CreateEntityListNodeFactory());
        idListFactory.reset(CreateEntityIdListNodeFactory());
        pendingDamageFactory.reset(CreatePendingDamageListNodeFactory());
        deadUnitFactory.reset(CreateDeadUnitListNodeFactory());
        assistingUnitFactory.reset(CreateAssistingUnitDataListNodeFactory());
        changeLogFactory.reset(CreatePlayerChangeLogEntryListNodeFactory());
        targetFactory.reset(CreateWorldActionTargetListNodeFactory());
        pool.Setup();
        UninstallRegistry();
    }

    // Destroys the definitions and tears the pools down as the program's, with the registry they
    // were set up with.
    ~EntitySystems()
    {
        ASSERT(!isInstalled);
        Install();
        defSystem.DestroyDefs();
        pool.Teardown();
        worldConst.Teardown();
        listFactory.reset();
        idListFactory.reset();
        pendingDamageFactory.reset();
        deadUnitFactory.reset();
        assistingUnitFactory.reset();
        changeLogFactory.reset();
        targetFactory.reset();
        Uninstall();
    }

    EntitySystems(const EntitySystems&) = delete;
    EntitySystems& operator=(const EntitySystems&) = delete;

    void Install()
    {
        if (!ASSERT(!isInstalled))
            return;
        isInstalled = true;
        InstallRegistry();
        previousListFactory = g_entityListNodeFactory;
        previousIdListFactory = g_entityIdListNodeFactory;
        previousPendingDamageFactory = g_pendingDamageListNodeFactory;
        previousDeadUnitFactory = g_deadUnitListNodeFactory;
        previousAssistingUnitFactory = g_assistingUnitDataListNodeFactory;
        previousChangeLogFactory = g_playerChangeLogEntryListNodeFactory;
        previousTargetFactory = g_worldActionTargetListNodeFactory;
        previousPool = g_entityPool;
        previousDefSystem = g_entityDefSystem;
        previousWorldConst = g_worldConst;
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
    }

    void Uninstall()
    {
        if (!ASSERT(isInstalled))
            return;
        isInstalled = false;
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
        UninstallRegistry();
    }

    EntityPool& Pool() { return pool; }
    EntityDefSystem& DefSystem() { return defSystem; }
    WorldConst& Constants() { return worldConst; }
    // The registry the set's pools and list-node factories are in; null when they joined the one
    // installed at the set's making.
    const DynamicVector<::Pool*>* OwnRegistry() const { return ownRegistry ? &*ownRegistry : nullptr; }

private:
    void InstallRegistry()
    {
        previousRegistry = g_pools;
        if (ownRegistry)
            g_pools = &*ownRegistry;
    }

    void UninstallRegistry() { g_pools = previousRegistry; }

    std::optional<DynamicVector<::Pool*>> ownRegistry;
    DynamicVector<::Pool*>* previousRegistry = nullptr;
    bool isInstalled = false;
    ListNodeFactory* previousListFactory = nullptr;
    ListNodeFactory* previousIdListFactory = nullptr;
    ListNodeFactory* previousPendingDamageFactory = nullptr;
    ListNodeFactory* previousDeadUnitFactory = nullptr;
    ListNodeFactory* previousAssistingUnitFactory = nullptr;
    ListNodeFactory* previousChangeLogFactory = nullptr;
    ListNodeFactory* previousTargetFactory = nullptr;
    EntityPool* previousPool = nullptr;
    EntityDefSystem* previousDefSystem = nullptr;
    WorldConst* previousWorldConst = nullptr;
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
