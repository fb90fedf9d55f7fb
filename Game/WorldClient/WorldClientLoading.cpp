/*
 * Runs the loading as a state machine that Update moves on by one step per call. A start call
 * stores its inputs and sets the first state; the steps then work on the client's world until
 * FinishLoading reports it loaded and, if asked to, starts the game. A step that cannot go on
 * calls Fail, which tears the client down. The progress is kept apart from the states and moves
 * only through SetProgress. Reset returns every field to idle, which the destructor and both
 * direct start calls assert.
 */
#include "Game/WorldClient/WorldClientLoading.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Utility/Output.h"
#include "Game/Debug/Debug.h"
#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>
#include <utility>

WorldClientLoading::WorldClientLoading(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

WorldClientLoading::~WorldClientLoading()
{
    ASSERT_AS(loadingType == LoadingType::Invalid, "_loadingType == LoadingType::Invalid");
    ASSERT_AS(loadingState == LoadingState::Invalid, "_loadingState == LoadingState::Invalid");
    ASSERT_AS(worldStateBytes == nullptr, "_worldStateBytes == NULL");
}

void WorldClientLoading::StartLoadingWithNewGame(const char* gameModeId, int32_t seed, const PlayerSlots& slots,
                                                 const DebugWorldState& debugState)
{
    ASSERT_AS(loadingType == LoadingType::Invalid, "_loadingType == LoadingType::Invalid");
    ASSERT_AS(loadingState == LoadingState::Invalid, "_loadingState == LoadingState::Invalid");
    // startWhenLoaded is not set here: it keeps the false it has when idle, so FinishLoading
    // reports the world loaded and leaves the start to others.
    loadingType = LoadingType::WithNewGame;
    loadingState = LoadingState::LoadWorldPackage;
    worldGameModeId = gameModeId;
    randomSeed = seed;
    playerSlots = slots;
    debugWorldState = debugState;
    OUTPUT_PRINT("WorldClient loading started (WithNewGame) { WorldGameModeId:%s , RandomSeed:%d }",
                 worldGameModeId.GetBuffer(), randomSeed);
}

void WorldClientLoading::StartLoadingWithServerState(const char* gameModeId, std::unique_ptr<uint8_t[]> stateBytes,
                                                     int32_t stateByteCount, bool shouldStartWhenLoaded,
                                                     bool isPausedWhenStarted)
{
    ASSERT_AS(loadingType == LoadingType::Invalid, "_loadingType == LoadingType::Invalid");
    ASSERT_AS(loadingState == LoadingState::Invalid, "_loadingState == LoadingState::Invalid");
    ASSERT_AS(worldStateBytes == nullptr, "_worldStateBytes == NULL");
    loadingType = LoadingType::WithServerState;
    loadingState = LoadingState::LoadWorldPackage;
    worldGameModeId = gameModeId;
    // The loading owns the bytes from here on; they are released once read, or by Reset.
    worldStateBytes = std::move(stateBytes);
    worldStateByteCount = stateByteCount;
    startWhenLoaded = shouldStartWhenLoaded;
    pausedWhenStarted = isPausedWhenStarted;
    OUTPUT_PRINT("WorldClient loading started (WithServerState) { WorldGameModeId:%s , StateByteCount:%d }",
                 worldGameModeId.GetBuffer(), worldStateByteCount);
}

void WorldClientLoading::PrepareLoadingForNewGameWithNoServer(const char* gameModeId)
{
    OUTPUT_PRINT("WorldClient PrepareLoadingForNewGameWithNoServer { WorldGameModeId:%s }", gameModeId);
    loadingType = LoadingType::WithNewGame;
    // Update does nothing in this state, so the loading rests until StartLoadingWithPreparedData
    // brings the player slots.
    loadingState = LoadingState::PreparedForNewGameWithNoServer;
    worldGameModeId = gameModeId;
    randomSeed = kNoServerRandomSeed;
    // Cleared first, so that without g_debug the game runs on the default switches and not on
    // those of an earlier loading.
    debugWorldState = DebugWorldState();
    if (g_debug != nullptr)
        g_debug->GetDebugWorldSettings().MakeState(debugWorldState);
    startWhenLoaded = true;
    pausedWhenStarted = false;
}

void WorldClientLoading::StartLoadingWithPreparedData(const PlayerSlots& slots)
{
    OUTPUT_PRINT("WorldClient StartLoadingWithPreparedData");
    ASSERT_AS(loadingState == LoadingState::PreparedForNewGameWithNoServer,
              "_loadingState == LoadingState::PreparedForNewGameWithNoServer");
    playerSlots = slots;
    loadingState = LoadingState::LoadWorldPackage;
}

bool WorldClientLoading::IsLoadingUnderWay() const
{
    // A prepared offline game counts as under way too, although Update does not move it yet.
    return loadingState != LoadingState::Invalid && loadingState != LoadingState::Loaded;
}

void WorldClientLoading::Update()
{
    switch (loadingState)
    {
    case LoadingState::Invalid:
    case LoadingState::PreparedForNewGameWithNoServer:
    case LoadingState::Loaded:
        return;
    case LoadingState::LoadWorldPackage:
        // A host's game mode this build does not have cannot be joined.
        if (!worldClient.GetWorld()->LoadWorld(worldGameModeId.GetBuffer()))
        {
            Fail("WorldClient could not load the game mode");
            // Fail has torn the client down, so the state must not be moved on after it.
            return;
        }
        loadingState = LoadingState::LoadWorldState;
        return;
    case LoadingState::LoadWorldState:
        LoadWorldState();
        return;
    case LoadingState::LoadRenderData:
        LoadRenderDataStep();
        return;
    }
    ASSERT(false);
}

void WorldClientLoading::LoadWorldState()
{
    World& world = *worldClient.GetWorld();
    if (loadingType == LoadingType::WithNewGame)
    {
        if (!world.StartNewGameStep(newGameStep, randomSeed, playerSlots, debugWorldState, worldGameModeId.GetBuffer()))
        {
            Fail("WorldClient could not start the new game");
            return;
        }
        // Counts only steps that succeeded, one per call. With five steps, the fifth call runs
        // step 4, raises the count to 5 and moves on to the render data.
        if (++newGameStep == World::kNewGameStepCount)
            loadingState = LoadingState::LoadRenderData;
        return;
    }
    if (loadingType != LoadingType::WithServerState)
    {
        ASSERT(false);
        return;
    }
    // The null test comes first, so ReadServerState can rely on having bytes.
    if (!ASSERT_AS(worldStateBytes != nullptr, "_worldStateBytes != NULL") || !ReadServerState())
    {
        Fail("WorldClient could not read the host's world state");
        return;
    }
    // The world now stands at the host's tick and not at the start of a game, so the client's last
    // complete tick has to follow it.
    worldClient.SetLastCompleteTick(world.GetTick());
    OUTPUT_PRINT("WorldClient State Read completed. Tick:%d", world.GetTick());
    worldStateBytes.reset();
    worldStateByteCount = 0;
    loadingState = LoadingState::LoadRenderData;
}

bool WorldClientLoading::ReadServerState()
{
    World& world = *worldClient.GetWorld();
    // The stream is built over worldStateBytes, which must therefore stay allocated until the
    // reading is done.
    MemoryStream stream(worldStateBytes.get(), static_cast<uint32_t>(worldStateByteCount));
    BinaryStreamArchive archive(&stream);
    // The slots come ahead of the world's state in the bytes, so they have to be read first.
    archive.ReadObject("playerSlots", world.GetPlayerSlots());
    WorldChecksum storedChecksum;
    if (archive.HasFailed() || !world.ReadState(archive, storedChecksum))
    {
        // A failed read may or may not have left a valid state behind; only a valid one is torn
        // down.
        if (world.IsStateValid())
            world.TeardownState();
        return false;
    }
    // A state that reads but does not add up to the host's checksum would part from the host at
    // once: the client does not run on it.
    if (!world.RestoreNonArchivableState(storedChecksum, true))
    {
        world.TeardownState();
        return false;
    }
    // A rejoining client shows the units it sees at once, not from the next third tick.
    worldClient.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
    return true;
}

void WorldClientLoading::LoadRenderDataStep()
{
    // Stages 0 and 2 take one call each, stage 1 one call per preload step. With four such steps
    // the calls are (0,0), (1,0), (1,1), (1,2), (1,3), (2,4): the sub-step is raised only in stage
    // 1 and is not set back afterwards.
    worldClient.LoadRenderDataStage(renderDataStage, renderDataSubStep);
    if (renderDataStage == 1 && ++renderDataSubStep < World::kPreLoadStepCount)
        return;
    if (++renderDataStage < kRenderDataStageCount)
        return;
    FinishLoading();
}

void WorldClientLoading::FinishLoading()
{
    // Sent before the game can start, so the tick reported is the one the world was loaded at.
    SendLoadState(true);
    loadingState = LoadingState::Loaded;
    if (!startWhenLoaded)
        return;
    // The pause is set before StartGame, so a game the host holds paused begins paused.
    worldClient.GetPause().SetServerPaused(pausedWhenStarted);
    worldClient.StartGame();
}

void WorldClientLoading::Fail(const char* message)
{
    // Logged before the teardown, while the game mode's name is still held.
    OUTPUT_PRINT("%s { WorldGameModeId:%s }", message, worldGameModeId.GetBuffer());
    REPORT_ERROR("%s", message);
    worldClient.Teardown(message);
}

void WorldClientLoading::SetProgress(int32_t target)
{
    if (loadingState == LoadingState::Invalid)
        return;
    progress = std::min(progress + kProgressStep, target);
    // The report step is larger than the progress step, so on the way to a distant target every
    // second call reports: 5 is passed over, 10 is reported, 15 is passed over, 20 is reported.
    // Calls that no longer move the progress report nothing.
    if (progress - lastReportedProgress < kProgressReportStep)
        return;
    OUTPUT_PRINT("WorldClient Loading Progress = %d%%", progress);
    lastReportedProgress = progress;
    // The loading screen moves on while the loading holds the main thread.
    if (g_renderDevice != nullptr)
        g_renderDevice->Render(false);
    if (worldClient.GetNetwork().IsConnected())
        SendLoadState(false);
}

void WorldClientLoading::SendLoadState(bool isWorldLoaded)
{
    // Only a host follows the loading.
    if (!worldClient.GetSetupParams().HasConnection)
        return;
    ChangeLoadStatePacket packet;
    const World* world = worldClient.GetWorld();
    const bool isReady = world != nullptr && world->IsStateValid() && worldClient.HasLoadedRenderData();
    // The tick also tells whether the world is loaded: it is -1 until the state is valid and the
    // render data is in.
    packet.loadState.worldTick = isReady ? world->GetTick() : -1;
    if (isWorldLoaded)
        ASSERT_AS(packet.loadState.worldTick != -1, "loadState.IsWorldLoaded()");
    // Sent as a fraction, so 45 percent goes out as 0.45.
    packet.loadState.worldLoadProgress = static_cast<float>(progress) / 100.0f;
    worldClient.GetNetwork().SendPacket(packet, true);
}

void WorldClientLoading::Reset()
{
    loadingType = LoadingType::Invalid;
    loadingState = LoadingState::Invalid;
    // The step counters must return to 0, or the next loading would begin partway through its
    // steps. A field added to the class needs its idle value here as well.
    newGameStep = 0;
    renderDataStage = 0;
    renderDataSubStep = 0;
    worldGameModeId.Clear();
    playerSlots = PlayerSlots();
    randomSeed = -1;
    debugWorldState = DebugWorldState();
    startWhenLoaded = false;
    pausedWhenStarted = false;
    worldStateBytes.reset();
    worldStateByteCount = 0;
    progress = 0;
    lastReportedProgress = 0;
}
