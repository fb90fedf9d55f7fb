/*
 * Carries a game world through its life: a package is loaded, a match is started or read from a
 * saved state, ticks and commands run, and everything is torn down again. Two flags mark the
 * layers: isWorldLoaded stands for the package's content and isStateValid for the match on top of
 * it, so TeardownState has to come before Teardown. Draws from the world's random stream belong
 * inside a RandModifiableScope, and GetRandomStream asserts that one is open. WriteState and
 * ReadState use the same keys in the same order, and checksums show whether a restored world
 * equals the saved one.
 */
#include "Game/World/World.h"

#include "Core/Data/DataSystem.h"
#include "Core/Data/FileWatcher.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/Render/Terrain/TerrainRenderer.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/PrefetchLines.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Command.h"
#include "Game/Core/GameSlots.h"
#include "Game/Debug/WorldEventCaptureSink.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/Save/WorldSaveHeader.h"
#include "Game/World/Script/CreateWorldScript.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/WorldChecksumParts.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/World/WorldStateVersion.h"
#include "Game/WorldClient/WorldClientLoadingProgress.h"
#include "Game/WorldClient/WorldClientMapLooks.h"
#include "Game/WorldClient/WorldClientRoles.h"
#include "Game/WorldServer/WorldServerRoles.h"

#include <cstdarg>
#include <cstdio>

namespace
{
// The profiler scope of each new-game step.
constexpr const char* kNewGameStepScopes[World::kNewGameStepCount] = {
    "CreateStateForNewGame0", "CreateStateForNewGame1", "CreateStateForNewGame2",
    "CreateStateForNewGame3", "CreateStateForNewGame4",
};

// The new-game step that creates the teams, players and placed units.
constexpr int32_t kCreateEntitiesStep = 1;

// The version of the package's placed entities, points, point groups and polygons.
constexpr int32_t kPackageItemVersion = 0;

// Saved games keep floats as their bit patterns, so that a loaded world is the saved one bit for bit.
constexpr bool kSavedGameFloatBits = true;
// A saved game's version is the form of the state it holds; older forms still load.
constexpr int32_t kSavedGameVersion = WorldStateVersion::kCurrent;

// Unsigned from here on, because the parts are added up and unsigned sums wrap in a defined way
// where signed ones would not.
uint32_t ChecksumOf(const Checksummable& value)
{
    int32_t checksum = 0;
    value.GetChecksum(checksum);
    return static_cast<uint32_t>(checksum);
}

// One number for the output line of ReadState. Worlds are compared with WorldChecksum::IsEqual,
// which gets the separate parts.
int32_t SumOf(const WorldChecksum& checksum)
{
    const uint32_t sum =
        static_cast<uint32_t>(checksum.tick) + checksum.random + checksum.systems + checksum.entities + checksum.grids;
    return static_cast<int32_t>(sum);
}

void SetFileWatcherSuspended(bool suspended)
{
    if (g_fileWatcher != nullptr)
        g_fileWatcher->SetSuspended(suspended);
}
} // namespace

// The flag is a plain bool and not a count: the end of an inner scope also closes the stream for
// the scope around it.
World::RandModifiableScope::RandModifiableScope(World& world)
    : world(world)
{
    world.isRandModifiable = true;
}

World::RandModifiableScope::~RandModifiableScope()
{
    world.isRandModifiable = false;
}

World::World(const char* name)
    : name(name)
    , entities(this)
    , detectGrid(this)
    , navMesh(this)
    , pathFinder(this)
    , physics(this)
    , simulation(this)
    , terrainPropSurfaceForPhysics(terrainSurface)
    , terrainPropSurfaceForDecals(terrainSurface)
    , terrainPropSurfaceForUI(terrainSurface)
    , unitPatchGridForPhysics(UnitPatchGrid::kPhysicsKind, UnitBoundingType::Collision)
    , unitPatchGridForAi(UnitPatchGrid::kAiKind, UnitBoundingType::WorldAction)
    , teams(this)
    , players(this)
    , statistics(this)
    , gameOver(this)
    , quests(this)
    , ordersToGroup(*this)
    , dayNight(this)
    , surrender(this)
    , combatLog(this)
    , recorder(*this)
{
    // A known seed until step 0 of a new game sets the match's own or ReadState brings the saved
    // stream.
    rand.SetSeed(RandomStream::kDefaultSeed);
    // The combat log holds a pointer to a member from here on; the destructor takes it out again.
    combatLog.AddCallback(&statistics);
}

// A world may only go once its match and its package are torn down. The asserts name what Teardown
// and TeardownState would have cleared: the flags, the log, the script and the game mode id.
World::~World()
{
    ASSERT(!isWorldLoaded);
    ASSERT(!isStateValid);
    ASSERT(eventLog == NULL);
    ASSERT(script == NULL);
    ASSERT(loadedWorldGameModeId.IsEmpty());
    ASSERT(!isRandModifiable);
    combatLog.RemoveCallback(&statistics);
    // The registry holds pointers into this world, so they are removed before the members go. The
    // null test covers a registry that no longer exists.
    if (areSignalSlotsRegistered && g_gameSlots != nullptr)
    {
        g_gameSlots->RemoveSlot(&entities);
        g_gameSlots->RemoveSlot(&teams);
    }
}

// Both role setters write eventCapture, so on a world that is given a client and a server the sink
// of the later call stays, even if it is null.
void World::SetWorldClient(WorldClientRoles* client, WorldEventCaptureSink* capture)
{
    ASSERT(worldClient == NULL);
    worldClient = client;
    eventCapture = capture;
}

void World::SetWorldServer(WorldServerRoles* server, WorldEventCaptureSink* capture)
{
    ASSERT(worldServer == NULL);
    worldServer = server;
    eventCapture = capture;
}

void World::RegisterSignalSlots()
{
    // A second call changes nothing, which keeps each slot registered once and matches the single
    // removal in the destructor.
    if (!ASSERT(g_gameSlots != NULL) || areSignalSlotsRegistered)
        return;
    g_gameSlots->AddSlot(&entities);
    g_gameSlots->AddSlot(&teams);
    areSignalSlotsRegistered = true;
}

bool World::ShouldSendGameSignals() const
{
    return worldClient != nullptr && worldClient->ShouldSendGameSignals();
}

void World::SetLoadingProgress(int32_t target)
{
    if (worldClient != nullptr)
        worldClient->GetLoading().SetProgress(target);
}

