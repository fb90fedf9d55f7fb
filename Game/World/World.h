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

#include "Core/Archive/ArchiveFormat.h"
#include "Core/Math/RandomStream.h"
#include "Core/String/FixedString.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshCustomBlockedGrid.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/Entity/Unit/UnitPatchGrid.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/CombatLog/WorldCombatLog.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Detect/DetectRanges.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/UnitOrdersToGroup.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldMetaData.h"
#include "Game/World/WorldMetaEntities.h"
#include "Game/World/WorldMetaEntitiesState.h"
#include "Game/World/WorldMiniMap.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Game/World/WorldPolygons.h"
#include "Game/World/WorldTeams.h"

#include <climits>
#include <cstdint>

class Archive;
class Command;
class File;
class IWorldEffects;
class UnitRenderClock;
class WorldClientRoles;
class WorldGameMode;
class WorldPackage;
class WorldScript;
class WorldEventCaptureSink;
class WorldSaveHeader;
class WorldServerRoles;

class World
{
public:
    static constexpr int32_t kGameModeIdCapacity = 256;
    static constexpr int32_t kNewGameStepCount = 5;
    static constexpr int32_t kPreLoadStepCount = 6;
    // The latest tick a state read from outside may stand at: past four months of play, and far
    // enough below the counter's end that the ticks that follow cannot overflow it.
    static constexpr int32_t kMaxStateTick = INT32_MAX / 2;
    static constexpr int32_t kEventTextCapacity = 2049;
    // The loading progress, in percent, that a client world moves towards with each of its steps.
    static constexpr int32_t kPackageLoadProgress = 10;
    static constexpr int32_t kNewGameStepProgress = 20;
    static constexpr int32_t kPreLoadStepProgress = 70;

    // name: "Server" or "Client", printed first by the world's log lines; it must outlive the world.
    explicit World(const char* name);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Each owner is set once, with the event capture it keeps.
    void SetWorldClient(WorldClientRoles* client, WorldEventCaptureSink* capture);
    void SetWorldServer(WorldServerRoles* server, WorldEventCaptureSink* capture);
    // Registers the registry as the watcher of changed definitions and the teams as the watcher of
    // the sides' target-hero marks.
    void RegisterSignalSlots();

    // Loads the package of the game mode. False when no package declares the game mode, or when a
    // data file was found damaged, the package's own among them (both reported, the damaged file
    // named): the world stays unloaded.
    bool LoadWorld(const char* worldGameModeId);
    // False, with the world not loaded, for a package without a map: its terrain surface missing or
    // refused, every grid of the match would be of no size.
    bool LoadWorldPackage(const WorldPackage& package, const char* worldGameModeId);
    // Steps 0 to 5, one per frame on the client, each raising its loading progress.
    void PreLoadData(int32_t step);
    const char* GetLoadedWorldGameModeId() const;
    // The record of the loaded game mode; null without one.
    const WorldGameMode* GetLoadedGameMode() const;

    // The five steps of a new game in one call; false when the game was refused. The placed
    // entities whitelisted for placedUnitsGameModeId become units.
    bool StartNewGame(int32_t randomSeed, const PlayerSlots& slots, const DebugWorldState& debugState,
                      const char* placedUnitsGameModeId);
    // One step of a new game (0 to 4); step 0 takes the seats and the debug state. A seed of 0 or
    // less, which would stop the stream, is refused with a report and changes nothing; so is a
    // step outside 0 to 4.
    bool StartNewGameStep(int32_t step, int32_t randomSeed, const PlayerSlots& slots, const DebugWorldState& debugState,
                          const char* placedUnitsGameModeId);
    // Releases the match state; the package stays loaded.
    void TeardownState();
    // Unloads the package; the state is torn down by now.
    void Teardown();

    // The match state at the archive's current level, ending with its quick checksum. Needs a
    // valid state and leaves the world unchanged.
    void WriteState(Archive& archive);
    // Reads a state into a loaded world without one; storedChecksum gets the checksum written with
    // it. The state is valid from the first key on, so on false (the archive broke off or the
    // registry refused the state, both reported) the caller tears the partial state down and runs
    // no tick on it. On true the caller follows with RestoreNonArchivableState.
    bool ReadState(Archive& archive, WorldChecksum& storedChecksum);
    // Rebuilds what a state archive does not hold, then checks the world against the checksum
    // stored with the state. A difference is reported and the world stays as read; false then.
    bool RestoreNonArchivableState(const WorldChecksum& expectedChecksum, bool rebuildGrids);
    // Allocates nothing: the host may take one every few ticks.
    WorldChecksum CalculateChecksum(const WorldChecksumParams& params) const;

