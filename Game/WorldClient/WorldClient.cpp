/*
 * Runs one player's side of a match: it owns the client's world, brings it forward tick by tick
 * and ties the view, HUD, chat, effects and terrain to it. Setup chooses where the ticks come
 * from: a host's packets, a recording or the client itself. Update then serves the network and the
 * loading and runs the steps that are due, and RunTick carries a tick through commands, world and
 * presentation. Teardown undoes Setup in a fixed order but leaves the World object and the terrain
 * renderer for the next match.
 */
#include "Game/WorldClient/WorldClient.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/Render/Terrain/TerrainRenderer.h"
#include "Core/Render/Terrain/TerrainSystem.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Sound/SoundId.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Command.h"
#include "Game/Command/CommandClickFeedback.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Debug/DebugActiveHeroCombatLog.h"
#include "Game/Debug/DebugLatency.h"
#include "Game/Debug/TerrainOverlayTexture.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/WorldEffects.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Network/Packets/ExecuteCommandPacket.h"
#include "Game/Network/Packets/Packet.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/Qor/GameRewardInfoText.h"
#include "Game/Qor/Generated/RequeueMatchSearchRequest.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorParty.h"
#include "Game/Qor/QorRejoinGame.h"
#include "Game/Render/GameViewCommandClickFeedback.h"
#include "Game/Render/GameViewDamagePresentation.h"
#include "Game/Render/MainView.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamUserStatsManager.h"
#include "Game/Terrain/TerrainDecals.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainPackageItem.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Record/WorldRecordPlaybackerSnapshots.h"
#include "Game/World/Save/WorldSaveHeader.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/WorldClient/WorldClientControlGroups.h"
#include "Game/WorldClient/WorldClientFloatingText.h"
#include "Game/WorldClient/WorldClientFrontEnd.h"
#include "Game/WorldClient/WorldClientGamePerformance.h"
#include "Game/WorldClient/WorldClientHud.h"
#include "Game/WorldClient/WorldClientItemHints.h"
#include "Game/WorldClient/WorldClientMainView.h"
#include "Game/WorldClient/WorldClientRichPresence.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Game/WorldClient/WorldClientSetupHook.h"
#include "Game/WorldClient/WorldClientVoiceChat.h"
#include "Game/WorldServer/WorldServer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

namespace
{
// The version of the map's looks in a world package, as of the world's own items.
constexpr int32_t kMapLooksItemVersion = 0;
} // namespace

// The parts receive a reference to a client that is still being built, so their constructors must
// not call back into it. Without presentation the view, the billboards, the click feedback and the
// damage presentation stay null, and code that uses them has to test for that.
WorldClient::WorldClient(DebugLatency& latency_, WorldServer* localServer_, bool hasPresentation)
    : latency(latency_)
    , localServer(localServer_)
    , network(*this, eventCapture, latency_)
    , activePlayer(*this)
    , loading(*this)
    , lobby(*this)
    , pause(*this)
    , pingLimiter(*this)
    , alerts(*this)
    , potentiallyVisibleUnits(*this)
    , selection(std::make_unique<WorldClientSelection>(*this))
    , cursorAction(std::make_unique<CursorAction>(*this))
    , controlGroups(std::make_unique<WorldClientControlGroups>(*this))
    , itemHints(std::make_unique<WorldClientItemHints>(*this))
    , gamePerformance(std::make_unique<WorldClientGamePerformance>(*this))
    , richPresence(std::make_unique<WorldClientRichPresence>(*this))
    , voiceChat(std::make_unique<WorldClientVoiceChat>(*this))
    , detectOverlay(*this)
    , recordPlaybacker(*this)
{
    if (!hasPresentation)
        return;
    presentedMainView = std::make_unique<MainView>(*this);
    // mainView is the view in use and may be swapped by SetMainView; presentedMainView owns the
    // client's own view, to which the swap returns.
    mainView = presentedMainView.get();
    userInterfaceBillboards = std::make_unique<UserInterfaceBillboards>(*this);
    userInterfaceBillboards->SetCursorActionMarkers(cursorAction.get());
    clickFeedback = std::make_unique<GameViewCommandClickFeedback>(*this);
    SetCommandClickFeedback(clickFeedback.get());
    damagePresentation = std::make_unique<GameViewDamagePresentation>(*this);
    SetDamagePresentation(damagePresentation.get());
}

UserInterfaceOrderBillboards* WorldClient::GetOrderBillboards() const
{
    return GetUserInterfaceBillboards();
}

WorldClientFloatingText* WorldClient::GetFloatingText() const
{
    // Taken from the client's own view rather than from mainView, so the list stays the same while
    // another view stands in.
    return presentedMainView != nullptr ? &presentedMainView->GetFloatingText() : nullptr;
}

const FloatingTextDisplaySettings* WorldClient::GetFloatingTextDisplaySettings() const
{
    return g_gameSettings;
}

WorldClient::~WorldClient()
{
    // Comes first because it still needs the world, the views and the terrain. On a client that is
    // not set up it returns at once, and the steps below release what the constructor and
    // EnsureWorld made.
    Teardown("WorldClient destroyed");
    // The neutral ones come back, unless another client's view has taken over since.
    if (clickFeedback != nullptr && &GetCommandClickFeedback() == clickFeedback.get())
        SetCommandClickFeedback(nullptr);
    if (damagePresentation != nullptr && &GetDamagePresentation() == damagePresentation.get())
        SetDamagePresentation(nullptr);
    if (userInterfaceBillboards != nullptr)
        userInterfaceBillboards->ReleaseTextures();
    // The world holds a plain pointer to the effects; it is cut before the members are destroyed.
    if (world != nullptr)
        world->SetWorldEffects(nullptr);
    // A world the client does not own (a tool's, a test's) may still hold units.
    potentiallyVisibleUnits.Clear();
    detectOverlay.Teardown();
    // A world read without a match (a tool's, a test's) leaves its decals to go here.
    if (terrainDecals != nullptr)
    {
        terrainDecals->LibraryDetach();
        terrainDecals->DetachRenderer();
    }
    if (terrainSubPatches != nullptr)
        terrainSubPatches->Teardown();
    // The renderer draws the world's surface: it goes first.
    if (terrainRenderer != nullptr && g_terrainSystem != nullptr)
    {
        terrainRenderer->DestroyPatches();
        terrainRenderer->ReleaseSplatTexture();
        g_terrainSystem->DestroyTerrainRenderer(terrainRenderer);
    }
    terrainRenderer = nullptr;
    // The sub-patches' listings give their nodes back before the props' factory goes.
    terrainSubPatches.reset();
    terrainProps.TeardownNodeFactory();
}

void WorldClient::CreateTerrainRenderer()
{
    // A second call while a renderer exists is reported and ignored; a program without a terrain
    // system gets no renderer and no report. EnsureWorld makes the world if need be, since the
    // renderer draws that world's surface.
    if (!ASSERT_AS(terrainRenderer == nullptr, "terrainRenderer == NULL") || g_terrainSystem == nullptr)
        return;
    terrainRenderer =
        g_terrainSystem->CreateTerrainRenderer(EnsureWorld().GetTerrainSurface(), &terrainLight, terrainMaterials);
}

void WorldClient::AttachTerrain()
{
    // The placements are filed into the quarters of the renderer's patches.
    if (terrainRenderer != nullptr && terrainSubPatches != nullptr)
    {
        if (terrainDecals != nullptr)
            terrainDecals->AttachRenderer(*terrainRenderer, *terrainSubPatches);
        terrainSubPatches->Setup(*terrainRenderer);
    }
    // The renderer may be null here, in a program without a terrain system; the props are told so
    // all the same.
    terrainProps.SetTerrainRenderer(terrainRenderer);
    // A process without the terrain libraries (a tool, a test) binds nothing: its light stays the
    // default one, which the day-and-night cycle then leaves alone.
    if (g_terrainLightLibrary != nullptr)
    {
        terrainLight.LibraryAttach();
        isTerrainLightAttached = true;
    }
    if (g_terrainSkyLibrary != nullptr)
        terrainSky.LibraryAttach();
    if (g_terrainWaterLibrary != nullptr)
        terrainWater.LibraryAttach();
    if (g_terrainPropLibrary != nullptr)
        terrainProps.LibraryAttach();
    if (g_terrainMaterialLibrary != nullptr)
        terrainMaterials.LibraryAttach();
    if (terrainDecals != nullptr)
        terrainDecals->LibraryAttach();
}

