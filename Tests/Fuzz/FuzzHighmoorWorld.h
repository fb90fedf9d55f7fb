// The shipped data for fuzz entries that read states of the shipped map: the definitions, the world
// constants and the world packages read from Data/ once for the process, and a world of each of
// the map's game modes, loaded on first use with a client (as a played recording has) and kept
// loaded. Reading the map for every input would make each take most of a second; an input instead
// reads its state into the loaded world and tears that state down again, as a loaded world that
// loads another save or plays another recording does. The systems are installed as the program's
// for the life of the object. An input must leave them as it found them: no state in any kept
// world, every entity, list node and pooled object it made released again, so each pool holds
// what it held once its worlds were loaded (but the detection grid's vision, see below), beside what
// a world's navigation mesh holds of its last build for the next one.
#pragma once

#include "Core/Data/DataSystem.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldPackageSystem.h"
#include "Support/EntitySystems.h"
#include "Support/FakeWorldClient.h"
#include "Support/TestPaths.h"
#include "Support/TestSeats.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The game mode of the match the kept inputs hold.
constexpr const char* kHighmoorFuzzGameModeId = "Highmoor_Open";

// The seats of that match: a human with a hero on each side. A joining client has them from its
// lobby before the state arrives.
inline void SeatHighmoorFuzzMatch(PlayerSlots& seats)
{
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    const char* const heroNames[] = {"Hero_Marrowind", "Hero_Sedgeborn"};
    for (int32_t seat = 0; seat < 2; ++seat)
    {
        SeatHuman(seats.Slot(seat), "Seat");
        seats.Slot(seat)._heroState._heroDefId.SetName(heroNames[seat]);
    }
}

class FuzzHighmoorWorld
{
public:
    // The input's own files stay in the fuzz data root's file system.
    explicit FuzzHighmoorWorld(const FuzzDataRoot&)
        : previousDataSystem(g_dataSystem)
        , previousPackageSystem(g_worldPackageSystem)
        , previousPropSurfaceTrianglePool(g_propSurfaceTrianglePool)
        , previousTriangleFactory(g_navTriangleListNodeFactory)
        , previousVertexFactory(g_navVertexListNodeFactory)
        , previousFunnelPathFactory(g_navMeshFunnelPathListNodeFactory)
        , previousCommandDefSystem(g_commandDefSystem)
        , previousQueuedCommandPool(g_queuedCommandPool)
        , previousQueuedCommandFactory(g_queuedCommandListNodeFactory)
        , kept(Kept())
    {
        kept.Install();
    }

    ~FuzzHighmoorWorld()
    {
        FUZZ_CHECK(!kept.dataSystem.GetStreamBuffer().IsLocked());
        for (const auto& [gameModeId, loaded] : kept.worlds)
        {
            if (!FUZZ_CHECK(loaded->world.IsWorldLoaded() && !loaded->world.IsStateValid()))
                break;
        }
        const DynamicVector<::Pool*>& registry = *kept.systems.OwnRegistry();
        for (int32_t i = 0; i < registry.Count(); ++i)
        {
            // The detection grid keeps the vision of the last state it built until the next one is
            // built (a playback's jump restores a state onto it): its bitmaps go with the package.
            if (std::strcmp(registry[i]->Name(), DetectGrid::kVisionPoolName) == 0)
                continue;
            const uint32_t loadedCount = static_cast<size_t>(i) < kept.loadedCounts.size() ? kept.loadedCounts[i] : 0;
            if (!FUZZ_CHECK(registry[i]->ObjectCount() == loadedCount + kept.HeldObjectCount(registry[i])))
                break;
        }
        kept.systems.Uninstall();
        g_queuedCommandListNodeFactory = previousQueuedCommandFactory;
        g_queuedCommandPool = previousQueuedCommandPool;
        g_commandDefSystem = previousCommandDefSystem;
        g_navMeshFunnelPathListNodeFactory = previousFunnelPathFactory;
        g_navVertexListNodeFactory = previousVertexFactory;
        g_navTriangleListNodeFactory = previousTriangleFactory;
        g_propSurfaceTrianglePool = previousPropSurfaceTrianglePool;
        g_worldPackageSystem = previousPackageSystem;
        g_dataSystem = previousDataSystem;
    }

    FuzzHighmoorWorld(const FuzzHighmoorWorld&) = delete;
    FuzzHighmoorWorld& operator=(const FuzzHighmoorWorld&) = delete;

    // False when the shipped data did not load whole.
    bool IsSetUp() const { return kept.isSetUp; }

    // The kept world loaded with the shipped game mode gameModeId, or null when the shipped
    // packages declare no such mode (the world would be refused it anyway).
    World* LoadedWorld(const char* gameModeId)
    {
        LoadedGameMode* loaded = kept.Loaded(gameModeId);
        return loaded != nullptr ? &loaded->world : nullptr;
    }
    // Its client, which plays recordings into it.
    FakeWorldClient* LoadedClient(const char* gameModeId)
    {
        LoadedGameMode* loaded = kept.Loaded(gameModeId);
        return loaded != nullptr ? &loaded->client : nullptr;
    }

private:
    struct LoadedGameMode
    {
        explicit LoadedGameMode(const char* gameModeId)
        {
            client.world = &world;
            client.shouldSendGameSignals = false;
            world.SetWorldClient(&client, nullptr);
            FuzzOutputScope output;
            isLoaded = world.LoadWorld(gameModeId);
        }