bool World::LoadWorld(const char* worldGameModeId)
{
    if (!ASSERT(!IsStringEmpty(worldGameModeId)) || !ASSERT(g_worldPackageSystem != NULL))
        return false;
    const float startTime = RealTime::GetSeconds();
    if (ShouldSendGameSignals())
        SendGameSignal(GameSignal(GameSignalType::WorldLoaded));
    // A game mode that no package declares would leave the world "loaded" with nothing in it.
    const WorldPackageSystem::GameModeLocation location = g_worldPackageSystem->FindGameMode(worldGameModeId);
    // Nothing has been read yet, so the refusals up to the package load return without Teardown.
    // Each refusal after it has to tear down, because surfaces, grids or a script may already
    // exist.
    if (!location.IsFound())
    {
        REPORT_ERROR("World(%s) : LoadWorld failed. No world package declares the game mode: %s", name,
                     worldGameModeId);
        return false;
    }
    if (IsGameDataDamaged("LoadWorld"))
        return false;
    const WorldPackage package(g_worldPackageSystem->GetWorldDatas()[location.worldDataIndex].name);
    if (!LoadWorldPackage(package, worldGameModeId))
    {
        Teardown();
        return false;
    }
    // The package's own items and the game mode's definition are read only now.
    if (IsGameDataDamaged("LoadWorld"))
    {
        Teardown();
        return false;
    }
    ASSERT(loadedWorldGameModeId.IsEmpty());
    // A bounded copy: a longer id is cut, with the string library's report.
    loadedWorldGameModeId = worldGameModeId;
    OUTPUT_PRINT("World(%s) : LoadWorld { ElapsedTime:%.2f }", name,
                 static_cast<double>(RealTime::GetSeconds() - startTime));
    return true;
}

// False until LoadWorld has stored the id, which is its last step, and false again after Teardown.
// Code that runs during the package load therefore cannot rely on it.
bool World::HasGameModeRules() const
{
    return g_worldPackageSystem != nullptr && !loadedWorldGameModeId.IsEmpty() &&
           g_worldPackageSystem->GetScriptType(loadedWorldGameModeId) != WorldScriptType::None;
}

bool World::IsGameDataDamaged(const char* refusedStep) const
{
    // A match, hosted or joined, on definitions that their files only half gave would run on broken
    // rules and stray from every peer that read the files whole.
    if (g_dataSystem == nullptr || g_dataSystem->GetDamagedDefinitionFileCount() == 0)
        return false;
    REPORT_ERROR("World(%s) : %s refused. The game data is damaged: %s (%d damaged files in all)", name, refusedStep,
                 g_dataSystem->GetFirstDamagedDefinitionFile(), g_dataSystem->GetDamagedDefinitionFileCount());
    return true;
}

bool World::LoadWorldPackage(const WorldPackage& package, const char* worldGameModeId)
{
    ASSERT(!isWorldLoaded);
    const float startTime = RealTime::GetSeconds();
    FilePath displayName;
    OUTPUT_PRINT("World(%s) : LoadWorldPackage Begin { Package:%s }", name, package.GetDisplayName(displayName));
    package.ReadItemIfPresent(WorldMetaData::kItemName, WorldPackageSystem::kMetaDataVersion, worldMetaData);
    package.ReadItemIfPresent(WorldMetaEntities::kItemName, kPackageItemVersion, worldMetaEntities);
    package.ReadItemIfPresent(WorldPoints::kItemName, kPackageItemVersion, worldPoints);
    package.ReadItemIfPresent(WorldPointGroups::kItemName, kPackageItemVersion, worldPointGroups);
    package.ReadItemIfPresent(WorldPolygons::kItemName, kPackageItemVersion, worldPolygons);
    package.ReadItemIfPresent(NavMeshCustomBlockedGrid::kItemName, kPackageItemVersion, navMeshCustomBlockedGrid);
    // The properties come first because their tile counts size everything that follows: the height
    // grid, the three prop surfaces and the grids.
    terrainSurface.LoadProperties(package);
    // The item's own reader told what was wrong with it; the match it would make is refused here,
    // once, before anything is sized from no map.
    if (terrainSurface.GetTileCounts().width <= 0 || terrainSurface.GetTileCounts().height <= 0)
    {
        REPORT_ERROR("World(%s) : LoadWorldPackage refused. The package has no map: its %s is missing or refused", name,
                     TerrainSurface::kPropertiesItemName);
        return false;
    }
    terrainSurface.LoadHeightGrid(terrainSurface.GetTileCounts(), package);
    const Size& tileCounts = terrainSurface.GetTileCounts();
    terrainPropSurfaceForPhysics.Load(tileCounts, package, TerrainPropSurface::kPhysicsItemName);
    terrainPropSurfaceForDecals.Load(tileCounts, package, TerrainPropSurface::kDecalsItemName);
    terrainPropSurfaceForUI.Load(tileCounts, package, TerrainPropSurface::kUIItemName);
    // After the prop surfaces, whose tile counts it compares with the terrain's.
    SetupGrids();
    SetLoadingProgress(kPackageLoadProgress);
    // The script is created only now, so that LoadDef and OnWorldPackageLoaded find the terrain
    // read and the grids set up.
    CreateScript(worldGameModeId);
    if (script != nullptr)
    {
        script->LoadDef(package);
        script->OnWorldPackageLoaded();
    }
    // Only a client draws the map: the host's world never reads the terrain's looks or textures.
    if (worldClient != nullptr)
    {
        worldClient->GetMapLooks().LoadMapLooks(package, tileCounts);
        miniMap.LoadTerrainTexture(package);
    }
    SetLoadingProgress(kPackageLoadProgress);
    SetFileWatcherSuspended(false);
    // Set last. The refusal above leaves it false, and the caller's Teardown clears what had been
    // read by then.
    isWorldLoaded = true;
    OUTPUT_PRINT("World(%s) : LoadWorldPackage End { ElapsedTime:%.2f }", name,
                 static_cast<double>(RealTime::GetSeconds() - startTime));
    return true;
}