// Gives back what AttachTerrain bound, and is also called when nothing was attached, as by a
// Teardown before the render data was loaded. The renderer loses its patches and its splat texture
// but is not destroyed, so the next Setup finds it and makes no second one.
void WorldClient::DetachTerrain()
{
    terrainLight.LibraryDetach();
    isTerrainLightAttached = false;
    terrainSky.LibraryDetach();
    terrainWater.LibraryDetach();
    terrainProps.SetTerrainRenderer(nullptr);
    // Also the placements the package load read when no attach followed.
    terrainProps.LibraryDetach();
    terrainMaterials.LibraryDetach();
    if (terrainDecals != nullptr)
    {
        terrainDecals->LibraryDetach();
        // Undoes the grid size that LoadMapLooks took from the map's tiles.
        terrainDecals->SetTileVisitGridSize(Size(0, 0));
        terrainDecals->DetachRenderer();
    }
    if (terrainSubPatches != nullptr)
        terrainSubPatches->Teardown();
    if (terrainRenderer != nullptr)
    {
        terrainRenderer->DestroyPatches();
        terrainRenderer->ReleaseSplatTexture();
    }
}

void WorldClient::SetCombatLogRecorder(DebugActiveHeroCombatLog* recorder)
{
    // Setup adds the recorder to the combat log and Teardown removes whatever this pointer then
    // names. A change in between would leave the earlier recorder listed, so it is refused with a
    // report.
    if (ASSERT(!isSetup))
        combatLogRecorder = recorder;
}

// May be called during a match, unlike SetCombatLogRecorder: the listener is then exchanged in the
// combat log at once. Outside a match only the pointer is kept, and Setup adds it. The chat is
// taken in either case, but a listener that stays the same is left alone, so that it is not added
// twice.
void WorldClient::SetChat(WorldClientMatchChat* chat, WorldCombatLogListener* combatLogListener)
{
    matchChat = chat;
    if (combatLogListener == chatCombatLogListener)
        return;
    if (isSetup && world != nullptr && chatCombatLogListener != nullptr)
        world->CombatLog().RemoveCallback(chatCombatLogListener);
    chatCombatLogListener = combatLogListener;
    if (isSetup && world != nullptr && chatCombatLogListener != nullptr)
        world->CombatLog().AddCallback(chatCombatLogListener);
}

// Makes the world on first need and keeps it until the client is destroyed. The order follows what
// each part is built from: the decals need the world's surfaces, the sub-patches need the node
// factories of decals and props, and the props are given the sub-patches last.
World& WorldClient::EnsureWorld()
{
    if (world == nullptr)
    {
        world = std::make_unique<World>(kClientWorldName);
        world->SetWorldClient(this, &eventCapture);
        // Null for a client without presentation.
        world->SetUnitRenderClock(presentedMainView.get());
        terrainDecals =
            std::make_unique<TerrainDecals>(world->GetTerrainSurface(), world->GetTerrainPropSurfaceForDecals());
        terrainProps.SetTerrainSurface(&world->GetTerrainSurface());
        terrainSubPatches = std::make_unique<TerrainSubPatches>(
            world->GetTerrainSurface(), &terrainDecals->GetInstanceNodeFactory(), &terrainProps.GetNodeFactory());
        terrainProps.SetSubPatches(terrainSubPatches.get());
    }
    return *world;
}

// Outside a match the call is reported and answers the default parameters, so the caller has a
// valid reference and no values of an earlier match.
const WorldClientSetupParams& WorldClient::GetSetupParams() const
{
    ASSERT(isSetup);
    return isSetup ? setupParams : defaultSetupParams;
}

void WorldClient::SendSignal(GameSignalType type) const
{
    if (ShouldSendGameSignals())
        SendGameSignal(GameSignal(type));
}

// Builds what is not there yet (world, renderer, effects), keeps the parameters, then starts the
// match by its type. Joining a game only opens the connection here, while a recording or a
// checkpoint is loaded before Setup returns. A start that fails goes through Teardown, so the
// client does not stay half set up.
void WorldClient::Setup(const WorldClientSetupParams& params)
{
    if (!ASSERT(!isSetup))
        return;
    OUTPUT_PRINT("%s", "");
    OUTPUT_PRINT("WorldClient Setup");
    OUTPUT_PRINT("-----------------");
    params.Log();
    OUTPUT_PRINT("-----------------");
    OUTPUT_PRINT("%s", "");

    World& clientWorld = EnsureWorld();
    if (terrainRenderer == nullptr && g_terrainSystem != nullptr)
        CreateTerrainRenderer();
    // Only a client that shows its matches draws props, whose buckets and sub-patch listings take
    // their nodes from this factory.
    if (presentedMainView != nullptr)
        terrainProps.SetupNodeFactory();
    if (userInterfaceBillboards != nullptr)
        userInterfaceBillboards->LoadTextures();
    // The HUD's cooldown overlays, given back when a shown client was torn down.
    if (presentedMainView != nullptr && g_worldConst != nullptr)
        g_worldConst->userInterface.LoadCooldownOverlayTextures();
    // A client that shows nothing (the stress test's hidden ones) plays no effect: its units have
    // no view to place one in.
    if (params.HasEffects && g_effectDefSystem != nullptr && ASSERT_AS(effectSystem == nullptr, "effectSystem == NULL"))
    {
        // Made for one match and destroyed at the end of Teardown, unlike worldEffects, which is
        // kept from match to match.
        effectSystem = std::make_unique<EffectSystem>();
        effectSystem->Setup(&decalMeshBuilder, &particleMeshRenderer);
    }
    // Only a client that shows its matches shows their world effects; the world of one that does
    // not plays none.
    if (worldEffects == nullptr && presentedMainView != nullptr)
    {
        worldEffects = std::make_unique<WorldEffects>(this);
        worldEffects->SetupPoolsFromSettings();
        worldEffects->SetViewCamera(&presentedMainView->GetCamera());
        clientWorld.SetWorldEffects(worldEffects.get());
    }
    // Passed anew at each Setup, since worldEffects may be left from an earlier match whose effect
    // system is gone. It is null when this match plays no effects.
    if (worldEffects != nullptr)
        worldEffects->SetEffectSystem(effectSystem.get());
    if (!params.WorldEventLogFileName.IsEmpty())
        clientWorld.OpenEventLog(params.WorldEventLogFileName.GetBuffer(), params.WorldEventLogFileShouldAppend);
    if (combatLogRecorder != nullptr)
        clientWorld.CombatLog().AddCallback(combatLogRecorder);
    if (chatCombatLogListener != nullptr)
        clientWorld.CombatLog().AddCallback(chatCombatLogListener);
    // Raised before the start by type: StartGame asserts it, and a Teardown after a failed start
    // would otherwise return at once and leave the combat log callbacks added above.
    isSetup = true;
    setupTime = static_cast<int64_t>(std::time(nullptr));
    setupParams = params;
    isChatConstrained = params.IsChatConstrained;
    // Starts at 0, so in a constrained match SendChat refuses every text until the count is
    // raised.
    allowedChatCount = 0;
    if (isChatConstrained)
        OUTPUT_PRINT("WorldClient Chat is constrained. AllowedChatCount = %d", allowedChatCount);
    // Only a client that raises signals hears them: the stress test's hidden clients would fill the
    // slots with cursor actions no one sees.
    if (ShouldSendGameSignals())
        cursorAction->RegisterSignals();
    SendSignal(GameSignalType::WorldClientSetUp);

    bool isStarted = true;
    switch (setupParams.SetupType)
    {
    case WorldClientSetupType::JoinGame:
    {
        ASSERT_AS(setupParams.HasConnection, "setupParams.hasConnection");
        const IpAddress& address = setupParams.ConnectionEndPoint.ip;
        char hostName[32];
        std::snprintf(hostName, sizeof(hostName), "%d.%d.%d.%d", address.Octet(0), address.Octet(1), address.Octet(2),
                      address.Octet(3));
        network.Connect(hostName, setupParams.ConnectionEndPoint.port);
        break;
    }
    case WorldClientSetupType::WatchRecordedGame:
        isStarted = SetupWatchRecordedGame();
        break;
    case WorldClientSetupType::Tool:
        ASSERT_AS(!setupParams.HasConnection, "!setupParams.hasConnection");
        break;
    case WorldClientSetupType::TryHero:
    case WorldClientSetupType::Tutorial:
    case WorldClientSetupType::LastHitChallenge:
    case WorldClientSetupType::LastHitChallengeCheckpoint:
        isStarted = SetupOffline();
        break;
    default:
        ASSERT(false);
        isStarted = false;
        break;
    }
    if (!isStarted)
    {
        Teardown("SetupFailed");
        return;
    }
    // Reached only when the start succeeded. For a recording or a checkpoint the HUD's
    // LoadRenderData has already run by now, so a HUD must not count on being attached there.
    if (hud != nullptr)
        hud->AttachToWorld(clientWorld);
    if (!setupParams.EventCaptureFileName.IsEmpty())
        eventCapture.Open(setupParams.EventCaptureFileName.GetBuffer());
}