    // Records the match from now on into fileName in the user folder's "Record" folder; false,
    // reported, when the world has no loaded state or the file cannot be made.
    bool StartRecording(const char* fileName, const char* gameVersion);
    WorldRecorder& GetRecorder() { return recorder; }

    // Saved games: a text archive holding "header", "checksums", then the state. A save is
    // written to a temporary file and takes the name only once complete.
    void SaveGame(const char* fileName);
    // False when the file could not be opened for writing. A save reads in either archive form.
    bool WriteSavedGame(const char* fileName, ArchiveFormat format = ArchiveFormat::Text);
    // Only the header, without loading anything. False when the file does not open as a saved
    // game or its header does not read (reported with the file's name); header is then partial.
    bool ReadSaveHeader(const char* fileName, WorldSaveHeader& header);
    // The same without a world (the host's setup); worldName names the reader in the reports.
    static bool ReadSaveHeaderOf(const char* worldName, const char* fileName, WorldSaveHeader& header);
    // Loads the save's game mode and reads its state into this unloaded world. False when the
    // save does not load (reported with the file's name): the world is left unloaded. A loaded
    // world whose full checksum differs from the save's is reported and written beside the save
    // as "<fileName>.load" for comparison; it stays in use.
    bool LoadSavedGame(const char* fileName);
    // Reads a save's state into this world, already loaded with the save's game mode and without a
    // state, so that another save of the same map loads without reading the map again. False when
    // the save names another game mode or does not load (reported with the file's name): the world
    // stays loaded, without a state. A differing checksum is handled as LoadSavedGame handles it.
    bool LoadSavedGameState(const char* fileName);

    // One tick of the simulation, after the tick's commands ran.
    void ExecuteTick();
    // Runs a player's command (playerIndex 0 to 15, -1 for the host) at the current tick; without a
    // match nothing runs.
    void ExecuteCommand(Command& command, int32_t playerIndex);

    // The simulation's stream; a draw outside simulation code is reported.
    RandomStream& GetRandomStream();
    bool IsRandModifiable() const { return isRandModifiable; }
    // The stream's state, for checksums: reading it draws nothing.
    const RandomStream& GetRandomStreamState() const { return rand; }