void World::SetupGrids()
{
    const Size& tileCounts = terrainSurface.GetTileCounts();
    unitPatchGridForPhysics.Setup(tileCounts);
    unitPatchGridForAi.Setup(tileCounts);
    navMesh.Setup(tileCounts);
    // A package without custom blocked tiles blocks none; one of other counts than its terrain's
    // blocks only its tiles on the map.
    const Size& blockedTileCounts = navMeshCustomBlockedGrid.TileCounts();
    if (blockedTileCounts.width * blockedTileCounts.height > 0)
        ASSERT_AS(blockedTileCounts == tileCounts, "navMeshCustomBlockedGrid.TileCounts() == tileCounts");
    ASSERT_AS(terrainPropSurfaceForPhysics.GetTileCounts() == tileCounts,
              "terrainPropSurfaceForPhysics.TileCounts() == tileCounts");
    ASSERT_AS(terrainPropSurfaceForDecals.GetTileCounts() == tileCounts,
              "terrainPropSurfaceForDecals.TileCounts() == tileCounts");
    ASSERT_AS(terrainPropSurfaceForUI.GetTileCounts() == tileCounts,
              "terrainPropSurfaceForUI.TileCounts() == tileCounts");
    detectGrid.Setup(tileCounts);
    // The overlay belongs to the client, so a world without one has nothing to size here.
    if (worldClient != nullptr)
        worldClient->GetDetectOverlay().Setup(tileCounts);
}

// Coverage is laid over a finished mesh, so the order is fixed. Both teardowns take the coverage
// off again before they drop the mesh.
void World::BuildNavMesh()
{
    navMesh.CreateNavMesh();
    navMesh.AddTowerCoverage();
}

void World::TeardownGrids()
{
    unitPatchGridForPhysics.Teardown();
    unitPatchGridForAi.Teardown();
    detectGrid.Teardown();
    // TeardownState usually removed the coverage already; a load that failed before any match
    // never had it. The test covers both.
    if (navMesh.HasTowerCoverage())
        navMesh.RemoveTowerCoverage();
    navMesh.Teardown();
}

void World::CreateScript(const char* worldGameModeId)
{
    if (!ASSERT(script == NULL) || !ASSERT(g_worldPackageSystem != NULL))
        return;
    script = CreateWorldScript(g_worldPackageSystem->GetScriptType(worldGameModeId));
    // World and game mode id are set before LoadWorldPackage lets the script read its definition.
    script->SetWorld(this);
    script->SetGameModeId(worldGameModeId);
}

void World::ReplaceScript(WorldScript* newScript)
{
    if (!ASSERT(newScript != NULL))
        return;
    // The world owns what it is given, taken or not: a world that never loaded has no script to
    // replace.
    if (!ASSERT(script != NULL))
    {
        delete newScript;
        return;
    }
    // The new script is made ready before the old one is deleted, since the id comes from the old
    // one. Neither LoadDef nor OnWorldPackageLoaded is called on the replacement here.
    newScript->SetWorld(this);
    newScript->SetGameModeId(script->GetGameModeId());
    delete script;
    script = newScript;
}

// Takes steps 0 to 5, one per call. Any other step asserts and returns before progress is
// reported, while steps 1 to 4 do nothing in a world without a client.
void World::PreLoadData(int32_t step)
{
    switch (step)
    {
    case 0:
        OUTPUT_PRINT("World(%s) : PreLoadData Begin", name);
        if (g_worldConst != nullptr)
            g_worldConst->ValidateEntityDefIds();
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        // The map's looks take their share of the steps: only a client draws them.
        if (worldClient != nullptr)
            worldClient->GetMapLooks().PreLoadMapLooks(step);
        break;
    case 5:
        quests.PreLoadData();
        break;
    default:
        ASSERT(false);
        return;
    }
    SetLoadingProgress(kPreLoadStepProgress);
}

const char* World::GetLoadedWorldGameModeId() const
{
    ASSERT(isWorldLoaded);
    return loadedWorldGameModeId;
}

const WorldGameMode* World::GetLoadedGameMode() const
{
    ASSERT(isWorldLoaded);
    if (!ASSERT(!IsStringEmpty(loadedWorldGameModeId)))
        return nullptr;
    // Looked up anew for each call, so the world keeps only the id and no pointer into the package
    // system's records.
    return g_worldPackageSystem->FindGameModeRecordOrReport(loadedWorldGameModeId);
}

// Runs the steps back to back and stops at the first refusal. A caller that spreads the work over
// frames can call StartNewGameStep itself, with steps 0 to 4 in order.
bool World::StartNewGame(int32_t seed, const PlayerSlots& slots, const DebugWorldState& debugState,
                         const char* placedUnitsGameModeId)
{
    for (int32_t step = 0; step < kNewGameStepCount; ++step)
    {
        if (!StartNewGameStep(step, seed, slots, debugState, placedUnitsGameModeId))
            return false;
    }
    return true;
}

bool World::StartNewGameStep(int32_t step, int32_t seed, const PlayerSlots& slots, const DebugWorldState& debugState,
                             const char* placedUnitsGameModeId)
{
    ASSERT(isWorldLoaded);
    // Holds for all five steps, because the state becomes valid only at the end of the last one.
    ASSERT(!isStateValid);
    // Has to stay ahead of the profiler scope below, which uses step as an index into the table of
    // names.
    if (step < 0 || step >= kNewGameStepCount)
    {
        ASSERT(false);
        return false;
    }
    // A seed from a recording or a peer: the generator cannot leave a state of 0.
    if (seed <= 0)
    {
        REPORT_ERROR("World(%s) : StartNewGame refused. The random seed must be above 0: %d", name, seed);
        return false;
    }
    // A game mode's rules need players, and players need seats: a seat set of none (a seat layout
    // the data or a peer left empty) would play to a "win" of nobody. Open seats are fine.
    if (step == 0 && HasGameModeRules() && slots.Count() == 0)
    {
        REPORT_ERROR("World(%s) : StartNewGame refused. The new game has no seats for players. { GameMode:%s }", name,
                     loadedWorldGameModeId.GetBuffer());
        return false;
    }
    // Every occupied seat's hero bot runs at the seat's difficulty, a human's too once the computer
    // plays for it: a seat whose difficulty its record refused would fault each of its updates.
    for (int32_t i = 0; step == 0 && i < slots.Count(); ++i)
    {
        // The seats are examined in step 0 only: that step copies them into playerSlots, and the
        // later steps work from the copy.
        const PlayerAiDifficulty difficulty = slots.Slot(i)._coreState._playerAiDifficulty;
        if (slots.Slot(i).IsOccupiedWithHumanOrAi() && difficulty != PlayerAiDifficulty::Easy &&
            difficulty != PlayerAiDifficulty::Hard)
        {
            REPORT_ERROR("World(%s) : StartNewGame refused. Seat %d is occupied without a difficulty: %d", name, i,
                         static_cast<int32_t>(difficulty));
            return false;
        }
    }
    // A team holds ITeam::kMaxPlayerCount players: a seat beyond them would be a player with no place
    // on its team, faulting every pass that walks the team's players and its teardown.
    for (int32_t teamIndex = 0; step == 0 && teamIndex < WorldTeams::kMaxTeamCount; ++teamIndex)
    {
        // Humans and computer players both take a place on the team, while open seats take none. A
        // team filled exactly to its limit passes.
        int32_t occupiedCount = 0;
        for (int32_t i = 0; i < slots.Count(); ++i)
        {
            if (slots.Slot(i).IsOccupiedWithHumanOrAi() && slots.Slot(i).GetTeamIndex() == teamIndex)
                ++occupiedCount;
        }
        if (occupiedCount > ITeam::kMaxPlayerCount)
        {
            REPORT_ERROR("World(%s) : StartNewGame refused. Team %d has more occupied seats than it holds players: "
                         "%d of %d",
                         name, teamIndex, occupiedCount, ITeam::kMaxPlayerCount);
            return false;
        }
    }
    {
        ProfilerScope scope(kNewGameStepScopes[step]);
        RunNewGameStep(step, seed, slots, debugState, placedUnitsGameModeId);
    }
    // A game mode's rules on a map that places no units would "end" within a few ticks for want of
    // a keep: refused as the data it is. A world without rules (script None) is an open map and may
    // stand empty; seats may all stand open.
    if (step == kCreateEntitiesStep && HasGameModeRules() && entities.Units().Count() == 0)
    {
        REPORT_ERROR("World(%s) : StartNewGame refused. The new game holds no units. { GameMode:%s , Players:%d }",
                     name, loadedWorldGameModeId.GetBuffer(), entities.Players().Count());
        return false;
    }
    SetLoadingProgress(kNewGameStepProgress);
    return true;
}