bool WorldClient::SetupWatchRecordedGame()
{
    ASSERT_AS(!setupParams.HasConnection, "!setupParams.hasConnection");
    if (!recordPlaybacker.StartPlayback(setupParams.setupFileName.GetBuffer()))
        return false;
    StartGame();
    // Has to follow StartGame, which sets the active player from the lobby's slot; the recording
    // then makes its own choice over it.
    activePlayer.ChooseForPlayback();
    LoadRenderData();
    return true;
}

// Each of these setups answers false when something it needs is missing, after which Setup tears
// the client down.
bool WorldClient::SetupOffline()
{
    ASSERT_AS(!setupParams.HasConnection, "!setupParams.hasConnection");
    switch (setupParams.SetupType)
    {
    case WorldClientSetupType::TryHero:
        return SetupTryHero();
    case WorldClientSetupType::Tutorial:
        return SetupTutorial();
    case WorldClientSetupType::LastHitChallenge:
        return SetupLastHitChallenge();
    case WorldClientSetupType::LastHitChallengeCheckpoint:
        return SetupLastHitChallengeCheckpoint();
    default:
        ASSERT(false);
        return false;
    }
}

namespace
{
// Whether an offline mode's game mode is there to be loaded; reported when not, for the client to
// be torn down rather than to load nothing.
bool IsGameModeAvailable(const char* modeName, const char* gameModeId)
{
    // A true answer also vouches for g_worldPackageSystem: the offline setups use it right
    // afterwards without a test of their own.
    if (gameModeId[0] != '\0' && g_worldPackageSystem != nullptr &&
        g_worldPackageSystem->FindGameMode(gameModeId).IsFound())
        return true;
    REPORT_ERROR("WorldClient cannot start %s: its game mode is missing { GameModeId:%s }", modeName, gameModeId);
    return false;
}
} // namespace

// Shared by the tutorial and the last-hit challenge. The lobby is filled as a local value and
// handed over complete. The loading is prepared here but not started, whereas SetupTryHero also
// starts it, with its seats.
void WorldClient::PrepareOfflineLobby(const char* gameModeId, const PlayerSlots& seats)
{
    Lobby offline;
    LobbyParams params;
    params.SetWorldGameModeId(gameModeId);
    offline.SetupForOfflineGame(params, seats, false);
    lobby.SetLobby(offline);
    loading.PrepareLoadingForNewGameWithNoServer(gameModeId);
}

// The hero comes from the setup parameters and the game mode from the hero's own definition, so
// the hero has to be resolved before the mode can be checked. Both checks come before any seat or
// lobby is made.
bool WorldClient::SetupTryHero()
{
    const Entity* hero = setupParams.HeroDefId.IsValid() ? setupParams.HeroDefId.GetProxyEntity() : nullptr;
    if (hero == nullptr || hero->IUnit() == nullptr)
    {
        REPORT_ERROR("WorldClient cannot start TryHero: the hero is missing { Hero:%s }",
                     setupParams.HeroDefId.GetName());
        return false;
    }
    const char* gameModeId = hero->IUnit()->Def()->hero.tryHero.GetWorldModeName();
    if (!IsGameModeAvailable("TryHero", gameModeId))
        return false;
    PlayerSlots seats;
    seats.SetupForTryHero(g_worldPackageSystem->GetPlayerSlotConfiguration(gameModeId), hero, setupParams.player,
                          setupParams.heroSkinDefId, setupParams.heroKit);
    Lobby offline;
    offline.SetupWithoutLobby(seats);
    offline.params.SetWorldGameModeId(gameModeId);
    lobby.SetLobby(offline);
    loading.PrepareLoadingForNewGameWithNoServer(gameModeId);
    loading.StartLoadingWithPreparedData(seats);
    return true;
}

bool WorldClient::SetupTutorial()
{
    // The type becomes a plain index into worldGameModeIds, so it is held to 0 up to
    // kTutorialTypeCount - 1; the count itself is already refused.
    const int32_t tutorialIndex = static_cast<int32_t>(setupParams.TutorialType);
    if (g_worldConst == nullptr || tutorialIndex < 0 || tutorialIndex >= Qor::kTutorialTypeCount)
    {
        REPORT_ERROR("WorldClient cannot start Tutorial: no such tutorial { TutorialType:%d }", tutorialIndex);
        return false;
    }
    const char* gameModeId = g_worldConst->tutorial.worldGameModeIds[tutorialIndex].GetBuffer();
    if (!IsGameModeAvailable("Tutorial", gameModeId))
        return false;
    PlayerSlots seats;
    seats.SetupForTutorial(g_worldPackageSystem->GetPlayerSlotConfiguration(gameModeId), setupParams.player);
    PrepareOfflineLobby(gameModeId, seats);
    return true;
}

bool WorldClient::SetupLastHitChallenge()
{
    const char* gameModeId =
        g_worldConst != nullptr ? g_worldConst->challenge.lastHitChallenge.gameModeId.GetBuffer() : "";
    if (!IsGameModeAvailable("LastHitChallenge", gameModeId))
        return false;
    PlayerSlots seats;
    seats.SetupForLastHitChallenge(g_worldPackageSystem->GetPlayerSlotConfiguration(gameModeId), setupParams.player,
                                   setupParams.HeroDefId, setupParams.heroSkinDefId);
    PrepareOfflineLobby(gameModeId, seats);
    return true;
}

// Reads the file twice: first its header, for the seats and the game mode, then the whole state.
// The lobby is set from the header before StartGame, which takes the active player's slot from it,
// and the state is loaded by then, so the player's hero can be found. The world is used without a
// test because Setup made it.
bool WorldClient::SetupLastHitChallengeCheckpoint()
{
    World& clientWorld = *world;
    WorldSaveHeader header;
    if (!clientWorld.ReadSaveHeader(setupParams.setupFileName.GetBuffer(), header))
        return false;
    Lobby offline;
    offline.SetupWithoutLobby(header.playerSlots);
    offline.params.SetWorldGameModeId(header.worldGameModeId.GetBuffer());
    lobby.SetLobby(offline);
    if (!clientWorld.LoadSavedGame(setupParams.setupFileName.GetBuffer()))
        return false;
    LoadRenderData();
    StartGame();
    // RunStep runs no offline tick while this countdown lasts, so the loaded state stands still;
    // Update ends it once the remaining time is down to 0.
    pause.BeginStartGameCountdownPaused(kCheckpointCountdownSeconds);
    return true;
}

// stepCount may be 0: packets, the loading and the countdown are still served, once a call however
// many steps follow. Packets are handled before the steps, so ticks that the host has just
// completed can run in the same call.
void WorldClient::Update(int32_t stepCount)
{
    stepFigures = StepFigures();
    network.Update();
    network.ProcessReceivedPackets();
    loading.Update();
    if (pause.IsStartGameCountdownPaused() && pause.RemainingCountdown() <= 0.0f)
        pause.EndStartGameCountdownPaused();
    // The front end steps outside a match too; the match's own steps run only while set up.
    for (int32_t step = 0; step < stepCount; ++step)
    {
        if (frontEnd != nullptr)
            frontEnd->Update(kStepSeconds);
        // Asked in each step and not once before the loop, since a step can end the match. The
        // steps that remain then serve the front end alone.
        if (!isSetup)
            continue;
        ProfilerScope scope("WorldClient::Update");
        RunStep();
    }
    gamePerformance->Update();
    voiceChat->Update();
}

