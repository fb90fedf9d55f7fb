// The command layer for one test scope, over the entity layer (ScopedEntitySystems, for the
// entity-id lists and definition ids that commands hold): the command definitions with their
// pool, the queued-command pool and its list-node factory, installed as the program's globals
// and restored afterwards. A scope inside one that already set up the entity layer (a running
// world's) keeps that layer: OverExistingEntitySystems.
#pragma once

#include "Game/Command/CommandDefSystem.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Support/ScopedEntitySystems.h"

#include <memory>

class ScopedCommandSystems
{
public:
    enum EntityLayer
    {
        WithOwnEntitySystems,
        OverExistingEntitySystems,
    };

    explicit ScopedCommandSystems(EntityLayer entityLayer = WithOwnEntitySystems)
        : entities(entityLayer == WithOwnEntitySystems ? std::make_unique<ScopedEntitySystems>() : nullptr)
        , previousDefSystem(g_commandDefSystem)
        , previousRecordPool(g_queuedCommandPool)
        , previousNodeFactory(g_queuedCommandListNodeFactory)
        , recordPool(CreateQueuedCommandPool())
        , nodeFactory(CreateQueuedCommandListNodeFactory())
        , defSystem(CreateCommandDefSystem())
    {
        g_commandDefSystem = defSystem.get();
        g_queuedCommandPool = recordPool.get();
        g_queuedCommandListNodeFactory = nodeFactory.get();
    }

    ~ScopedCommandSystems()
    {
        g_commandDefSystem = previousDefSystem;
        g_queuedCommandPool = previousRecordPool;
        g_queuedCommandListNodeFactory = previousNodeFactory;
    }

    ScopedCommandSystems(const ScopedCommandSystems&) = delete;
    ScopedCommandSystems& operator=(const ScopedCommandSystems&) = delete;

    CommandDefSystem& Defs() { return *defSystem; }
    ScopedEntitySystems& Entities() { return *entities; }

private:
    std::unique_ptr<ScopedEntitySystems> entities;
    CommandDefSystem* previousDefSystem;
    Pool* previousRecordPool;
    ListNodeFactory* previousNodeFactory;
    std::unique_ptr<Pool> recordPool;
    std::unique_ptr<ListNodeFactory> nodeFactory;
    std::unique_ptr<CommandDefSystem> defSystem;
};