// Each step builds on the ones before it: seeds and seats, then teams, players and units, then the
// navigation mesh, then the detection grids, and last the switch to a valid state.
void World::RunNewGameStep(int32_t step, int32_t seed, const PlayerSlots& slots, const DebugWorldState& debugState,
                           const char* placedUnitsGameModeId)
{
    switch (step)
    {
    case 0:
    {
        char text[64];
        std::snprintf(text, sizeof(text), "StartNewGame { RandomSeed:%d }\n", seed);
        WriteEventLogText(text);
        // A caller may pass the world's own seats, for example to start again with the last ones;
        // the copy onto itself is then skipped.
        if (&slots != &playerSlots)
            playerSlots = slots;
        debugWorldState = debugState;
        tick = 0;
        randomSeed = seed;
        rand.SetSeed(seed);
        // The physics gets the same seed for a stream of its own, so the number of draws in one
        // stream does not shift the other.
        physics.SetRandomSeed(seed);
        break;
    }
    case 1:
    {
        ASSERT(entities.UpdateDetection());
        // Detection stays off while units are placed and until step 4, when the mesh and the
        // detection grids exist.
        entities.SetUpdateDetection(false);
        // Open until the end of this step, so that creating entities may draw from the world's
        // stream.
        RandModifiableScope randModifiable(*this);
        teams.CreateTeams();
        // Reads the copy made in step 0, not the slots argument. Teams exist by now and units do
        // not, which fixes the order of these three calls.
        players.CreatePlayers(playerSlots);
        metaEntitiesState.CreateUnits(*this, worldMetaEntities, placedUnitsGameModeId);
        // After the units are placed, so the script's hook finds the complete starting set.
        if (script != nullptr)
            script->OnNewGameStarted();
        quests.OnNewGameStarted();
        // A game mode without a cycle stays in no state.
        if (script != nullptr && script->GetDayNightDef() != nullptr)
            dayNight.OnNewGameStarted();
        surrender.OnNewGameStarted();
        break;
    }
    case 2:
        // The mesh follows the placed units, just as RestoreNonArchivableState builds it after the
        // units were read.
        BuildNavMesh();
        break;
    case 3:
        detectGrid.CreateBlockingStateAndGroundMaterialAndDetectGrids();
        break;
    case 4:
        entities.EnableUpdateDetection();
        // From here on commands, saving and recording accept the world; before this they assert
        // and do nothing.
        isStateValid = true;
        break;
    default:
        ASSERT(false);
        break;
    }
}

void World::TeardownState()
{
    WriteEventLogText("*** World::TeardownState ***\n");
    // The recording ends first, while the match it belongs to is still there.
    if (recorder.IsRecording())
        recorder.StopRecording();
    if (navMesh.HasTowerCoverage())
        navMesh.RemoveTowerCoverage();
    // The mesh belongs to the match: the next new game or state load builds it again.
    navMesh.ReleaseAndEraseAllVerticesAndTriangles();
    // The releases run from what hangs on others towards what it hangs on: buffs, abilities and
    // addons before units, units before players, players before teams. Resetting the registry has
    // to wait until all of them are gone.
    entities.ReleaseMissionsOfNoTeam();
    entities.ReleaseAllBuffs();
    entities.ReleaseAllAbilities();
    entities.ReleaseAllAddons();
    entities.ReleaseAllUnits();
    entities.ReleaseAllPlayers();
    entities.ReleaseAllTeams();
    quests.ReleaseAllQuests();
    simulation.Reset();
    physics.Reset();
    entities.Reset();
    gameOver.Reset();
    statistics.Reset();
    metaEntitiesState.Clear();
    quests.Reset();
    dayNight.Reset();
    surrender.Reset();
    debugWorldState = DebugWorldState();
    // No match is running at -1; a new game begins at 0, the lowest tick ReadState accepts too.
    tick = -1;
    randomSeed = 0;
    // The package stays loaded and playerSlots keeps its seats, so another match can start or a
    // saved state can be read without loading the map again.
    isStateValid = false;
}