// The lobby, the view, the HUD and the cursor are stepped even before the game has started. Ticks
// come last, so an offline command that the cursor gives in this step is already queued when the
// tick below looks for it.
void WorldClient::RunStep()
{
    lobby.Update(kStepSeconds);
    if (mainView != nullptr)
        mainView->Update(kStepSeconds);
    if (hud != nullptr)
        hud->Update(kStepSeconds);
    cursorAction->Update();
    if (!isGameStarted)
        return;
    pingLimiter.Update();
    richPresence->Update();
    // The order decides who sets the pace: a recording comes before all else, a connected client
    // runs what its host has completed, and an offline client runs one tick a step unless it is
    // paused.
    if (recordPlaybacker.IsPlaybacking())
        recordPlaybacker.UpdatePlaybacking();
    else if (setupParams.HasConnection)
        RunDueTicks();
    else if (!pause.IsServerPaused() && !pause.IsStartGameCountdownPaused())
        RunCountedTick();
}

void WorldClient::RunCountedTick()
{
    AdvanceTick(true);
    ++stepFigures.ticksRun;
    stepFigures.longestTickMilliseconds = std::max(stepFigures.longestTickMilliseconds, lastTickMilliseconds);
}

// Holds back a reserve of ticks so that a late packet does not stall the world at once. Up to the
// reserve one tick runs a step; beyond it, enough run to leave one less than the reserve. With 40
// ms of jitter the reserve is 4 + kBaseReserveTicks, and a client 3 ticks past it runs 4, if
// kMaxTicksPerStep allows as many.
int32_t WorldClient::CalculateTicksToExecute(int32_t ticksBehind, int32_t jitterMilliseconds)
{
    if (ticksBehind <= 0)
        return 0;
    // Integer division: 49 ms of jitter adds 4 ticks, and 9 ms adds none.
    const int32_t reserve = jitterMilliseconds / 10 + kBaseReserveTicks;
    if (ticksBehind <= reserve)
        return 1;
    return std::min(ticksBehind - reserve + 1, kMaxTicksPerStep);
}

int32_t WorldClient::JitterMilliseconds() const
{
    int32_t jitter = static_cast<int32_t>(network.GetThread().GetRoundTripTimeVariance());
    // While the latency simulation is on, the width of its delay range counts as jitter as well:
    // delays from 20 to 80 ms add 60.
    if (latency.isEnabled.GetValue())
        jitter += latency.maxDelay.GetValue() - latency.minDelay.GetValue();
    return jitter;
}

// Runs the world towards lastCompleteTick, the tick up to which the host's commands have arrived,
// and not past it: a tick run earlier could miss a command and the world would drift from the
// host's. Until the first batch arrives that tick is -1 and the client only counts itself as
// waiting.
void WorldClient::RunDueTicks()
{
    World* clientWorld = GetWorld();
    if (lastCompleteTick < 0 || clientWorld == nullptr)
    {
        gamePerformance->CountWaitingForServer();
        return;
    }
    const int32_t ticksBehind = lastCompleteTick - clientWorld->GetTick();
    // Keeps the largest backlog seen by any step of one Update, which starts the figures afresh.
    stepFigures.ticksBehind = std::max(stepFigures.ticksBehind, ticksBehind);
    if (ticksBehind <= 0)
    {
        gamePerformance->CountWaitingForServer();
        return;
    }
    const int32_t ticksToExecute = CalculateTicksToExecute(ticksBehind, JitterMilliseconds());
    ASSERT(ticksBehind >= 0);
    // Holds while the reserve is at least 1, since ticksBehind - reserve + 1 is then no more than
    // ticksBehind.
    ASSERT(ticksToExecute <= ticksBehind);
    // Setup is asked again before each tick, because the tick before may have led to a Teardown,
    // after which no more may run.
    for (int32_t i = 0; i < ticksToExecute && isSetup; ++i)
    {
        RunCountedTick();
        // The time is unsigned; the cap keeps a huge value from turning negative in the cast.
        gamePerformance->RecordTickTime(static_cast<int32_t>(std::min<uint32_t>(lastTickMilliseconds, INT32_MAX)));
    }
}

// Raises the tick number first, since ExecuteQueuedCommands compares the commands with it, then
// runs the commands, then the world, then the parts that follow the new state. Without withEffects
// only the effect system stands still; the world effects, the visible units, the alerts and the
// selection keep up.
uint32_t WorldClient::RunTick(bool withEffects)
{
    const uint32_t start = RealTime::GetMilliseconds();
    World& clientWorld = *GetWorld();
    clientWorld.SetTick(clientWorld.GetTick() + 1);
    if (clientWorld.GetTick() % kTickLogInterval == 0)
        OUTPUT_PRINT("World(%s) : IncrementTick { Tick:%d }", clientWorld.GetName(), clientWorld.GetTick());
    ExecuteQueuedCommands();
    clientWorld.ExecuteTick();
    if (mainView != nullptr)
        mainView->OnTick();
    potentiallyVisibleUnits.Update();
    // Presentation only: the effects draw from the render stream and never touch the world. The
    // world effects keep match time on every tick, so that what the world asked for in a seek
    // runs out rather than piling up.
    if (worldEffects != nullptr)
        worldEffects->Update();
    if (withEffects && effectSystem != nullptr)
        effectSystem->Update(kEffectStepSeconds);
    activePlayer.UpdateLastDetectedStateOfOtherPlayers();
    alerts.Update();
    selection->Update();
    // Covers the view's tick and the effects too, not the world's step alone.
    lastTickMilliseconds = RealTime::GetMilliseconds() - start;
    eventCapture.RecordTickTime(lastTickMilliseconds);
    return lastTickMilliseconds;
}

void WorldClient::ExecuteQueuedCommands()
{
    ProfilerScope scope("ExecuteQueuedCommands");
    // A recording brings its own commands. SendCommand refuses new ones during playback, so the
    // queue is expected to be empty.
    if (recordPlaybacker.IsPlaybacking())
    {
        ASSERT_AS(queuedCommands.Count() == 0, "queuedCommands.Count() == 0");
        recordPlaybacker.ExecuteRecordedCommands();
        return;
    }
    World& clientWorld = *GetWorld();
    // Relies on the queue being in tick order, as the first later command ends the loop. At tick
    // 100 a queue of 98, 100, 100, 103 loses 98 with a log line, runs both commands of 100 and
    // keeps 103.
    while (!queuedCommands.IsEmpty())
    {
        QueuedCommand* front = queuedCommands.Front();
        if (front->Tick() > clientWorld.GetTick())
            break;
        if (front->Tick() < clientWorld.GetTick())
            OUTPUT_PRINT("WorldClient is ignoring old queued command. Most likely rejoined a game in progress.");
        else if (Command* command = front->GetCommand(); ASSERT_AS(command != NULL, "command != NULL"))
            clientWorld.ExecuteCommand(*command, front->PlayerIndex());
        // The command is reached through the front entry, so the entry goes only after the command
        // has run.
        queuedCommands.RemoveFront();
    }
}

// Takes a batch whole or not at all. nextTick is the last tick the batch covers; a batch that
// reaches no further than an earlier one brings nothing new and is ignored. The checks run over
// all of the batch before its first command is queued, so a refusal leaves the queue and
// lastCompleteTick as they were.
void WorldClient::ReceiveCommands(int32_t nextTick, QueuedCommands& commands)
{
    if (nextTick <= lastCompleteTick)
        return;
    // The host stamps its commands in tick order up to the batch's end; a batch that is not so
    // would run commands out of order or past the tick the host vouched for.
    int32_t previousTick = INT_MIN;
    for (QueuedCommands::CommandList::Iterator i = commands.Begin(); i != commands.End(); ++i)
    {
        const int32_t tick = (*i)->Tick();
        if (tick < previousTick || tick > nextTick)
        {
            OUTPUT_PRINT("WorldClient dropped a batch of commands out of tick order { NextTick:%d , CommandTick:%d , "
                         "PreviousTick:%d }",
                         nextTick, tick, previousTick);
            return;
        }
        previousTick = tick;
    }
    QueuedCommands::CommandList::Iterator i = commands.Begin();
    // A batch may overlap what was taken before. With lastCompleteTick 50, nextTick 53 and
    // commands at 49, 50, 51 and 53, the first two are skipped, the others are queued and
    // lastCompleteTick becomes 53.
    for (; i != commands.End() && (*i)->Tick() <= lastCompleteTick; ++i)
    {
    }
    for (; i != commands.End(); ++i)
    {
        const QueuedCommand& received = **i;
        if (received.GetCommand() != nullptr)
            queuedCommands.AddCommand(*received.GetCommand(), received.PlayerIndex(), received.Tick());
    }
    // Raised by a batch without commands too: it says that its ticks had none, and RunDueTicks may
    // then run them.
    lastCompleteTick = nextTick;
}