        World world{"Client"};
        FakeWorldClient client;
        bool isLoaded = false;
    };

    // Made on first use and never destroyed: the process ends with it.
    struct KeptData
    {
        KeptData()
            : systems(true)
        {
            Install();
            // The map's walkable props, the navigation lists and the recorded commands draw on pools
            // of the set's registry. The command layer is made before any client: a playbacker's
            // command list keeps the node factory there was at its making.
            propSurfaceTrianglePool.reset(CreatePropSurfaceTrianglePool());
            triangleFactory.reset(CreateNavTriangleListNodeFactory());
            vertexFactory.reset(CreateNavVertexListNodeFactory());
            funnelPathFactory.reset(CreateNavMeshFunnelPathListNodeFactory());
            queuedCommandPool.reset(CreateQueuedCommandPool());
            queuedCommandFactory.reset(CreateQueuedCommandListNodeFactory());
            commandDefSystem.reset(CreateCommandDefSystem());
            InstallShared();
            dataSystem.SetupFileSystem(TestPaths::DataDir());
            {
                FuzzOutputScope setupOutput;
                systems.Constants().Setup();
                systems.DefSystem().Setup();
                packageSystem.Setup();
            }
            isSetUp = dataSystem.GetDamagedDefinitionFileCount() == 0 && packageSystem.GetWorldDatas().Count() > 0;
            CountLoaded();
            systems.Uninstall();
        }

        void Install()
        {
            g_dataSystem = &dataSystem;
            g_worldPackageSystem = &packageSystem;
            systems.Install();
            InstallShared();
        }

        void InstallShared()
        {
            g_propSurfaceTrianglePool = propSurfaceTrianglePool.get();
            g_navTriangleListNodeFactory = triangleFactory.get();
            g_navVertexListNodeFactory = vertexFactory.get();
            g_navMeshFunnelPathListNodeFactory = funnelPathFactory.get();
            g_queuedCommandPool = queuedCommandPool.get();
            g_queuedCommandListNodeFactory = queuedCommandFactory.get();
            g_commandDefSystem = commandDefSystem.get();
        }

        void CountLoaded()
        {
            loadedCounts.clear();
            const DynamicVector<::Pool*>& registry = *systems.OwnRegistry();
            for (int32_t i = 0; i < registry.Count(); ++i)
                loadedCounts.push_back(registry[i]->ObjectCount() - HeldObjectCount(registry[i]));
        }

        // What the kept worlds' navigation meshes hold of the pool for their next builds: the
        // vertices, triangles and point-location lists of the last mesh each released.
        uint32_t HeldObjectCount(const ::Pool* pool) const
        {
            uint32_t count = 0;
            for (const auto& [gameModeId, loaded] : worlds)
                count += loaded->world.GetNavMesh().HeldObjectCount(pool);
            return count;
        }

        LoadedGameMode* Loaded(const char* gameModeId)
        {
            if (!isSetUp || !g_worldPackageSystem->FindGameMode(gameModeId).IsFound())
                return nullptr;
            std::unique_ptr<LoadedGameMode>& loaded = worlds[gameModeId];
            if (loaded == nullptr)
            {
                loaded = std::make_unique<LoadedGameMode>(gameModeId);
                // What the new world's package holds stays with it for the process.
                CountLoaded();
            }
            return loaded->isLoaded ? loaded.get() : nullptr;
        }

        DataSystem dataSystem;
        EntitySystems systems;
        WorldPackageSystem packageSystem;
        std::unique_ptr<Pool> propSurfaceTrianglePool;
        std::unique_ptr<ListNodeFactory> triangleFactory;
        std::unique_ptr<ListNodeFactory> vertexFactory;
        std::unique_ptr<ListNodeFactory> funnelPathFactory;
        std::unique_ptr<Pool> queuedCommandPool;
        std::unique_ptr<ListNodeFactory> queuedCommandFactory;
        std::unique_ptr<CommandDefSystem> commandDefSystem;
        std::map<std::string, std::unique_ptr<LoadedGameMode>> worlds;
        std::vector<uint32_t> loadedCounts;
        bool isSetUp = false;
    };

    static KeptData& Kept()
    {
        static KeptData* data = new KeptData();
        return *data;
    }

    // Taken before the kept data is first made, which installs its own.
    DataSystem* previousDataSystem;
    WorldPackageSystem* previousPackageSystem;
    Pool* previousPropSurfaceTrianglePool;
    ListNodeFactory* previousTriangleFactory;
    ListNodeFactory* previousVertexFactory;
    ListNodeFactory* previousFunnelPathFactory;
    CommandDefSystem* previousCommandDefSystem;
    Pool* previousQueuedCommandPool;
    ListNodeFactory* previousQueuedCommandFactory;
    KeptData& kept;
};