void World::Teardown()
{
    ASSERT(!isStateValid);
    // File changes are held off while definitions and surfaces disappear, and let through again
    // once the script is gone.
    SetFileWatcherSuspended(true);
    worldMetaData.Clear();
    // The placed entities go with their package, not with a match: the next match on the same
    // package places them again.
    worldMetaEntities.Clear();
    worldPoints.Clear();
    worldPointGroups.Clear();
    worldPolygons.Clear();
    terrainSurface.Clear();
    terrainPropSurfaceForPhysics.Clear();
    terrainPropSurfaceForDecals.Clear();
    terrainPropSurfaceForUI.Clear();
    miniMap.ReleaseTerrainTexture();
    TeardownGrids();
    navMeshCustomBlockedGrid.Clear();
    if (script != nullptr)
    {
        // By now the surfaces and grids are cleared, so the script's hook must not expect the map
        // to be there.
        script->OnWorldTeardown();
        delete script;
        script = nullptr;
    }
    SetFileWatcherSuspended(false);
    // The log is closed with the world and not with a match, so one log can span several matches
    // on the same package.
    CloseEventLog();
    isWorldLoaded = false;
    loadedWorldGameModeId = "";
}

// The parts run in one fixed order and each sees what the earlier ones did in this tick. Another
// order would give other results from the same commands, and with them other checksums.
void World::ExecuteTick()
{
    ProfilerScope scope("World::ExecuteTick");
    RandModifiableScope randModifiable(*this);
    // Asked once per tick: if the match ends during the simulation, the physics, quests, day and
    // night and surrender still finish that tick. From the next tick on none of them moves.
    if (!gameOver.IsGameOver())
    {
        {
            ProfilerScope simulationScope("simulation");
            simulation.Update();
        }
        {
            ProfilerScope physicsScope("physics");
            physics.Update();
        }
        {
            ProfilerScope questsScope("quests");
            quests.Update();
        }
        // The switch sits in debugWorldState, which is archived and part of the checksum, so a
        // world restored from a save treats the cycle the same way.
        if (!debugWorldState.disableDayNightUpdate)
        {
            ProfilerScope dayNightScope("dayNight");
            dayNight.UpdateTick();
        }
        {
            ProfilerScope surrenderScope("surrender");
            surrender.Update();
        }
    }
    // Also once the match is over: the recording keeps its last seconds.
    recorder.UpdateEndCheck();
}

void World::ExecuteCommand(Command& command, int32_t playerIndex)
{
    // The text is built only for an open log, since composing it for each command would otherwise
    // be wasted.
    if (eventLog != nullptr)
    {
        char text[Command::kTextCapacity];
        LogEvent("Executing command { PlayerIndex:%d , %s }", playerIndex, command.ToString(text));
    }
    // Log and capture come before the checks, so they also show commands that are then refused.
    if (eventCapture != nullptr)
        eventCapture->RecordCommandExecuted(playerIndex, static_cast<int32_t>(command.GetCommandId()));
    if (!ASSERT(isStateValid))
        return;
    // A seat beyond the seats comes only from damaged or hostile bytes (the host's packet reader
    // refuses it too): refused here, before any part of the world looks the seat up. -1 names no
    // seat at all: a command of no player runs as it always has.
    if (playerIndex < -1 || playerIndex >= WorldPlayers::kMaxPlayerCount)
    {
        if (eventLog != nullptr)
            LogEvent("Command refused { PlayerIndex:%d }", playerIndex);
        return;
    }
    {
        RandModifiableScope randModifiable(*this);
        // The scope closes right after the command has run, so recording and the server's
        // bookkeeping below cannot draw from the stream.
        command.Execute(*this, playerIndex);
    }
    // Reached only by commands that passed the checks and ran, so a replay does not meet the
    // refused ones.
    recorder.RecordCommand(playerIndex, command);
    // Only hero control counts as activity; other commands leave the player's activity as it was.
    if (worldServer != nullptr && command.IsHeroControlCommand(*this, playerIndex))
        worldServer->OnPlayerActivity(playerIndex);
}

void World::StartQuest(Entity* quest)
{
    if (!ASSERT_AS(quest != NULL && quest->IQuest() != NULL, "quest != NULL && quest->IQuest() != NULL"))
        return;
    RandModifiableScope randModifiable(*this);
    quests.StartQuest(quest);
}

// Each draw moves the state that CalculateChecksum sums. A draw outside the tick, a command or
// another opened scope would set this world apart from its peers, and the assert is there to catch
// it.
RandomStream& World::GetRandomStream()
{
    ASSERT(isRandModifiable);
    return rand;
}

bool World::OpenEventLog(const char* path, bool append)
{
    // An empty path simply means no log and is not reported. A log that is still open is an error,
    // because its file would be lost.
    if (IsStringEmpty(path))
        return false;
    if (!ASSERT(eventLog == NULL) || !ASSERT(g_fileSystem != NULL))
        return false;
    // A text file: its lines are printed, and a new log starts with the byte-order mark of text.
    eventLog = g_fileSystem->OpenFile(path, append ? FileAccess::Append : FileAccess::Write, FileTranslation::Text);
    OUTPUT_PRINT("World(%s) : Opened EventLog { Path:%s , Append:%s }", name, path, append ? "true" : "false");
    return eventLog != nullptr;
}

void World::CloseEventLog()
{
    if (eventLog == nullptr || !ASSERT(g_fileSystem != NULL))
        return;
    g_fileSystem->CloseFile(eventLog);
    eventLog = nullptr;
}

void World::FlushEventLog()
{
    if (eventLog != nullptr)
        eventLog->Flush();
}

void World::LogEvent(const char* format, ...)
{
    // The arguments are already evaluated when this returns, so callers with costly text test
    // eventLog themselves, as ExecuteCommand does.
    if (eventLog == nullptr)
        return;
    char text[kEventTextCapacity];
    va_list args;
    va_start(args, format);
    // Longer text is cut to the buffer and still ends in a null. With tick 120 and the text
    // "Started" the line reads "[120] Started".
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    eventLog->Print("[%d] %s\n", tick, text);
}

// Writes the text as given, without tick or line end, so callers bring their own newline.
void World::WriteEventLogText(const char* text)
{
    if (eventLog != nullptr)
        eventLog->WriteText(text);
}