// With a host the command is only sent; it runs in this world when a batch brings it in through
// ReceiveCommands. Without one it goes into the local queue. Each refusal is logged and returns
// early, so OnExecutedByActivePlayer is not called for a command that went nowhere.
void WorldClient::SendCommand(Command& command)
{
    ASSERT(isGameStarted);
    const char* name = ToString(command.GetCommandId());
    if (setupParams.SetupType == WorldClientSetupType::Tool)
    {
        OUTPUT_PRINT("SendCommand (%s) ignored while in tool.", name);
        return;
    }
    if (recordPlaybacker.IsPlaybacking())
    {
        OUTPUT_PRINT("SendCommand (%s) ignored while playbacking recorded game.", name);
        return;
    }
    World* clientWorld = GetWorld();
    if (clientWorld == nullptr || !clientWorld->IsStateValid())
    {
        OUTPUT_PRINT("SendCommand (%s) ignored without a game.", name);
        return;
    }
    const int32_t playerIndex = GetActivePlayer().PlayerIndex();
    if (setupParams.HasConnection)
    {
        if (pause.IsServerPaused())
        {
            OUTPUT_PRINT("SendCommand (%s) ignored while server paused game.", name);
            return;
        }
        if (!network.IsConnected())
        {
            OUTPUT_PRINT("SendCommand (%s) ignored while not connected to server.", name);
            return;
        }
        if (!command.EvaluateShouldSendCommandOnClient(this))
        {
            OUTPUT_PRINT("SendCommand (%s) ignored. EvaluateShouldSendCommandOnClient returned false.", name);
            return;
        }
        eventCapture.RecordCommandSent(static_cast<int32_t>(command.GetCommandId()));
        ExecuteCommandPacket packet;
        packet.SetWriteCommand(&command);
        network.SendPacket(packet, false);
    }
    else
    {
        // RunTick raises the tick before it looks at the queue, so a command stamped with the
        // current tick would count as old. At tick 200 it is stamped 201 and runs in the next
        // tick.
        queuedCommands.AddCommand(command, playerIndex, clientWorld->GetTick() + 1);
    }
    // Reached once the command is sent or queued, which is before the world has run it.
    command.OnExecutedByActivePlayer(*clientWorld, playerIndex);
}

// The client's checksum is made with the server's parameters and has to be taken at the server's
// tick, or the two could not be compared. The first mismatch saves the world and reports both
// sums. hasSavedChecksumMismatch holds back further reports until Teardown, since a world that has
// drifted would go on to fail later checks.
void WorldClient::ValidateChecksum(const WorldChecksum& serverChecksum)
{
    World& clientWorld = *GetWorld();
    OUTPUT_PRINT("Validating Checksum. Tick:%d", clientWorld.GetTick());
    ASSERT_AS(clientWorld.GetTick() == serverChecksum.tick, "world.Tick() == serverChecksum.tick");
    const WorldChecksum clientChecksum = clientWorld.CalculateChecksum(serverChecksum.params);
    if (WorldChecksum::IsEqual(clientChecksum, serverChecksum) || hasSavedChecksumMismatch)
        return;
    hasSavedChecksumMismatch = true;
    char fileName[64];
    std::snprintf(fileName, sizeof(fileName), "Checksum-Client(%d).save", clientWorld.GetTick());
    const FilePath path = WorldRecordPlaybacker::GetDiagnosticsPath(fileName);
    if (g_fileSystem != nullptr)
    {
        FilePath folder;
        // The save goes into this folder, so it is created when missing.
        g_fileSystem->GetDirectory(folder, path.GetBuffer());
        if (!g_fileSystem->DirectoryExists(folder.GetBuffer()))
            g_fileSystem->CreateDirectory(folder.GetBuffer());
    }
    {
        ProfilerScope scope("Checksum-Client.save");
        clientWorld.SaveGame(path.GetBuffer());
    }
    char clientText[128];
    char serverText[128];
    // Writes both sums in the same form: tick, then random, systems, entities and grids. Both
    // buffers have the same size, so sizeof(clientText) fits either; text itself is a pointer
    // here, and its sizeof would be that of a pointer.
    for (auto [text, checksum] : {std::pair{clientText, &clientChecksum}, std::pair{serverText, &serverChecksum}})
        std::snprintf(text, sizeof(clientText), "(%d) : %d | %d | %d | %d", checksum->tick,
                      static_cast<int32_t>(checksum->random), static_cast<int32_t>(checksum->systems),
                      static_cast<int32_t>(checksum->entities), static_cast<int32_t>(checksum->grids));
    const char* eventLog =
        setupParams.WorldEventLogFileName.IsEmpty() ? "NULL" : setupParams.WorldEventLogFileName.GetBuffer();
    REPORT_ERROR("Client checksum does not match Server or Recorded checksum!\n\nClient: %s\nServer: %s\n\nSAVED GAME: "
                 "%s.\nSERVER: %s\nWORLD EVENT LOG: %s",
                 clientText, serverText, path.GetBuffer(), network.GetServerDescription(), eventLog);
}

void WorldClient::StartGame()
{
    ASSERT(isSetup);
    ASSERT(!isGameStarted);
    ASSERT(!isInPostGame);
    // The slot comes from the lobby, so the lobby has to be set before the game starts.
    activePlayer.SetActivePlayer(lobby.GetActivePlayerSlotIndex(), true);
    if (mainView != nullptr)
    {
        // Without a hero the camera moves freely. A recording follows in any case, because
        // SetupWatchRecordedGame chooses its player only after this call.
        const bool followsHero = activePlayer.HeroUnit() != nullptr || recordPlaybacker.IsPlaybacking();
        mainView->SetCameraMode(followsHero ? WorldClientMainView::CameraMode::FollowHero
                                            : WorldClientMainView::CameraMode::Free);
        mainView->ResetCamera(false);
        mainView->ResetCamera(true);
    }
    // Begins before isGameStarted is raised. RunStep runs no tick until then, so the recording
    // misses none of its ticks.
    if (!setupParams.RecordFileName.IsEmpty())
        GetWorld()->StartRecording(setupParams.RecordFileName.GetBuffer(), setupParams.RecordGameVersion.GetBuffer());
    itemHints->SetDefaultsIfMissing();
    gamePerformance->StartSampling();
    isGameStarted = true;
    SendSignal(GameSignalType::GameStarted);
}

void WorldClient::LeaveGame()
{
    if (isInPostGame)
        return;
    // Makes a second call return at once and stops incoming chat. It also has to be set before the
    // Teardown calls below, since SuggestPartyMembers does its work only in the post game.
    isInPostGame = true;
    if (g_textureSystem != nullptr)
        g_textureSystem->ReleaseAllPoolResources();
    if (setupParams.hasMatchSearch && setupParams.MatchSearch.queueType == Qor::MatchSearchQueueType::Casual &&
        g_qorClient != nullptr)
    {
        // Has to be sent before the switch: a Teardown there clears setupParams, and with it the
        // id of the finished game.
        Qor::RequeueMatchSearchRequest request;
        request.finishedGameId = setupParams.GameId;
        g_qorClient->SendRequest(request);
    }
    switch (setupParams.PostGameBehavoir)
    {
    case WorldClientPostGameBehavoir::None:
        Teardown("WorldClientPostGameBehavoir::None");
        break;
    case WorldClientPostGameBehavoir::OpenLobby:
        SendSignal(GameSignalType::PostGameLobbyRequested);
        break;
    case WorldClientPostGameBehavoir::OpenInspectDialog:
        // The front end's inspect dialog opens itself on the torn-down signal once it exists.
        Teardown("WorldClientPostGameBehavoir::OpenInspectDialog");
        break;
    default:
        ASSERT(false);
        break;
    }
}

