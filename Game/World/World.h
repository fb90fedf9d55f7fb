// A match world: the deterministic simulation that the host and every client run side by side.
// Two live for the program's life, the host's ("Server", owned by the world server) and the
// client's ("Client", owned by the world client); they differ only where an owner is set. The
// client's world also reports its loading and signals the user interface.
//
// Life of a world: constructed -> LoadWorld -> StartNewGame (or a state read) -> ticks ->
// TeardownState -> Teardown -> loaded again for the next match. The owner tears the state down
// before the world and never destroys a loaded world.
//
// The simulation's random stream may be drawn only while the world runs simulation code (a tick,
// new-game step 1, a definition change): that keeps host and clients drawing the same numbers.
#pragma once

#include "Core/Math/RandomStream.h"
#include "Core/String/FixedString.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/WorldMetaData.h"

#include <cstdint>

class Command;
class EventCapture;
class File;
class WorldClient;
class WorldGameMode;
class WorldPackage;
class WorldScript;
class WorldServer;

class World
{
public:
    static constexpr int32_t kGameModeIdCapacity = 256;
    static constexpr int32_t kNewGameStepCount = 5;
    static constexpr int32_t kPreLoadStepCount = 6;
    static constexpr int32_t kEventTextCapacity = 2049;
    // Loading progress, in percent, that a client world reports for its steps.
    static constexpr int32_t kPackageLoadProgress = 10;
    static constexpr int32_t kNewGameStepProgress = 20;
    static constexpr int32_t kPreLoadStepProgress = 70;

    // name: "Server" or "Client", printed first by the world's log lines; it must outlive the world.
    explicit World(const char* name);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Each owner is set once, with the event capture it keeps.
    void SetWorldClient(WorldClient* client, EventCapture* capture);
    void SetWorldServer(WorldServer* server, EventCapture* capture);
    // Registers the registry as the watcher of changed definitions.
    void RegisterSignalSlots();

    // Loads the package of the game mode. False when no package declares the game mode (reported):
    // the world stays unloaded.
    bool LoadWorld(const char* worldGameModeId);
    void LoadWorldPackage(const WorldPackage& package, const char* worldGameModeId);
    // Steps 0 to 5, one per frame on the client, each raising its loading progress.
    void PreLoadData(int32_t step);
    const char* GetLoadedWorldGameModeId() const;
    // The record of the loaded game mode; null without one.
    const WorldGameMode* GetLoadedGameMode() const;

    // The five steps of a new game in one call; false when the game was refused.
    bool StartNewGame(int32_t randomSeed, const PlayerSlots& slots);
    // One step of a new game (0 to 4); step 0 takes the seats. A seed of 0 or less, which would
    // stop the stream, is refused with a report and changes nothing; so is a step outside 0 to 4.
    bool StartNewGameStep(int32_t step, int32_t randomSeed, const PlayerSlots& slots);
    // Releases the match state; the package stays loaded.
    void TeardownState();
    // Unloads the package; the state is torn down by now.
    void Teardown();

    // One tick of the simulation, after the tick's commands ran.
    void ExecuteTick();
    // Runs a player's command (playerIndex 0 to 15, -1 for the host) at the current tick; without a
    // match nothing runs.
    void ExecuteCommand(Command& command, int32_t playerIndex);

    // The simulation's stream; a draw outside simulation code is reported.
    RandomStream& GetRandomStream();
    bool IsRandModifiable() const { return isRandModifiable; }

    // False for an empty path; the log is appended to or started afresh.
    bool OpenEventLog(const char* path, bool append);
    // "[tick] text" into the event log; without one nothing is formatted.
    void LogEvent(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* GetName() const { return name; }
    WorldClient* GetWorldClient() const { return worldClient; }
    WorldServer* GetWorldServer() const { return worldServer; }
    EventCapture* GetEventCapture() const { return eventCapture; }
    // The client world's signals to the user interface are on.
    bool ShouldSendGameSignals() const;
    bool IsWorldLoaded() const { return isWorldLoaded; }
    bool IsStateValid() const { return isStateValid; }
    int32_t GetRandomSeed() const { return randomSeed; }
    // The seats of the match.
    PlayerSlots& GetPlayerSlots() { return playerSlots; }
    const PlayerSlots& GetPlayerSlots() const { return playerSlots; }
    // Ticks of 10 ms since the match began; -1 without a match. The owner counts them.
    int32_t GetTick() const { return tick; }
    void SetTick(int32_t newTick) { tick = newTick; }
    // The world time that every simulation timer uses: tick * 0.01 through a 32-bit float.
    float GetTimeSeconds() const { return static_cast<float>(tick) * 0.01f; }
    const WorldMetaData& GetWorldMetaData() const { return worldMetaData; }
    WorldEntities& Entities() { return entities; }
    const WorldEntities& Entities() const { return entities; }
    const TerrainSurface& GetTerrainSurface() const { return terrainSurface; }
    const TerrainPropSurface& GetTerrainPropSurfaceForPhysics() const { return terrainPropSurfaceForPhysics; }
    const TerrainPropSurface& GetTerrainPropSurfaceForDecals() const { return terrainPropSurfaceForDecals; }
    const TerrainPropSurface& GetTerrainPropSurfaceForUI() const { return terrainPropSurfaceForUI; }
    // The game mode's script from the package load to Teardown, else null.
    WorldScript* GetScript() const { return script; }

private:
    // Opens the rand guard for the life of a span of simulation code.
    class RandModifiableScope
    {
    public:
        explicit RandModifiableScope(World& world);
        ~RandModifiableScope();
        RandModifiableScope(const RandModifiableScope&) = delete;
        RandModifiableScope& operator=(const RandModifiableScope&) = delete;

    private:
        World& world;
    };
    friend class WorldEntities;

    void SetupGrids();
    void CreateScript(const char* worldGameModeId);
    void RunNewGameStep(int32_t step, int32_t randomSeed, const PlayerSlots& slots);
    void AddLoadingProgress(int32_t amount);
    // A line written to the event log as it is, when one is open.
    void WriteEventLogText(const char* text);

    const char* name;
    WorldClient* worldClient = nullptr;
    WorldServer* worldServer = nullptr;
    bool isWorldLoaded = false;
    FixedString<kGameModeIdCapacity> loadedWorldGameModeId;
    bool isStateValid = false;
    int32_t randomSeed = 0;
    RandomStream rand;
    bool isRandModifiable = false;
    int32_t tick = -1;
    PlayerSlots playerSlots;
    EventCapture* eventCapture = nullptr;
    WorldMetaData worldMetaData;
    WorldEntities entities;
    TerrainSurface terrainSurface;
    TerrainPropSurface terrainPropSurfaceForPhysics;
    TerrainPropSurface terrainPropSurfaceForDecals;
    TerrainPropSurface terrainPropSurfaceForUI;
    WorldScript* script = nullptr;
    File* eventLog = nullptr;
    bool areSignalSlotsRegistered = false;
};