void World::WriteState(Archive& archive)
{
    ASSERT(isStateValid);
    // Without a script nothing at all is written, so no state lacks just that key.
    if (!ASSERT(script != NULL))
        return;
    // Every entity reference written by any key resolves through the registry.
    entities.BeginWriteContent(archive);
    archive.WriteInt("randomSeed", randomSeed);
    archive.WriteObject("rand", rand);
    // The entities come early because the systems after them refer to them. ReadState depends on
    // this order, so a new key has to be added to both methods at the same place.
    archive.WriteObject("entities", entities);
    archive.WriteInt("tick", tick);
    archive.WriteObject("teams", teams);
    archive.WriteObject("players", players);
    archive.WriteObject("physics", physics);
    archive.WriteObject("script", *script);
    archive.WriteObject("simulation", simulation);
    archive.WriteObject("gameOver", gameOver);
    archive.WriteObject("statistics", statistics);
    archive.WriteObject("metaEntitiesState", metaEntitiesState);
    archive.WriteObject("quests", quests);
    archive.WriteObject("dayNight", dayNight);
    archive.WriteObject("surrender", surrender);
    archive.WriteObject("debugWorldState", debugWorldState);
    archive.WriteObject("detectGrid", detectGrid);
    entities.EndWriteContent(archive);
    // Taken with the default parameters, which travel inside the checksum.
    // RestoreNonArchivableState sums again with those same parameters.
    WorldChecksum checksum = CalculateChecksum(WorldChecksumParams());
    archive.WriteObject("checksum", checksum);
    char location[kArchiveLocationCapacity];
    OUTPUT_PRINT("World(%s) : WriteState { ArchiveContext:%s , Checksum:%s }", name, archive.GetLocation(location),
                 checksum.ToString().GetBuffer());
}

// Reads everything, then resolves the references, then tests what the state claims. On false the
// state has been made harmless to tear down but isStateValid stays true, so the caller has to call
// TeardownState.
bool World::ReadState(Archive& archive, WorldChecksum& storedChecksum)
{
    ASSERT(isWorldLoaded);
    ASSERT(!isStateValid);
    // Valid from here on, so that the owner tears down whatever a failed read left.
    isStateValid = true;
    const float startTime = RealTime::GetSeconds();
    entities.BeginReadContent(archive);
    archive.ReadInt("randomSeed", randomSeed);
    archive.ReadObject("rand", rand);
    archive.ReadObject("entities", entities);
    // A refused state is read no further: its later keys could refer to what was refused.
    if (!entities.HasReadFailed())
    {
        archive.ReadIntInRange("tick", tick, 0, kMaxStateTick);
        archive.ReadObject("teams", teams);
        archive.ReadObject("players", players);
        archive.ReadObject("physics", physics);
        if (script != nullptr)
            archive.ReadObject("script", *script);
        archive.ReadObject("simulation", simulation);
        archive.ReadObject("gameOver", gameOver);
        archive.ReadObject("statistics", statistics);
        archive.ReadObject("metaEntitiesState", metaEntitiesState);
        archive.ReadObject("quests", quests);
        archive.ReadObject("dayNight", dayNight);
        archive.ReadObject("surrender", surrender);
        archive.ReadObject("debugWorldState", debugWorldState);
        archive.ReadObject("detectGrid", detectGrid);
    }
    // Only after this do the entity references point anywhere, so no check that follows them may
    // be moved above it.
    bool referencesResolved = entities.EndReadContent(archive);
    // The checks form a chain: each runs only while the earlier ones passed, since it walks the
    // teams, players and units they confirmed. The first failure is the one reported.
    if (referencesResolved && (!teams.HoldsOnlyItsTeams() || !players.HoldsOnlyItsPlayers()))
    {
        archive.ReportErrorFormat("World(%s) : The world state's teams or players name entities of another kind "
                                  "or index.",
                                  name);
        referencesResolved = false;
    }
    if (referencesResolved && !entities.DoPlayersHoldOnlyTheirMinions())
    {
        archive.ReportErrorFormat("World(%s) : The world state's players list minions that are not theirs.", name);
        referencesResolved = false;
    }
    if (referencesResolved && !entities.AreDealtDamageCountsConsistent())
    {
        archive.ReportErrorFormat("World(%s) : The world state's units count other damage dealt than their pending "
                                  "damage names.",
                                  name);
        referencesResolved = false;
    }
    // Compares against the tick read above, which is why the time is asked only now.
    if (referencesResolved && !entities.AreAbilityProgressTimesPast(GetTimeSeconds()))
    {
        archive.ReportErrorFormat("World(%s) : The world state's abilities moved their use timers after the "
                                  "state's tick.",
                                  name);
        referencesResolved = false;
    }
    if (referencesResolved && !entities.AreAbilityRevealsInside(detectGrid))
    {
        archive.ReportErrorFormat("World(%s) : The world state's units reveal tiles off the detection grid.", name);
        referencesResolved = false;
    }
    if (referencesResolved && !entities.AreUnitMovesHeldByOrders())
    {
        archive.ReportErrorFormat("World(%s) : The world state's units move without an order or name one without "
                                  "moving.",
                                  name);
        referencesResolved = false;
    }
    if (referencesResolved && !entities.DoHeroesRespawnExternally())
    {
        archive.ReportErrorFormat("World(%s) : The world state's heroes do not wait for their players to respawn them.",
                                  name);
        referencesResolved = false;
    }
    // Cleared first, so a refused state hands back an empty checksum and not what the caller had
    // in it.
    storedChecksum = WorldChecksum();
    if (referencesResolved)
        archive.ReadObject("checksum", storedChecksum);
    char location[kArchiveLocationCapacity];
    OUTPUT_PRINT("World(%s) : ReadStateWithoutRestore { ArchiveContext:%s , Checksum:%d , ElapsedTime:%.2f }", name,
                 archive.GetLocation(location), SumOf(storedChecksum),
                 static_cast<double>(RealTime::GetSeconds() - startTime));
    // Asked after the last key, so a shortage anywhere in the archive shows up here even if the
    // checks found nothing odd.
    if (referencesResolved && archive.HasFailed())
    {
        archive.ReportErrorFormat("World(%s) : The world state ends before its last key.", name);
        referencesResolved = false;
    }
    // A text state reads on past a count it refused, but what it read then is not the host's world.
    if (referencesResolved && archive.HasRefusedData())
    {
        archive.ReportErrorFormat("World(%s) : The world state holds data that was refused.", name);
        referencesResolved = false;
    }
    // All refusals meet here. The entities stay in the registry, since TeardownState releases them
    // from there; only the links between them are dropped.
    if (!referencesResolved)
    {
        // The references of a refused state may name anything: the teardown must not follow them.
        const EntityList& units = entities.Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->ForgetRefusedState();
        const EntityList& orders = entities.EntitiesOfType(EntityType::Order);
        for (EntityList::ConstIterator i = orders.Begin(); i != orders.End(); ++i)
            (*i)->IOrder()->ForgetUnreadBehaviour();
        const EntityList& missions = entities.EntitiesOfType(EntityType::Mission);
        for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
            (*i)->IMission()->ForgetRefusedState();
        const EntityList& playerEntities = entities.Players();
        for (EntityList::ConstIterator i = playerEntities.Begin(); i != playerEntities.End(); ++i)
        {
            IPlayer& player = *(*i)->IPlayer();
            player.avatar.ForgetRefusedHero();
            player.pets.ForgetRefusedUnits();
            player.familiars.ForgetRefusedUnits();
            player.units.ForgetRefusedUnits();
        }
        // Done after the loops, when no further walk needs the two lists.
        players.ForgetPlayers();
        teams.ForgetTeams(entities.Teams());
        metaEntitiesState.Clear();
    }
    return referencesResolved;
}