void WorldClient::OnGameOver()
{
    World& clientWorld = *GetWorld();
    const WorldGameOver& gameOver = clientWorld.GetGameOver();
    SteamUserStatsManager* stats = g_steam != nullptr ? g_steam->GetUserStatsManager() : nullptr;
    if (setupParams.hasMatchSearch && ASSERT(gameOver.IsGameOver()) && stats != nullptr && g_worldConst != nullptr)
    {
        // -1 stands for no seat of one's own and counts neither as a win nor as a loss.
        const int32_t slotIndex = lobby.GetActivePlayerSlotIndex();
        const PlayerSlots& seats = lobby.GetLobby().playerSlots;
        if (slotIndex != -1 && seats.Slot(slotIndex).GetTeamIndex() == gameOver.GetWinningTeamIndex())
        {
            // A win counts in the general statistic and in the hero's own; a loss counts in the
            // general one alone.
            stats->IncrementStat(g_worldConst->steamStats.winStatId.GetBuffer());
            const EntityDefId& heroId = seats.Slot(slotIndex)._heroState._heroDefId;
            const Entity* hero = heroId.IsValid() ? heroId.GetProxyEntity() : nullptr;
            const char* heroStat = hero != nullptr && hero->IUnit() != nullptr
                                       ? hero->IUnit()->Def()->hero.steamStats.winStatId.GetBuffer()
                                       : "";
            if (heroStat[0] != '\0')
                stats->IncrementStat(heroStat);
            else
                REPORT_ERROR("No Win SteamStatId found for Hero : %s", heroId.GetName());
        }
        else if (slotIndex != -1)
        {
            stats->IncrementStat(g_worldConst->steamStats.lossStatId.GetBuffer());
        }
    }
    if (ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::GameOver);
        signal.teamIndex = gameOver.GetWinningTeamIndex();
        SendGameSignal(signal);
    }
    // The mode may name a unit to show at the end, such as the fallen keep.
    const WorldScript* script = clientWorld.GetScript();
    Entity* focusUnit = script != nullptr ? script->GetAfterVictoryFocusUnit() : nullptr;
    if (mainView != nullptr && focusUnit != nullptr)
        mainView->FocusCameraOnUnit(*focusUnit);
}

// Invalid is the state of a loading that was not started, as CanStartLoadingFromHost also reads
// it, and the prepared state belongs to matches without a server. Any other state but Loaded means
// that a load is still under way, so the match does not count as played yet.
bool WorldClient::IsPlaying() const
{
    using State = WorldClientLoading::LoadingState;
    const State state = loading.GetLoadingState();
    return IsGameStarted() && !IsInPostGame() &&
           (state == State::Invalid || state == State::PreparedForNewGameWithNoServer || state == State::Loaded);
}

// Runs the stages of LoadRenderDataStage in one go: 0 once, 1 for each preload step of the world,
// and 2 once. The recording and checkpoint setups load this way.
void WorldClient::LoadRenderData()
{
    LoadRenderDataStage(0, 0);
    for (int32_t subStep = 0; subStep < World::kPreLoadStepCount; ++subStep)
        LoadRenderDataStage(1, subStep);
    LoadRenderDataStage(2, 0);
}

// Does the load in pieces, so that a caller can spread it out; subStep matters to stage 1 alone.
// The stages have to run in order, as stage 2 raises hasLoadedRenderData, and a stage called after
// it is reported until Teardown lowers the flag.
void WorldClient::LoadRenderDataStage(int32_t stage, int32_t subStep)
{
    ASSERT(!hasLoadedRenderData);
    switch (stage)
    {
    case 0:
        OUTPUT_PRINT("WorldClient : LoadRenderData Begin");
        if (g_textureSystem != nullptr)
            g_textureSystem->ReleaseAllPoolResources();
        if (hud != nullptr)
            hud->LoadRenderData();
        // The terrain's light and sky first, its materials after the water and props, before its decals.
        AttachTerrain();
        break;
    case 1:
        GetWorld()->PreLoadData(subStep);
        break;
    case 2:
    {
        // The overlay was set up for the map's tiles when the world set up its grids; here it only
        // shows the side's sight at once, without fading in from full fog.
        detectOverlay.UpdateAllNextAlphas();
        detectOverlay.SnapAlphas();
        hasLoadedRenderData = true;
        break;
    }
    default:
        ASSERT(false);
        break;
    }
}

void WorldClient::StopWatchingSignals()
{
    // The client's own view is asked, not mainView: a view that stands in is left to whoever set
    // it.
    if (presentedMainView != nullptr)
        presentedMainView->GetCamera().StopWatchingSignals();
    if (userInterfaceBillboards != nullptr)
        userInterfaceBillboards->StopWatchingSignals();
    cursorAction->StopWatchingSignals();
}

void WorldClient::SetGameRewardInfo(const Qor::GameRewardInfo& info)
{
    gameRewardInfo = info;
    OUTPUT_PRINT("WorldClient::SetGameRewardInfo : %s", GameRewardInfoText(info).GetBuffer());
}

void WorldClient::SetMainView(WorldClientMainView* view)
{
    // One window at a time stands in for the client's own view; null gives the own view back.
    ASSERT_AS(view == nullptr || mainView == nullptr || mainView == presentedMainView.get(), "*lhs == NULL");
    // For a client without presentation the own view is null as well, so users of mainView have to
    // test it.
    mainView = view != nullptr ? view : presentedMainView.get();
}

void WorldClient::SetFrontEnd(WorldClientFrontEnd* newFrontEnd)
{
    // Replacing one front end directly by another is reported, though still done; null is to be
    // set in between. SetHud follows the same rule.
    ASSERT_AS(newFrontEnd == nullptr || frontEnd == nullptr, "*lhs == NULL");
    frontEnd = newFrontEnd;
}

void WorldClient::SetHud(WorldClientHud* newHud)
{
    ASSERT_AS(newHud == nullptr || hud == nullptr, "*lhs == NULL");
    // Only stores the pointer. Setup attaches the HUD it finds to the world, and Teardown detaches
    // it.
    hud = newHud;
}

void WorldClient::CreateTerrainOverlayTexture()
{
    // Made at the first call and kept: LoadMapLooks reloads it for each map, and Teardown gives
    // its texture back by a Reload with null.
    if (terrainOverlayTexture == nullptr)
        terrainOverlayTexture = std::make_unique<TerrainOverlayTexture>(this);
}

void WorldClient::PlayUnitDialog(Entity& unit, UnitDialogType type)
{
    if (unit.IUnit() == nullptr)
        return;
    PlayUnitDialogParams params;
    params.dialogType = type;
    unit.IUnit()->dialog.PlayDialog(params);
}

void WorldClient::PlaySound2d(const SoundId& sound)
{
    if (IsStringEmpty(sound.GetName()))
        return;
    // A second id of the same name does the playing, so the caller's constant one is left as it
    // is.
    SoundId playing(sound.GetName());
    playing.PlaySound2d();
}

// A ping may come without a unit: the HUD is then handed null, and the log line prints -1. The log
// line is written only when there is no HUD to show the ping.
void WorldClient::ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point)
{
    if (hud != nullptr)
    {
        hud->ReceivePing(player, type, unit, point);
        return;
    }
    OUTPUT_PRINT("WorldClient ping { PlayerId:%d , PingType:%s , UnitId:%d , Point:(%.2f, %.2f, %.2f) }",
                 static_cast<int32_t>(player.GetId()), ToString(type),
                 unit != nullptr ? static_cast<int32_t>(unit->GetId()) : -1, static_cast<double>(point.x),
                 static_cast<double>(point.y), static_cast<double>(point.z));
}

void WorldClient::ShowInputFeedback(InputFeedbackId id)
{
    if (inputFeedbackSystem == nullptr)
        return;
    inputFeedbackSystem->BeginFeedback();
    inputFeedbackSystem->AddFeedback(id, nullptr);
    inputFeedbackSystem->EndFeedback(ToString(id));
}

void WorldClient::ShowUseAbilityFeedback(const UseAbilityQuery& query)
{
    if (inputFeedbackSystem != nullptr)
        inputFeedbackSystem->UseAbility(query);
}