    // False for an empty path; the log is appended to or started afresh.
    bool OpenEventLog(const char* path, bool append);
    // Closes the event log; nothing without one. A world that never loaded (a match torn down in
    // its lobby) has its log closed by its owner's teardown, since Teardown does not run for it.
    void CloseEventLog();
    // Hands what the event log holds to the disk; nothing without one.
    void FlushEventLog();
    // "[tick] text" into the event log; without one nothing is formatted.
    void LogEvent(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* GetName() const { return name; }
    WorldClientRoles* GetWorldClient() const { return worldClient; }
    WorldServerRoles* GetWorldServer() const { return worldServer; }
    WorldEventCaptureSink* GetEventCapture() const { return eventCapture; }
    // The client world's signals to the user interface are on.
    bool ShouldSendGameSignals() const;
    // The world replays a recorded match: what it computes again was already told to the outside
    // when the match ran live.
    bool IsPlayingRecording() const { return isPlayingRecording; }
    void SetPlayingRecording(bool playing) { isPlayingRecording = playing; }
    // Whether the ticks its owner runs now are drawn. A replay's jump runs its ticks unseen: what
    // only the views read is left as it was and catches up at the next drawn tick.
    bool AreTicksPresented() const { return areTicksPresented; }
    void SetTicksPresented(bool presented) { areTicksPresented = presented; }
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
    const WorldMetaEntities& GetWorldMetaEntities() const { return worldMetaEntities; }
    WorldMetaEntitiesState& GetMetaEntitiesState() { return metaEntitiesState; }
    const WorldMetaEntitiesState& GetMetaEntitiesState() const { return metaEntitiesState; }
    const WorldPoints& GetWorldPoints() const { return worldPoints; }
    const WorldPointGroups& GetWorldPointGroups() const { return worldPointGroups; }
    const WorldPolygons& GetWorldPolygons() const { return worldPolygons; }
    // The fog-of-war model and the detection ranges of radius 0 to 15 that units and buffs use.
    DetectGrid& GetDetectGrid() { return detectGrid; }
    const DetectGrid& GetDetectGrid() const { return detectGrid; }
    const DetectRanges& GetDetectRanges() const { return detectRanges; }
    // The current state of day and night; Invalid, which the detection grid reads as day, in a game
    // mode without a cycle.
    WorldDayNightState GetDayNightState() const { return dayNight.GetState(); }
    // The factor the current state puts on detection ranges; 1 without a cycle.
    float GetDetectionRangeScalar() const { return dayNight.GetDetectionRangeScalar(); }
    // The schedule of the match's quests.
    WorldQuests& Quests() { return quests; }
    // Moves a group of units to spots of their own about one point.
    UnitOrdersToGroup& OrdersToGroup() { return ordersToGroup; }
    const WorldQuests& Quests() const { return quests; }
    // Starts a quest entity through the schedule, with the random stream open for its start.
    void StartQuest(Entity* quest);
    WorldDayNight& DayNight() { return dayNight; }
    const WorldDayNight& DayNight() const { return dayNight; }
    WorldSurrender& Surrender() { return surrender; }
    const WorldSurrender& Surrender() const { return surrender; }
    DebugWorldState& GetDebugWorldState() { return debugWorldState; }
    const DebugWorldState& GetDebugWorldState() const { return debugWorldState; }
    WorldEntities& Entities() { return entities; }
    const WorldEntities& Entities() const { return entities; }
    WorldTeams& Teams() { return teams; }
    const WorldTeams& Teams() const { return teams; }
    WorldPlayers& Players() { return players; }
    const WorldPlayers& Players() const { return players; }
    // Every player's match figures; the first listener of the combat log.
    WorldStatistics& Statistics() { return statistics; }
    const WorldStatistics& Statistics() const { return statistics; }
    WorldGameOver& GetGameOver() { return gameOver; }
    const WorldGameOver& GetGameOver() const { return gameOver; }
    // Where damage, heals, deaths, levels and purchases are told to the statistics and views.
    WorldCombatLog& CombatLog() { return combatLog; }
    const WorldCombatLog& CombatLog() const { return combatLog; }
    WorldSimulation& Simulation() { return simulation; }
    const WorldSimulation& Simulation() const { return simulation; }
    WorldPhysics& Physics() { return physics; }
    const WorldPhysics& Physics() const { return physics; }
    // The units by their world-action circles (AI and range queries) and by their collision
    // circles (physics), sized to the terrain.
    UnitPatchGrid& UnitPatchGridForAi() { return unitPatchGridForAi; }
    const UnitPatchGrid& UnitPatchGridForAi() const { return unitPatchGridForAi; }
    UnitPatchGrid& UnitPatchGridForPhysics() { return unitPatchGridForPhysics; }
    const UnitPatchGrid& UnitPatchGridForPhysics() const { return unitPatchGridForPhysics; }
    // The main view's clocks by which a client world's units are drawn; null until a view sets them.
    const UnitRenderClock* GetUnitRenderClock() const { return unitRenderClock; }
    void SetUnitRenderClock(const UnitRenderClock* clock) { unitRenderClock = clock; }
    // Where the world's actions send their effects: a view sets it on its client world. Null in a
    // world without a view (the host's), which plays no effect; never part of the state.
    IWorldEffects* GetWorldEffects() const { return worldEffects; }
    // The effects of the world; null without a world or a view.
    static IWorldEffects* EffectsOf(const World* world) { return world != nullptr ? world->worldEffects : nullptr; }
    void SetWorldEffects(IWorldEffects* effects) { worldEffects = effects; }
    // The navigation mesh, built at each new game and state load.
    NavMesh& GetNavMesh() { return navMesh; }
    const NavMesh& GetNavMesh() const { return navMesh; }
    // The path search over the navigation mesh that every unit's move uses.
    NavMeshPathFinder& GetPathFinder() { return pathFinder; }
    // The package's custom blocked tiles; no tiles when the package has none.
    const NavMeshCustomBlockedGrid& GetNavMeshCustomBlockedGrid() const { return navMeshCustomBlockedGrid; }
    const TerrainSurface& GetTerrainSurface() const { return terrainSurface; }
    // The package's mini-map image on a client world that draws; without one, no texture.
    const WorldMiniMap& GetMiniMap() const { return miniMap; }
    const TerrainPropSurface& GetTerrainPropSurfaceForPhysics() const { return terrainPropSurfaceForPhysics; }
    const TerrainPropSurface& GetTerrainPropSurfaceForDecals() const { return terrainPropSurfaceForDecals; }
    // Decal meshes built from it stamp its triangles; it is in no checksum.
    TerrainPropSurface& GetTerrainPropSurfaceForDecals() { return terrainPropSurfaceForDecals; }
    const TerrainPropSurface& GetTerrainPropSurfaceForUI() const { return terrainPropSurfaceForUI; }
    // The game mode's script from the package load to Teardown, else null.
    WorldScript* GetScript() const { return script; }
    // A loaded world runs the rules of a script of the caller's making (a tool's, a test's) in
    // place of its game mode's: the world owns it from now on and deletes the one it had.
    void ReplaceScript(WorldScript* newScript);

    // Opens the rand guard for the life of a span of simulation code: the world's tick, its
    // commands and new game use it, and so does code that runs a piece of the simulation by itself
    // (a tool, a test).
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

private:
    // Reports and answers true when the data system holds a damaged definition file.
    bool IsGameDataDamaged(const char* refusedStep) const;
    // Whether the loaded game mode runs a script of rules (not None).
    bool HasGameModeRules() const;
    friend class WorldEntities;

    // The unit, navigation and detection grids sized to the loaded terrain; TeardownGrids gives
    // them back with the package.
    void SetupGrids();
    void TeardownGrids();
    // The navigation mesh of the package and the units, then the towers' coverage of it.
    void BuildNavMesh();
    // Opens a saved game's archive for reading; null, reported with the file's name, when the
    // file is no saved game.
    static Archive* OpenSavedGameToRead(const char* worldName, const char* fileName);
    // Reads the state part of an opened saved game; false when it does not read cleanly.
    bool ReadSavedGameState(Archive& archive, WorldChecksum& storedChecksum);
    // Reads the save whose header was read into the loaded world and restores it; on false the
    // state is torn down again and the package stays loaded.
    bool ReadSavedGameIntoLoadedWorld(const char* fileName, const WorldSaveHeader& header);
    void CreateScript(const char* worldGameModeId);
    void RunNewGameStep(int32_t step, int32_t randomSeed, const PlayerSlots& slots, const DebugWorldState& debugState,
                        const char* placedUnitsGameModeId);
    // Moves a client world's loading progress towards target percent.
    void SetLoadingProgress(int32_t target);
    // A line written to the event log as it is, when one is open.
    void WriteEventLogText(const char* text);

    const char* name;
    WorldClientRoles* worldClient = nullptr;
    WorldServerRoles* worldServer = nullptr;
    bool isWorldLoaded = false;
    FixedString<kGameModeIdCapacity> loadedWorldGameModeId;
    bool isStateValid = false;
    int32_t randomSeed = 0;
    RandomStream rand;
    bool isRandModifiable = false;
    bool isPlayingRecording = false;
    bool areTicksPresented = true;
    int32_t tick = -1;
    PlayerSlots playerSlots;
    WorldEventCaptureSink* eventCapture = nullptr;
    WorldMetaData worldMetaData;
    WorldEntities entities;
    WorldMetaEntities worldMetaEntities;
    WorldMetaEntitiesState metaEntitiesState;
    DetectGrid detectGrid;
    DetectRanges detectRanges;
    WorldPoints worldPoints;
    WorldPointGroups worldPointGroups;
    WorldPolygons worldPolygons;
    NavMesh navMesh;
    NavMeshPathFinder pathFinder;
    NavMeshCustomBlockedGrid navMeshCustomBlockedGrid;
    WorldPhysics physics;
    WorldSimulation simulation;
    DebugWorldState debugWorldState;
    TerrainSurface terrainSurface;
    WorldMiniMap miniMap;
    TerrainPropSurface terrainPropSurfaceForPhysics;
    TerrainPropSurface terrainPropSurfaceForDecals;
    TerrainPropSurface terrainPropSurfaceForUI;
    UnitPatchGrid unitPatchGridForPhysics;
    UnitPatchGrid unitPatchGridForAi;
    const UnitRenderClock* unitRenderClock = nullptr;
    IWorldEffects* worldEffects = nullptr;
    WorldTeams teams;
    WorldPlayers players;
    WorldStatistics statistics;
    WorldGameOver gameOver;
    WorldQuests quests;
    UnitOrdersToGroup ordersToGroup;
    WorldDayNight dayNight;
    WorldSurrender surrender;
    WorldCombatLog combatLog;
    WorldRecorder recorder;
    WorldScript* script = nullptr;
    File* eventLog = nullptr;
    bool areSignalSlotsRegistered = false;
};