// Rebuilds what the archive does not hold and then tests the result. The checksum comes last
// because it can cover the mesh and the grids that the steps above have just made.
bool World::RestoreNonArchivableState(const WorldChecksum& expectedChecksum, bool rebuildGrids)
{
    ASSERT(isStateValid);
    const float startTime = RealTime::GetSeconds();
    OUTPUT_PRINT("World(%s) : RestoreNonArchivableState Begin", name);
    char text[64];
    std::snprintf(text, sizeof(text), "*** World::RestoreNonArchivableState (Tick=%d) ***\n", tick);
    WriteEventLogText(text);
    // The mesh is never archived: it is built again from the package and the units read.
    BuildNavMesh();
    // Without the rebuild the detection grid stays as ReadState left it.
    if (rebuildGrids)
        detectGrid.CreateBlockingStateAndGroundMaterialAndDetectGrids();
    dayNight.RestoreNonArchivableState();
    entities.RestoreNonArchivableState();
    const WorldChecksum actualChecksum = CalculateChecksum(expectedChecksum.params);
    const bool isEqual = WorldChecksum::IsEqual(expectedChecksum, actualChecksum);
    // A difference is reported and returned, but the world is neither undone nor torn down; the
    // caller decides what it means.
    if (!isEqual)
    {
        REPORT_ERROR("Differing checksums found after reading world state!\n\nExpected = %s\nActual = %s\n",
                     expectedChecksum.ToString().GetBuffer(), actualChecksum.ToString().GetBuffer());
    }
    OUTPUT_PRINT("World(%s) : RestoreNonArchivableState End { ElapsedTime:%.2f }", name,
                 static_cast<double>(RealTime::GetSeconds() - startTime));
    return isEqual;
}

// Tick, random and entities are summed every time; systems and grids only when the parameters ask.
// Two checksums compare meaningfully only with equal parameters, so they are stored in the result.
WorldChecksum World::CalculateChecksum(const WorldChecksumParams& params) const
{
    ProfilerScope scope("CalculateChecksum");
    const uint32_t startMilliseconds = RealTime::GetMilliseconds();
    WorldChecksum checksum;
    checksum.params = params;
    checksum.tick = tick;
    // Seed and stream state together: worlds with the same seed still differ here once one has
    // drawn more often, unless the two sums happen to coincide.
    checksum.random = static_cast<uint32_t>(randomSeed) + ChecksumOf(rand);
    // The systems are summed after the entities, each with waits for lines the ticks since the
    // last checksum evicted (the statistics' rows alone are two pages): asked for first, their
    // lines come in while the entities are summed. Only a hint: no value changes.
    if (params.includeSystems)
    {
        PrefetchLinesOf(teams);
        PrefetchLinesOf(players);
        PrefetchLinesOf(physics);
        PrefetchLinesOf(simulation);
        PrefetchLinesOf(statistics);
        PrefetchLinesOf(surrender);
    }
    checksum.entities = entities.GetChecksum(params.includeEntityContents);
    if (params.includeSystems)
    {
        // A wrapping sum does not depend on the order of its terms, so unlike the archive's keys
        // these can be rearranged freely.
        checksum.systems = static_cast<uint32_t>(tick) + ChecksumOf(teams) + ChecksumOf(players) + ChecksumOf(physics);
        if (script != nullptr)
            checksum.systems += ChecksumOf(*script);
        checksum.systems += ChecksumOf(simulation) + ChecksumOf(gameOver) + ChecksumOf(statistics) +
                            ChecksumOf(metaEntitiesState) + ChecksumOf(quests) + ChecksumOf(dayNight) +
                            ChecksumOf(surrender) + ChecksumOf(debugWorldState);
    }
    if (params.includeGrids)
    {
        // The mesh and the patch grids are not archived, so this part tells whether they were
        // rebuilt as they were.
        checksum.grids = ChecksumOf(detectGrid) + ChecksumOf(unitPatchGridForPhysics) + ChecksumOf(unitPatchGridForAi) +
                         navMesh.GetChecksum() + ChecksumOf(terrainPropSurfaceForPhysics);
    }
    // The time taken goes to the capture alone and never into the checksum, where it would differ
    // from run to run.
    if (eventCapture != nullptr)
        eventCapture->RecordChecksumTime(RealTime::GetMilliseconds() - startMilliseconds);
    return checksum;
}

bool World::StartRecording(const char* fileName, const char* gameVersion)
{
    if (!ASSERT(isWorldLoaded) || !ASSERT(isStateValid) || !ASSERT(g_fileSystem != NULL))
        return false;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
    FilePath path;
    // The caller's name is placed below the user's record folder, so callers pass a file name and
    // not a full path.
    g_fileSystem->BuildFullFileName(path, folder, fileName, nullptr);
    return recorder.StartRecording(path, gameVersion, loadedWorldGameModeId, playerSlots);
}

void World::SaveGame(const char* fileName)
{
    ProfilerScope scope("SaveGame");
    OUTPUT_PRINT("World(%s) : SaveGame { FileName:%s }", name, fileName);
    // Outside a valid match no file is touched. Nothing is returned, so a caller that needs to
    // know the outcome uses WriteSavedGame.
    if (ASSERT(isStateValid))
        WriteSavedGame(fileName);
}