// Makes the client's parts let go of a unit while it still exists. A part that keeps pointers to
// units needs its line here, or it would be left with a dangling one. Teardown counts on this too:
// after the world's state is gone it asserts that the selection and the control groups are empty.
void WorldClient::OnUnitReleased(Entity& unit)
{
    // Effects placed on the unit stay where it was.
    if (IWorldEffects* effects = World::EffectsOf(GetWorld()); effects != nullptr)
        effects->ReleaseEntity(unit);
    GetAlerts().RemoveAlertsOfUnit(&unit);
    if (hud != nullptr)
        hud->RemovePingsOfUnit(unit);
    cursorAction->OnEntityRemoved(unit);
    if (selection->SelectedUnit() == &unit)
        selection->Deselect();
    controlGroups->RemoveUnit(&unit);
    potentiallyVisibleUnits.RemoveUnit(&unit);
    if (presentedMainView != nullptr)
        presentedMainView->GetEntities().RemoveUnit(&unit);
    // Its texts still rising go with it; its floating-text component takes it off the list.
    if (WorldClientFloatingText* floatingText = GetFloatingText(); floatingText != nullptr)
        floatingText->RemoveUnitInstances(&unit);
    // Sent last, so that its receivers find a client that has already forgotten the unit. The unit
    // can still be read during the signal.
    if (ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::UnitRemoved);
        signal.entity = &unit;
        SendGameSignal(signal);
    }
}

void WorldClient::OnUnitCreated(Entity& unit)
{
    potentiallyVisibleUnits.ConsiderUnit(&unit, GetActivePlayer().TeamIndex());
}

// A dead unit leaves the control groups at once, although it still exists; the other parts let go
// of it in OnUnitReleased.
void WorldClient::OnUnitDied(Entity& unit)
{
    controlGroups->RemoveUnit(&unit);
}

void WorldClient::TakePlaybackLobby(const PlayerSlots& seats)
{
    Lobby playback;
    playback.SetupWithoutLobby(seats);
    lobby.SetLobby(playback);
}

void WorldClient::OnPlaybackFogOfWarToggled()
{
    GetDetectOverlay().OnPlaybackFogOfWarToggled();
    GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
}

WorldClientGameEventLog* WorldClient::GetGameEventLog()
{
    return hud != nullptr ? hud->GetGameEventLog() : nullptr;
}

Entity* WorldClient::GetSelectedUnit() const
{
    return selection->SelectedUnit();
}

bool WorldClient::IsUnitShown(const Entity& unit) const
{
    return potentiallyVisibleUnits.IsUnitVisibleOnceBuilt(unit);
}

// Reads the map's looks into parts that live as long as the client, and an item the package lacks
// is passed over. This only fills in the data; AttachTerrain binds it to the libraries later, in
// the first render data stage. The decals' grid size is set whether or not the package has decals.
void WorldClient::LoadMapLooks(const WorldPackage& package, const Size& tileCounts)
{
    // The debug overlay follows the map: the texture of the map before is given back.
    if (terrainOverlayTexture != nullptr && GetWorld() != nullptr)
        terrainOverlayTexture->Reload(GetWorld()->GetWorldMetaData().guideTextureName.GetBuffer());
    package.ReadItemIfPresent(TerrainWater::kItemName, kMapLooksItemVersion, terrainWater);
    package.ReadItemIfPresent(TerrainLight::kItemName, kMapLooksItemVersion, terrainLight);
    package.ReadItemIfPresent(TerrainSky::kItemName, kMapLooksItemVersion, terrainSky);
    package.ReadItemIfPresent(TerrainProps::kItemName, kMapLooksItemVersion, GetTerrainProps());
    package.ReadItemIfPresent(TerrainMaterials::kItemName, kMapLooksItemVersion, GetTerrainMaterials());
    if (terrainDecals != nullptr)
    {
        package.ReadItemIfPresent(TerrainDecals::kItemName, kMapLooksItemVersion, *terrainDecals);
        terrainDecals->SetTileVisitGridSize(tileCounts);
    }
    if (TerrainRenderer* renderer = GetTerrainRenderer())
    {
        // Undone by DestroyPatches and ReleaseSplatTexture in DetachTerrain. The patches have to
        // exist before AttachTerrain, which files placements into their quarters.
        renderer->CreatePatches();
        renderer->LoadSplatTexture(TerrainPackageItem(package));
    }
}

// Only steps 1 and 3 have work here, water first and then props, sky, materials and decals; for
// other steps the call does nothing, so it can be made for each of them.
void WorldClient::PreLoadMapLooks(int32_t step)
{
    switch (step)
    {
    case 1:
        terrainWater.PreloadTextures();
        break;
    case 3:
        GetTerrainProps().PreloadMeshResources();
        terrainSky.PreloadMeshResources();
        GetTerrainMaterials().EnsureTexturesLoaded();
        if (terrainDecals != nullptr)
            terrainDecals->PreloadTextures();
        break;
    default:
        break;
    }
}

bool WorldClient::LoadPlaybackSnapshot(WorldRecordPlaybackerSnapshots& snapshots, int32_t tick)
{
    return ReloadFromSnapshot(snapshots, tick);
}

// Replaces the world's state with a snapshot's. The active player is let go before the old state
// is torn down and is kept by index alone, as its entity goes with that state; the index is looked
// up again in the new one. If the load fails, the old state is gone already and no player is
// active.
bool WorldClient::ReloadFromSnapshot(WorldRecordPlaybackerSnapshots& snapshots, int32_t tick)
{
    World& clientWorld = *GetWorld();
    // The alerts and effects of the ticks left behind name units and places of the state that goes.
    alerts.Reset();
    if (worldEffects != nullptr)
        worldEffects->Clear();
    if (effectSystem != nullptr)
        effectSystem->GetParticleEffectSystem().RemoveAllEffects();
    const int32_t playerIndex = activePlayer.PlayerIndex();
    activePlayer.SetActivePlayer(-1, false);
    clientWorld.TeardownState();
    const bool isLoaded = snapshots.LoadSnapshot(clientWorld, tick);
    if (isLoaded)
        activePlayer.SetActivePlayer(playerIndex, false);
    return isLoaded;
}

// Works only in the post game and needs the seats and the own account id, so Teardown calls it
// before the lobby and setupParams are cleared. Empty or computer seats and the player's own are
// passed over.
void WorldClient::SuggestPartyMembers() const
{
    if (!isInPostGame || g_qorParty == nullptr)
        return;
    const PlayerSlots& seats = lobby.GetLobby().playerSlots;
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        const PlayerSlot& slot = seats.Slot(i);
        const int64_t accountId = slot._coreState._humanDetails.accountId;
        if (slot.IsOccupiedWithHuman() && accountId != setupParams.player.accountId)
            g_qorParty->AddPartyMemberSuggestion(accountId, QorParty::SuggestionReason::RecentlyPlayedWith);
    }
}