bool World::WriteSavedGame(const char* fileName, ArchiveFormat format)
{
    if (!ASSERT(g_dataSystem != NULL))
        return false;
    Stream* stream = g_dataSystem->OpenFileStreamToWrite(fileName);
    Archive* archive = stream != nullptr
                           ? g_dataSystem->OpenArchiveToWrite(stream, format, kSavedGameFloatBits, kSavedGameVersion)
                           : nullptr;
    if (!ASSERT_AS(archive != NULL, "archive != NULL"))
    {
        // A stream that never got its archive is closed here by hand. On the normal way out
        // CloseArchive is the only close.
        if (stream != nullptr)
            g_dataSystem->CloseStream(stream);
        return false;
    }
    WorldSaveHeader header;
    header.playerSlots = playerSlots;
    header.worldGameModeId = loadedWorldGameModeId;
    header.tick = tick;
    // The header's checksum covers everything, grids included, while the one at the end of the
    // state uses the default parameters. Loading tests both.
    WorldChecksumParams fullParams;
    fullParams.includeSystems = true;
    fullParams.includeEntityContents = true;
    fullParams.includeGrids = true;
    header.checksum = CalculateChecksum(fullParams);
    if (g_coreApp != nullptr)
        header.exeVersionInfo = g_coreApp->GetExeVersion();
    WorldChecksumParts parts(*this);
    // The header goes first so that ReadSaveHeaderOf can read it without touching the rest. The
    // parts follow, and ReadSavedGameState expects the same order.
    archive->WriteObject("header", header);
    archive->WriteObject("checksums", parts);
    WriteState(*archive);
    g_dataSystem->CloseArchive(archive);
    return true;
}

Archive* World::OpenSavedGameToRead(const char* worldName, const char* fileName)
{
    if (!ASSERT(g_dataSystem != NULL) || !ASSERT(!IsStringEmpty(fileName)))
        return nullptr;
    Stream* stream = g_dataSystem->OpenFileStreamToRead(fileName);
    Archive* archive = stream != nullptr
                           ? g_dataSystem->OpenArchiveToRead(stream, kSavedGameFloatBits, kSavedGameVersion, true)
                           : nullptr;
    if (archive == nullptr)
        REPORT_ERROR("World(%s) : The saved game could not be opened: %s", worldName, fileName);
    return archive;
}

bool World::ReadSaveHeader(const char* fileName, WorldSaveHeader& header)
{
    return ReadSaveHeaderOf(name, fileName, header);
}

// Works without a loaded world, which is why the name for the reports is passed in.
bool World::ReadSaveHeaderOf(const char* worldName, const char* fileName, WorldSaveHeader& header)
{
    Archive* archive = OpenSavedGameToRead(worldName, fileName);
    if (!ASSERT_AS(archive != NULL, "archive != NULL"))
        return false;
    archive->ReadObject("header", header);
    // A header without a game mode id counts as unread even if the archive reported no failure,
    // because there would be no package to load for it.
    const bool isRead = !archive->HasFailed() && !IsStringEmpty(header.worldGameModeId);
    g_dataSystem->CloseArchive(archive, false, true);
    if (!isRead)
        REPORT_ERROR("World(%s) : The header of the saved game could not be read: %s", worldName, fileName);
    return isRead;
}

bool World::ReadSavedGameState(Archive& archive, WorldChecksum& storedChecksum)
{
    // The caller already has the header; it is read again only to bring the archive to the state
    // behind it. The same goes for the parts.
    WorldSaveHeader header;
    archive.ReadObject("header", header);
    WorldChecksumParts parts(*this);
    archive.ReadObject("checksums", parts);
    return ReadState(archive, storedChecksum);
}

// Opens the file twice: once for the header, which names the game mode whose package must be
// loaded, and then from the start for the state, which needs that package in place.
bool World::LoadSavedGame(const char* fileName)
{
    if (!ASSERT(!isWorldLoaded))
        return false;
    WorldSaveHeader header;
    if (!ReadSaveHeader(fileName, header))
        return false;
    // Set before the package loads, so the seats are those of the saved game when the script
    // starts up.
    playerSlots = header.playerSlots;
    if (!LoadWorld(header.worldGameModeId))
    {
        REPORT_ERROR("World(%s) : The game mode of the saved game is not available: %s", name, fileName);
        return false;
    }
    if (!ReadSavedGameIntoLoadedWorld(fileName, header))
    {
        // A damaged state was already taken down by the call above, so Teardown finds no valid
        // match, as it requires. The world is then empty and another load may follow.
        Teardown();
        return false;
    }
    return true;
}

// Keeps the loaded package and only exchanges the match. On failure the package stays loaded, so
// the caller can try another file or start a new game.
bool World::LoadSavedGameState(const char* fileName)
{
    if (!ASSERT(isWorldLoaded) || !ASSERT(!isStateValid))
        return false;
    WorldSaveHeader header;
    if (!ReadSaveHeader(fileName, header))
        return false;
    // The map in memory is used for the saved match, so a state of another game mode is refused
    // before anything is changed.
    if (!AreStringsEqual(header.worldGameModeId, loadedWorldGameModeId))
    {
        REPORT_ERROR("World(%s) : The saved game is of the game mode %s, not of the loaded %s: %s", name,
                     header.worldGameModeId.GetBuffer(), loadedWorldGameModeId.GetBuffer(), fileName);
        return false;
    }
    playerSlots = header.playerSlots;
    return ReadSavedGameIntoLoadedWorld(fileName, header);
}

bool World::ReadSavedGameIntoLoadedWorld(const char* fileName, const WorldSaveHeader& header)
{
    Archive* archive = OpenSavedGameToRead(name, fileName);
    if (!ASSERT_AS(archive != NULL, "archive != NULL"))
        return false;
    WorldChecksum storedChecksum;
    // Its result also tells CloseArchive how the reading went.
    const bool isRead = ReadSavedGameState(*archive, storedChecksum);
    g_dataSystem->CloseArchive(archive, isRead, true);
    if (!isRead)
    {
        REPORT_ERROR("World(%s) : The saved game is damaged and was not loaded: %s", name, fileName);
        // A refused read leaves isStateValid set, and this clears it together with the entities
        // that were already created.
        TeardownState();
        return false;
    }
    // The result is not used here: a difference is reported inside, and the load goes on to the
    // wider comparison below.
    RestoreNonArchivableState(storedChecksum, true);
    const WorldChecksum loadedChecksum = CalculateChecksum(header.checksum.params);
    // A world that differs still counts as loaded. It is written beside the original so the two
    // can be compared: "a.sav" gives "a.sav.load".
    if (!WorldChecksum::IsEqual(header.checksum, loadedChecksum))
    {
        FilePath loadedFileName;
        loadedFileName.Format("%s.load", fileName);
        REPORT_ERROR("Saved checksum does not match loaded checksum. Saving loaded world: %s",
                     loadedFileName.GetBuffer());
        WriteSavedGame(loadedFileName);
    }
    return true;
}