// Ends the match from the outside in: first what uses the world's state, then the state and the
// map, then the parts that the units' release has emptied, then terrain and textures, and last the
// client's own values. Moving a step across the state's teardown can leave pointers to released
// units or trip the AssertEmpty calls. A client that is not set up returns at once, so a repeated
// call does nothing.
void WorldClient::Teardown(const char* context)
{
    if (!isSetup)
        return;
    // Setup makes the world before it raises isSetup, so the pointer is not null here.
    World& clientWorld = *world;
    OUTPUT_PRINT("WorldClient Teardown. context=%s , tick=%d , isconnected=%s , teardownServer=%s", context,
                 clientWorld.GetTick(), network.IsConnected() ? "true" : "false", "true");
    // A matched game reports unasked, while the client still knows the match.
    gamePerformance->Reset();
    // The second argument is true when the match has no result yet, so it was left rather than
    // finished.
    if (g_qorRejoinGame != nullptr)
        g_qorRejoinGame->OnWorldClientTeardown(setupParams, !clientWorld.GetGameOver().IsGameOver());
    network.Disconnect();
    // The effects go before the units and places their hooks belong to.
    if (worldEffects != nullptr)
        worldEffects->Clear();
    if (effectSystem != nullptr)
        effectSystem->GetParticleEffectSystem().RemoveAllEffects();
    // Whatever the cursor was doing in the match ends with it.
    cursorAction->CancelToDefaultState();
    if (presentedMainView != nullptr && g_worldConst != nullptr)
        g_worldConst->userInterface.ReleaseCooldownOverlayTextures();
    // Let go before the state's teardown releases the player's entity, as in ReloadFromSnapshot.
    activePlayer.SetActivePlayer(-1, false);
    // The recorder's summary belongs to this match alone.
    if (chatCombatLogListener != nullptr)
        clientWorld.CombatLog().RemoveCallback(chatCombatLogListener);
    if (combatLogRecorder != nullptr)
    {
        clientWorld.CombatLog().RemoveCallback(combatLogRecorder);
        combatLogRecorder->Clear();
    }
    if (clientWorld.GetRecorder().IsRecording())
        clientWorld.GetRecorder().StopRecording();
    // A loading cut off halfway leaves a state that is not yet valid: it goes as well.
    if (clientWorld.IsStateValid() || clientWorld.IsWorldLoaded())
        clientWorld.TeardownState();
    // The state goes before the map. A world that holds a state without a loaded map needs the
    // first step alone.
    if (clientWorld.IsWorldLoaded())
        clientWorld.Teardown();
    clientWorld.CloseEventLog();
    // The units' release emptied them.
    selection->AssertEmpty();
    potentiallyVisibleUnits.Clear();
    controlGroups->AssertEmpty();
    itemHints->Clear();
    voiceChat->Reset();
    SuggestPartyMembers();
    // Has to come before the reset, which empties the lobby.
    lobby.SendAccountFeedbacks();
    lobby.Reset();
    pingLimiter.Teardown();
    alerts.Reset();
    if (inputFeedbackSystem != nullptr)
        inputFeedbackSystem->Reset();
    if (mainView != nullptr)
        mainView->Reset();
    loading.Reset();
    richPresence->Reset();
    if (hud != nullptr)
    {
        hud->DetachFromWorld();
        hud->ClearEventLog();
        hud->OnWorldClientTeardown();
    }
    if (terrainOverlayTexture != nullptr)
        terrainOverlayTexture->Reload(nullptr);
    // The terrain's light and sky first, its materials after the props, before its decals.
    DetachTerrain();
    // The props and the sub-patches gave their nodes back.
    terrainProps.TeardownNodeFactory();
    detectOverlay.Teardown();
    if (userInterfaceBillboards != nullptr)
        userInterfaceBillboards->ReleaseTextures();
    if (g_textureSystem != nullptr)
        g_textureSystem->ReleaseAllPoolResources();
    recordPlaybacker.Reset();

    // Taken from setupParams before they are cleared. The hook is called when isSetup is already
    // false, so GetSetupParams would report and give it the defaults.
    WorldClientSetupHook* hook = setupParams.Hook;
    isSetup = false;
    hasLoadedRenderData = false;
    if (hook != nullptr)
        hook->OnTornDown();
    setupParams = WorldClientSetupParams();
    gameRewardInfo = Qor::GameRewardInfo();
    isGameStarted = false;
    isInPostGame = false;
    // -1 makes RunDueTicks wait for the next match's first batch and lets ReceiveCommands accept
    // one that ends at tick 0. The old value would turn away every batch up to it.
    lastCompleteTick = -1;
    hasSavedChecksumMismatch = false;
    isChatConstrained = false;
    allowedChatCount = 0;
    queuedCommands.Clear();
    pause.Reset();
    // Sent once the match's parameters, flags and queued commands are cleared, so a receiver meets
    // the client as one without a match.
    SendSignal(GameSignalType::WorldClientTornDown);
    // The host of a match this program ran ends with its client; a host not set up ignores it.
    if (localServer != nullptr)
        localServer->Teardown();
    eventCapture.Close();
    // worldEffects outlives the match and holds a pointer to the effect system, which is destroyed
    // next.
    if (worldEffects != nullptr)
        worldEffects->SetEffectSystem(nullptr);
    if (effectSystem != nullptr)
    {
        effectSystem->Teardown();
        effectSystem.reset();
    }
    OUTPUT_PRINT("WorldClient Teardown complete");
}

// The packet's own type decides what happens: its ReceiveOnClient is handed the client to work on.
void WorldClient::HandlePacket(Packet& packet)
{
    packet.ReceiveOnClient(*this);
}

// Lets a host's packet begin a load only while none has begun and the game has not started; a late
// or repeated packet would otherwise load over a running match. A refusal is logged with the
// packet's name, and nothing changes either way.
bool WorldClient::CanStartLoadingFromHost(const char* packetName) const
{
    if (loading.GetLoadingState() == WorldClientLoading::LoadingState::Invalid && !isGameStarted)
        return true;
    OUTPUT_PRINT("WorldClient refused %s: the world is loading or loaded already { LoadingState:%d }", packetName,
                 static_cast<int32_t>(loading.GetLoadingState()));
    return false;
}

namespace
{
// Off without the game's settings, as they are by default.
bool IsTeamChatEnabled()
{
    return g_gameSettings != nullptr && g_gameSettings->isTeamChatEnabled.GetValue();
}

bool IsCrossTeamChatEnabled()
{
    return g_gameSettings != nullptr && g_gameSettings->isCrossTeamChatEnabled.GetValue();
}
} // namespace

// Answers with the first reason that stops the text: it is empty, there is no match, the allowance
// is used up, or chat to all is switched off. Sent means handed to the network. The text is not
// shown here; ReceiveChat is what passes chat on for display.
WorldClientChatSendResult WorldClient::SendChat(SendChatDestination destination, const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return WorldClientChatSendResult::Empty;
    if (!IsSetup())
        return WorldClientChatSendResult::NotSetup;
    if (isChatConstrained)
    {
        // With an allowance of 2, two calls get past this point and the third is blocked.
        if (allowedChatCount <= 0)
            return WorldClientChatSendResult::BlockedByChatLimiter;
        --allowedChatCount;
    }
    if (destination == SendChatDestination::All && !IsCrossTeamChatEnabled())
        return WorldClientChatSendResult::BlockedByCrossTeamChatDisabled;
    SendChatPacket packet;
    packet.senderAccountId = GetSetupParams().player.accountId;
    packet.destination = destination;
    packet.message.Append(text);
    network.SendPacket(packet, true);
    return WorldClientChatSendResult::Sent;
}

// Tells whom ReceiveChat still shows while team chat is switched off: the player, friends and
// party members. The own account is compared first, so it passes even without Steam or a party.
// The friends list takes the id as an unsigned number, hence the cast.
bool WorldClient::IsTrustedChatSender(int64_t accountId) const
{
    if (accountId == GetSetupParams().player.accountId)
        return true;
    if (g_steam != nullptr && g_steam->GetFriendsManager().ContainsFriend(static_cast<uint64_t>(accountId)))
        return true;
    return g_qorParty != nullptr && g_qorParty->IsPartyMember(accountId);
}

// Passes on a chat line after a row of filters. The ignore list comes first and so also holds for
// friends and party members. The sender then has to have a human seat in the lobby, because the
// seat gives the player index and the side that the destination rules go by.
void WorldClient::ReceiveChat(int64_t senderAccountId, SendChatDestination destination, const char* text)
{
    if (!IsGameStarted() || isInPostGame)
        return;
    const long long sender = static_cast<long long>(senderAccountId);
    if (ignoreList != nullptr && ignoreList->IsIgnored(senderAccountId))
    {
        OUTPUT_PRINT("Ignoring Chat from AccountId:%lld", sender);
        return;
    }
    const int32_t playerIndex = lobby.GetLobby().playerSlots.FindHumanSlotIndex(senderAccountId);
    if (playerIndex == -1)
    {
        OUTPUT_PRINT("Chat Warning : PlayerIndex for AccountId:%lld not found", sender);
        return;
    }
    const int32_t senderTeamIndex = lobby.GetLobby().playerSlots.Slot(playerIndex).GetTeamIndex();
    // With both chat settings off, a teammate's line to all is still shown, a teammate's line to
    // the team only if IsTrustedChatSender accepts the account, and the other side's lines not at
    // all.
    const bool isFromActiveTeam = UnitOwnership::IsActiveTeam(this, senderTeamIndex);
    switch (destination)
    {
    case SendChatDestination::Team:
        if (!isFromActiveTeam)
            return;
        if (!IsTeamChatEnabled() && !IsTrustedChatSender(senderAccountId))
        {
            OUTPUT_PRINT("Ignoring Chat from AccountId:%lld (Team Chat Disabled)", sender);
            return;
        }
        break;
    case SendChatDestination::All:
        if (!IsCrossTeamChatEnabled() && !isFromActiveTeam)
        {
            OUTPUT_PRINT("Ignoring Chat from AccountId:%lld (Cross Team Chat Disabled)", sender);
            return;
        }
        break;
    default:
        // The host relays what a client wrote; a destination of no kind is a peer's fault.
        OUTPUT_PRINT("Chat Warning : dropped chat without a destination { AccountId:%lld , Destination:%d }", sender,
                     static_cast<int32_t>(destination));
        return;
    }
    GetMatchChat().ShowPlayerChat(playerIndex, destination, text);
}
