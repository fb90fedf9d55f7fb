#include "SystemOrder.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Data/DataSystem.h"
#include "Core/Data/FileWatcher.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/Memory.h"
#include "Core/Debug/Profiler.h"
#include "Core/Effect/EffectCounters.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSettings.h"
#include "Core/Effect/Particle/ParticleEffectState.h"
#include "Core/Effect/Particle/ParticleEmitterState.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Input/InputSystem.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Math/RandomStream.h"
#include "Core/Network/IpAddress.h"
#include "Core/Network/OnlinePlatform.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshBlender.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/Outlines/Outlines.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim2DLine.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Render/Terrain/TerrainSystem.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "Core/Render/Texture/TextureRegistry.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringSystem.h"
#include "Core/Time/FrameClock.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Core.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SafePtr.h"
#include "Core/Utility/SettingSystem.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefSystem.h"
#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Curl/CurlStreamingService.h"
#include "CorePlatform/Dialog/SelectStringDialog.h"
#include "CorePlatform/OpenGl/GlDecalMeshSystem.h"
#include "CorePlatform/OpenGl/GlMeshResourceSystem.h"
#include "CorePlatform/OpenGl/GlOutlines.h"
#include "CorePlatform/OpenGl/GlPostProcess.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlPrim2DLine.h"
#include "CorePlatform/OpenGl/GlPrim2DTri.h"
#include "CorePlatform/OpenGl/GlPrim3DLine.h"
#include "CorePlatform/OpenGl/GlPrim3DMesh.h"
#include "CorePlatform/OpenGl/GlPrim3DTri.h"
#include "CorePlatform/OpenGl/GlRenderDevice.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "CorePlatform/OpenGl/GlShaderSystemBatchShader.h"
#include "CorePlatform/OpenGl/GlShadows.h"
#include "CorePlatform/OpenGl/GlTerrainSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "CorePlatform/Posix/ErrorDialog.h"
#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "CorePlatform/Posix/LinuxMemory.h"
#include "CorePlatform/Posix/LocalOnlinePlatform.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "CorePlatform/Posix/PosixNetworkAddress.h"
#include "CorePlatform/Posix/PosixProfilerLibraryLoader.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"
#include "CorePlatform/Posix/PosixTimeSystem.h"
#include "CorePlatform/Sdl/SdlClipboard.h"
#include "CorePlatform/Sdl/SdlCursor.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "CorePlatform/Sdl/SdlSpecialKeys.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameAnalyze.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSlots.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Buff/TextureSystemBuffTextureSource.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Player/AssistingUnitData.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/Input/GameInputs.h"
#include "Game/Music/MusicSystem.h"
#include "Game/Network/PacketPool.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Render/MainViewFloatingText.h"
#include "Game/Render/SplashScreen.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Twitch/Twitch.h"
#include "Game/UserInterface/CursorIcons.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Game/World/Action/WorldActionTargetList.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldServer/WorldServer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>

ErrorDialog* g_errorDialog = nullptr;
ProfilerLibraryLoader* g_profilerLibraryLoader = nullptr;

namespace
{
constexpr int32_t kPoolRegistryCapacity = 100;

// The buff override textures come from the texture system in the drawing process.
TextureSystemBuffTextureSource g_textureSystemBuffTextureSource;

// What the 2D batches draw with: the shader system's effects.
GlShaderSystemBatchShader* g_prim2DBatchShader = nullptr;

// The error dialog is not meant to be deleted through a pointer (its destructor is not
// virtual), so it lives in storage of its own between its creation and destruction steps.
std::optional<ErrorDialog> g_errorDialogStorage;

ErrorDialog* CreateErrorDialog()
{
    g_errorDialogStorage.emplace();
    return &*g_errorDialogStorage;
}

void DestroyErrorDialog()
{
    g_errorDialogStorage.reset();
    g_errorDialog = nullptr;
}

// Deletes the system through its virtual destructor and empties its pointer, in this order:
// a system may still report while it is destroyed.
template <typename T>
void DestroySystem(T*& system)
{
    delete system;
    system = nullptr;
}

DynamicVector<Pool*>* CreatePoolRegistry()
{
    auto* registry = new DynamicVector<Pool*>();
    registry->SetMaxCount(kPoolRegistryCapacity, false);
    return registry;
}

Output* CreateOutput()
{
    auto* output = new Output();
    // Log lines are stamped with the time since the program started.
    output->SetClock(&GetMillisecondTime, RealTime::GetStartMilliseconds());
    return output;
}

// The absolute value of the clock, kept inside the generator's range: a seed that is a
// multiple of its modulus would leave it stuck at zero.
int32_t MakeRandomSeed(uint32_t milliseconds)
{
    constexpr int64_t kModulus = 2147483647;
    const int64_t value = std::llabs(static_cast<int64_t>(static_cast<int32_t>(milliseconds))) % kModulus;
    return value == 0 ? 1 : static_cast<int32_t>(value);
}

// The game object hears of counter alerts, raw input and changed settings, and the core drives it.
void WireGameListeners()
{
    if (!ASSERT(g_game != NULL))
        return;
    if (ASSERT(g_counters != NULL))
        g_counters->SetCounterAlertTriggeredCallback(g_game);
    if (ASSERT(g_inputSystem != NULL))
        g_inputSystem->AddListener(g_game);
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->SetSettingChangedCallback(g_game);
    if (ASSERT(g_core != NULL))
        g_core->SetGame(g_game);
}

void UnwireGameListeners()
{
    if (g_game == nullptr)
        return;
    if (g_core != nullptr)
        g_core->SetGame(nullptr);
    if (g_counters != nullptr)
        g_counters->ClearCounterAlertTriggeredCallback(g_game);
    if (g_inputSystem != nullptr)
        g_inputSystem->RemoveListener(g_game);
    if (g_settingSystem != nullptr)
        g_settingSystem->ClearSettingChangedCallback(g_game);
}
}

void CreateCoreSystems()
{
    SafeAssign(&g_errorDialog, CreateErrorDialog());
    SafeAssign(&g_selectStringDialog, new SelectStringDialog());
    // The core object with its frame clock at zero.
    SafeAssign(&g_core, new Core());
    SafeAssign(&g_frameClock, new FrameClock());
    SafeAssign(&g_determinilisticFloatingPointControl, new DeterminilisticFloatingPointControl());
    SafeAssign(&g_pools, CreatePoolRegistry());
    SafeAssign(&g_output, CreateOutput());
    SafeAssign(&g_profiler, new Profiler());
    SafeAssign(&g_dataSystem, new DataSystem());
    SafeAssign(&g_fileWatcher, new FileWatcher());
    SafeAssign(&g_randomStream, new RandomStream());
    SafeAssign(&g_painter, new Painter());
    SafeAssign(&g_settingSystem, new SettingSystem());
    SafeAssign(&g_rootWindow, new RootWindow());
    SafeAssign(&g_meshSystem, new MeshSystem());
    SafeAssign(&g_meshAnimationSystem, new MeshAnimationSystem());
    SafeAssign(&g_textureRegistry, new TextureRegistry());
    SafeAssign(&g_textureAnimationSystem, new TextureAnimationSystem());
    SafeAssign(&g_particleEmitterStateListNodeFactory, new ListNodeFactory("particleEmitterStateListNodeFactory"));
    SafeAssign(&g_particleStateListNodeFactory, new ListNodeFactory("particleStateListNodeFactory"));
    SafeAssign(&g_particleModifierStateListNodeFactory, new ListNodeFactory("particleModifierStateListNodeFactory"));
    SafeAssign(&g_effectSettings, new EffectSettings());
    SafeAssign(&g_effectDefSystem, new EffectDefSystem());
    SafeAssign(&g_effectCounters, new EffectCounters());
    SafeAssign(&g_stringSystem, new StringSystem());
    SafeAssign(&g_brushSystem, new BrushSystem());
    SafeAssign(&g_brushAnimationSystem, new BrushAnimationSystem());
    // The six terrain libraries, empty until their set-up
    SafeAssign(&g_terrainDecalLibrary, new TerrainLibrary<TerrainDecalDef>());
    SafeAssign(&g_terrainLightLibrary, new TerrainLibrary<TerrainLightDef>());
    SafeAssign(&g_terrainWaterLibrary, new TerrainLibrary<TerrainWaterDef>());
    SafeAssign(&g_terrainSkyLibrary, new TerrainLibrary<TerrainSkyDef>());
    SafeAssign(&g_terrainPropLibrary, new TerrainLibrary<TerrainPropDef>());
    SafeAssign(&g_terrainMaterialLibrary, new TerrainLibrary<TerrainMaterialDef>());
    SafeAssign(&g_meshBlender, new MeshBlender());
    SafeAssign(&g_counters, new Counters());
    SafeAssign(&g_userFilePathInfo, new UserFilePathInfo());
}

void CreatePlatformSystems(SdlMainWindow* mainWindow)
{
    SafeAssign(&g_specialKeys, new SdlSpecialKeys(mainWindow != nullptr ? mainWindow->GetWindow() : nullptr));
    SafeAssign(&g_memory, new LinuxMemory());
    SafeAssign(&g_platformClipboard, new SdlClipboard());
    SafeAssign(&g_fileSystem, new PosixFileSystem());
    // Zip archives: opened one by one through LibZip, no system object.
    SafeAssign(&g_timeSystem, new PosixTimeSystem());
    SafeAssign(&g_threadSystem, new PosixThreadSystem());
    SafeAssign(&g_inputSystem, new SdlInputSystem(mainWindow));
    SafeAssign(&g_coreApp, new LinuxCoreApp(mainWindow));
    IpAddress::SetNameResolver(&PosixNetworkAddress::ResolveHostName);
    IpAddress::SetLocalAddressQuery(&PosixNetworkAddress::GetLocalHostAddress);
    // The profiler library is loaded by name, as the platform's loader finds it.
    SafeAssign(&g_profilerLibraryLoader, new PosixProfilerLibraryLoader());
    if (ASSERT(g_profiler != NULL))
        g_profiler->SetLibraryLoader(g_profilerLibraryLoader);
    // The online platform with the user's cloud files, started by the Steam wrapper.
    SafeAssign(&g_onlinePlatform, new LocalOnlinePlatform());
}

void CreateRenderSystems(RenderCallbacks* renderCallbacks)
{
    auto* renderDevice = new GlRenderDevice(renderCallbacks);
    SafeAssign(&g_renderDevice, renderDevice);
    auto* shaderSystem = new GlShaderSystem(*renderDevice);
    SafeAssign(&g_shaderSystem, static_cast<ShaderSystem*>(shaderSystem));
    // The batches draw with the shader system's effects once CreateAllShaders has made them.
    SafeAssign(&g_prim2DBatchShader, new GlShaderSystemBatchShader(*shaderSystem));
    SafeAssign(&g_prim2D, static_cast<Prim2D*>(new GlPrim2D(renderDevice->GetGl(), g_prim2DBatchShader)));
    SafeAssign(&g_prim2DTri, static_cast<Prim2DTri*>(new GlPrim2DTri(renderDevice->GetGl(), g_prim2DBatchShader)));
    SafeAssign(&g_prim2DLine, static_cast<Prim2DLine*>(new GlPrim2DLine(renderDevice->GetGl(), g_prim2DBatchShader)));
    SafeAssign(&g_prim3DLine, static_cast<Prim3DLine*>(new GlPrim3DLine(renderDevice->GetGl())));
    SafeAssign(&g_prim3DTri, static_cast<Prim3DTri*>(new GlPrim3DTri(renderDevice->GetGl())));
    SafeAssign(&g_prim3DMesh, static_cast<Prim3DMesh*>(new GlPrim3DMesh(renderDevice->GetGl())));
    SafeAssign(&g_textureSystem, static_cast<TextureSystem*>(new GlTextureSystem(renderDevice->GetGl())));
    SafeAssign(&g_meshResourceSystem,
               static_cast<MeshResourceSystem*>(new GlMeshResourceSystem(renderDevice->GetGl())));
    SafeAssign(&g_terrainSystem, static_cast<TerrainSystem*>(new GlTerrainSystem(renderDevice->GetGl())));
    SafeAssign(&g_decalMeshSystem, static_cast<DecalMeshSystem*>(new GlDecalMeshSystem(renderDevice->GetGl())));
    SafeAssign(&g_cursor, static_cast<Cursor*>(new SdlCursor(renderDevice->GetGl())));
    SafeAssign(&g_shadows, static_cast<Shadows*>(new GlShadows(renderDevice->GetGl())));
    SafeAssign(&g_postProcess, static_cast<PostProcess*>(new GlPostProcess(renderDevice->GetGl())));
    SafeAssign(&g_outlines, static_cast<Outlines*>(new GlOutlines(renderDevice->GetGl())));
    SafeAssign(&g_fontSystem, new FontSystem());
    SetBuffTextureSource(&g_textureSystemBuffTextureSource);
}

void CreateGameSystems()
{
    SafeAssign(&g_entityListNodeFactory, CreateEntityListNodeFactory());
    // The match packets' pool is a game-layer pool, made with the game systems.
    SafeAssign(&g_packetPool, CreatePacketPool());
    SafeAssign(&g_queuedCommandPool, CreateQueuedCommandPool());
    SafeAssign(&g_queuedCommandListNodeFactory, CreateQueuedCommandListNodeFactory());
    SafeAssign(&g_worldConst, new WorldConst());
    SafeAssign(&g_worldPackageSystem, new WorldPackageSystem());
    SafeAssign(&g_windowDefSystem, new WindowDefSystem());
    SafeAssign(&g_commandDefSystem, CreateCommandDefSystem());
    // Navigation pools
    SafeAssign(&g_navTriangleListNodeFactory, CreateNavTriangleListNodeFactory());
    SafeAssign(&g_navVertexListNodeFactory, CreateNavVertexListNodeFactory());
    SafeAssign(&g_navMeshFunnelPathListNodeFactory, CreateNavMeshFunnelPathListNodeFactory());
    SafeAssign(&g_entityIdListNodeFactory, CreateEntityIdListNodeFactory());
    SafeAssign(&g_entityDefSystem, new EntityDefSystem());
    SafeAssign(&g_entityPool, new EntityPool());
    SafeAssign(&g_pendingDamageListNodeFactory, CreatePendingDamageListNodeFactory());
    SafeAssign(&g_deadUnitListNodeFactory, CreateDeadUnitListNodeFactory());
    SafeAssign(&g_assistingUnitDataListNodeFactory, CreateAssistingUnitDataListNodeFactory());
    SafeAssign(&g_playerChangeLogEntryListNodeFactory, CreatePlayerChangeLogEntryListNodeFactory());
    SafeAssign(&g_worldActionTargetListNodeFactory, CreateWorldActionTargetListNodeFactory());
    SafeAssign(&g_mainViewFloatingTextInstanceListNodeFactory, CreateMainViewFloatingTextInstanceListNodeFactory());
    SafeAssign(&g_propSurfaceTrianglePool, CreatePropSurfaceTrianglePool());
    SafeAssign(&g_gameSettings, new GameSettings());
    SafeAssign(&g_soundSettings, new SoundSettings());
    SafeAssign(&g_gameSlots, new GameSlots());
    SafeAssign(&g_gameAnalyze, new GameAnalyze());
    SafeAssign(&g_cursorIcons, new CursorIcons());
    SafeAssign(&g_screenLibrary, new ScreenLibrary());
    SafeAssign(&g_qorClient, new QorClient());
    SafeAssign(&g_qorRestClient, new QorRestClient(std::make_unique<CurlRestTransfer>()));
    SafeAssign(&g_qorSlots, new QorSlots());
    // The streaming-service wrapper over the platform's stand-in for the service.
    SafeAssign(&g_twitch, new Twitch(std::make_unique<CurlStreamingService>(std::make_unique<CurlRestTransfer>())));
    SafeAssign(&g_debug, new Debug());
    SafeAssign(&g_game, new Game());
    SafeAssign(&g_musicSystem, new MusicSystem());
    SafeAssign(&g_splashScreen, new SplashScreen());
    WireGameListeners();
}

void RegisterSettings()
{
    if (ASSERT(g_errorDialog != NULL))
        g_errorDialog->RegisterSettings();
    if (ASSERT(g_selectStringDialog != NULL))
        g_selectStringDialog->RegisterSettings();
    // The input system keeps no settings of its own.
    if (ASSERT(g_specialKeys != NULL))
        g_specialKeys->RegisterSettings();
    // The online platform's user
    if (ASSERT(g_onlinePlatform != NULL))
        g_onlinePlatform->RegisterSettings();
    if (ASSERT(g_renderDevice != NULL))
        g_renderDevice->GetSettings().RegisterSettings();
    if (ASSERT(g_shaderSystem != NULL))
        g_shaderSystem->RegisterSettings();
    if (ASSERT(g_textureSystem != NULL))
        g_textureSystem->RegisterSettings();
    // The device side makes the mesh resource system; a program without it keeps no mesh settings.
    if (g_meshResourceSystem != nullptr)
        g_meshResourceSystem->RegisterSettings();
    if (ASSERT(g_shadows != NULL))
        g_shadows->LoadSettings();
    if (ASSERT(g_postProcess != NULL))
        g_postProcess->LoadSettings();
    if (ASSERT(g_outlines != NULL))
        g_outlines->LoadSettings();
    if (ASSERT(g_rootWindow != NULL))
        g_rootWindow->RegisterSettings();
    if (ASSERT(g_debug != NULL))
    {
        g_debug->RegisterEarlySettings();
        g_debug->RegisterRunCheckSettings();
    }
    if (ASSERT(g_gameSettings != NULL))
        g_gameSettings->RegisterSettingGroups();
    if (ASSERT(g_effectSettings != NULL))
        g_effectSettings->RegisterSettings();
    if (ASSERT(g_decalMeshSystem != NULL))
        g_decalMeshSystem->LoadSettings();
    if (ASSERT(g_counters != NULL))
        g_counters->RegisterSettings();
    if (ASSERT(g_profiler != NULL))
        g_profiler->RegisterSettings();
    if (ASSERT(g_gameAnalyze != NULL))
        g_gameAnalyze->RegisterSettings();
    if (ASSERT(g_soundSettings != NULL))
        g_soundSettings->RegisterSettings();
    if (ASSERT(g_game != NULL))
        g_game->GetStressTest().RegisterSettings();
}

void RegisterCounters()
{
    if (ASSERT(g_renderDevice != NULL))
        g_renderDevice->RegisterCounters();
    if (ASSERT(g_shaderSystem != NULL))
        g_shaderSystem->RegisterCounters();
    if (ASSERT(g_decalMeshSystem != NULL))
        g_decalMeshSystem->RegisterCounters();
    if (ASSERT(g_memory != NULL))
        g_memory->RegisterCounters();
    if (ASSERT(g_effectCounters != NULL))
        g_effectCounters->RegisterCounters();
    if (ASSERT(g_game != NULL))
        g_game->RegisterCounters();
    if (ASSERT(g_qorClient != NULL))
        g_qorClient->RegisterCounters();
}

namespace
{
// One step of the set-up with what undoes it. SetupCoreAndGame runs the steps' set-ups in the
// table's order and TeardownCoreAndGame their teardowns backwards, so what is set up later is torn
// down earlier. A step with nothing to undo has no teardown; a teardown of something set up before
// this table runs has no set-up. Where the teardown of a system does not stand opposite its set-up,
// its two halves are separate rows, each marked unmirrored, and the teardown's row stands where the
// backward walk must reach it. A new system's step goes where its set-up must run, with its
// teardown in the same row when that mirrors, else in an unmirrored row of its own.
struct SystemStep
{
    // The global the step works on, as the report of its absence names it.
    const char* system;
    bool (*exists)();
    // A system of the drawing layer, which a program without a render device may lack.
    bool drawing;
    void (*setup)();
    void (*teardown)();
    bool unmirrored;
    // The line the set-up logs before it runs, where the system's set-up is told in the log.
    const char* setupLine;
};

// The drawing layer: the systems CreateRenderSystems makes. A program without a render device (a
// test of the order) may lack any of them, and their steps are then skipped without a report.
const void* const kDrawingSystems[] = {
    &g_renderDevice, &g_shaderSystem, &g_prim2D,        &g_prim2DTri,          &g_prim2DLine,    &g_prim3DLine,
    &g_prim3DTri,    &g_prim3DMesh,   &g_textureSystem, &g_meshResourceSystem, &g_terrainSystem, &g_decalMeshSystem,
    &g_cursor,       &g_shadows,      &g_postProcess,   &g_outlines,           &g_fontSystem};

template <auto& system>
bool IsDrawingSystem()
{
    for (const void* drawing : kDrawingSystems)
        if (drawing == &system)
            return true;
    return false;
}

template <auto&... systems>
bool Exist()
{
    return ((systems != nullptr) && ...);
}

template <auto&... systems>
SystemStep Step(const char* system, void (*setup)(), void (*teardown)(), const char* setupLine = nullptr)
{
    return {system, &Exist<systems...>, (IsDrawingSystem<systems>() || ...), setup, teardown, false, setupLine};
}

// A step with nothing to undo.
template <auto&... systems>
SystemStep SetupStep(const char* system, void (*setup)(), const char* setupLine = nullptr)
{
    return Step<systems...>(system, setup, nullptr, setupLine);
}

// The teardown of what was set up before this table runs, or of an unmirrored set-up.
template <auto&... systems>
SystemStep TeardownStep(const char* system, void (*teardown)())
{
    return Step<systems...>(system, nullptr, teardown);
}

// Half of a system's steps whose other half stands elsewhere in the table, out of mirror.
SystemStep Unmirrored(SystemStep step)
{
    step.unmirrored = true;
    return step;
}

void LockFloatingPoint()
{
    g_determinilisticFloatingPointControl->Lock();
}

void UnlockFloatingPoint()
{
    g_determinilisticFloatingPointControl->Unlock();
}

void TeardownParticleStateFactory(ListNodeFactory* factory)
{
    // A teardown without a set-up before it (a test of the order) finds the factory never set up.
    if (factory->IsSetup())
        factory->Teardown();
}

// The six terrain libraries in their order: decals, lights, water, sky, props, materials.
template <typename Action>
void ForEachTerrainLibrary(Action action)
{
    action(*g_terrainDecalLibrary);
    action(*g_terrainLightLibrary);
    action(*g_terrainWaterLibrary);
    action(*g_terrainSkyLibrary);
    action(*g_terrainPropLibrary);
    action(*g_terrainMaterialLibrary);
}

// The floating-point control word is locked for determinism from the first batch to the forced
// frame, and again from after that frame to the end of the set-up.
const SystemStep kSystemSteps[] = {
    // Last of the teardown: the game's own slots (its inputs', its client view's) leave the game
    // slots, which are destroyed before the game object is.
    TeardownStep<g_game>("g_game", [] { g_game->RemoveGameSlots(); }),
    SetupStep<g_gameAnalyze>("g_gameAnalyze", [] { g_gameAnalyze->MarkSetupStart(); }),
    SetupStep<g_determinilisticFloatingPointControl>("g_determinilisticFloatingPointControl", &LockFloatingPoint),
    Unmirrored(SetupStep<g_prim2D>(
        "g_prim2D", [] { g_prim2D->Setup(); }, "Setup:Prim2D")),
    Unmirrored(SetupStep<g_shaderSystem>("g_shaderSystem", [] { g_shaderSystem->Setup(); })),
    // Its teardown comes last of the drawing systems' and reports every texture still referenced.
    Step<g_textureSystem>(
        "g_textureSystem", [] { g_textureSystem->Setup(); }, [] { g_textureSystem->DestroyAllTextures(); },
        "Setup:TextureSystem"),
    Unmirrored(SetupStep<g_splashScreen>("g_splashScreen", [] { g_splashScreen->Setup(); })),
    // The forced first frame: the splash screen, as the game is not set up yet.
    SetupStep<g_determinilisticFloatingPointControl>("g_determinilisticFloatingPointControl", &UnlockFloatingPoint),
    SetupStep<g_renderDevice>("g_renderDevice", [] { g_renderDevice->Render(true); }),
    SetupStep<g_determinilisticFloatingPointControl>("g_determinilisticFloatingPointControl", &LockFloatingPoint),
    SetupStep<g_shaderSystem>("g_shaderSystem", [] { g_shaderSystem->CreateAllShaders(); }),
    SetupStep<g_threadSystem>("g_threadSystem",
                              [] { g_threadSystem->SetMainThreadId(g_threadSystem->CurrentThreadId()); }),
    SetupStep<g_randomStream>("g_randomStream", [] { g_randomStream->SetSeed(MakeRandomSeed(GetMillisecondTime())); }),
    Unmirrored(SetupStep<g_fontSystem>("g_fontSystem", [] { g_fontSystem->Setup(); })),
    // The streaming-service wrapper, right after the fonts; torn down first of all (the table's end).
    Unmirrored(SetupStep<g_twitch>("g_twitch",
                                   [] {
                                       g_twitch->Setup(g_gameSettings->ServiceUrl.GetValue().GetBuffer(),
                                                       g_gameSettings->ClientId.GetValue().GetBuffer(),
                                                       g_gameSettings->ClientSecret.GetValue().GetBuffer());
                                   })),
    Unmirrored(SetupStep<g_cursor>(
        "g_cursor", [] { g_cursor->Setup(); }, "Setup:Cursor")),
    // The teardown's last stretch, read upwards: the primitive batches from Prim2D on and the shader
    // system, the profiler, the texture animations (they give their textures back before the texture
    // system destroys them all), shadows, post-processing and outlines.
    Unmirrored(TeardownStep<g_outlines>("g_outlines", [] { g_outlines->Teardown(); })),
    Unmirrored(TeardownStep<g_postProcess>("g_postProcess", [] { g_postProcess->Teardown(); })),
    Unmirrored(TeardownStep<g_shadows>("g_shadows", [] { g_shadows->Teardown(); })),
    TeardownStep<g_textureAnimationSystem>("g_textureAnimationSystem", [] { g_textureAnimationSystem->Teardown(); }),
    TeardownStep<g_profiler>("g_profiler", [] { g_profiler->Teardown(); }),
    Unmirrored(TeardownStep<g_shaderSystem>("g_shaderSystem", [] { g_shaderSystem->Teardown(); })),
    Unmirrored(TeardownStep<g_prim3DMesh>("g_prim3DMesh", [] { g_prim3DMesh->Teardown(); })),
    Unmirrored(TeardownStep<g_prim3DTri>("g_prim3DTri", [] { g_prim3DTri->Teardown(); })),
    Unmirrored(TeardownStep<g_prim3DLine>("g_prim3DLine", [] { g_prim3DLine->Teardown(); })),
    Unmirrored(TeardownStep<g_prim2DLine>("g_prim2DLine", [] { g_prim2DLine->Teardown(); })),
    Unmirrored(TeardownStep<g_prim2DTri>("g_prim2DTri", [] { g_prim2DTri->Teardown(); })),
    Unmirrored(TeardownStep<g_prim2D>("g_prim2D", [] { g_prim2D->Teardown(); })),
    Step<g_meshSystem>(
        "g_meshSystem", [] { g_meshSystem->Setup(); }, [] { g_meshSystem->Teardown(); }),
    // Without it no mesh draws, and animation references stay unresolved.
    Step<g_meshResourceSystem>(
        "g_meshResourceSystem", [] { g_meshResourceSystem->Setup(); }, [] { g_meshResourceSystem->Teardown(); },
        "Setup:MeshResourceSystem"),
    Unmirrored(SetupStep<g_textureRegistry>("g_textureRegistry", [] { g_textureRegistry->Load(); })),
    Step<g_decalMeshSystem>(
        "g_decalMeshSystem", [] { g_decalMeshSystem->Setup(); }, [] { g_decalMeshSystem->Teardown(); }),
    Unmirrored(SetupStep<g_prim2DTri>(
        "g_prim2DTri", [] { g_prim2DTri->Setup(); }, "Setup:Prim2DTri")),
    Unmirrored(SetupStep<g_prim2DLine>(
        "g_prim2DLine", [] { g_prim2DLine->Setup(); }, "Setup:Prim2DLine")),
    Unmirrored(SetupStep<g_prim3DLine>(
        "g_prim3DLine", [] { g_prim3DLine->Setup(); }, "Setup:Prim3DLine")),
    Unmirrored(SetupStep<g_prim3DTri>(
        "g_prim3DTri", [] { g_prim3DTri->Setup(); }, "Setup:Prim3DTri")),
    Unmirrored(SetupStep<g_prim3DMesh>(
        "g_prim3DMesh", [] { g_prim3DMesh->Setup(); }, "Setup:Prim3DMesh")),
    Unmirrored(SetupStep<g_shadows>("g_shadows", [] { g_shadows->Setup(); })),
    Unmirrored(SetupStep<g_postProcess>("g_postProcess", [] { g_postProcess->Setup(); })),
    Unmirrored(SetupStep<g_outlines>("g_outlines", [] { g_outlines->Setup(); })),
    // Read upwards: the mesh animations, the cursor and the fonts go after the sound system, and the
    // texture registry then gives back its pooled names.
    Unmirrored(TeardownStep<g_textureRegistry>("g_textureRegistry", [] { g_textureRegistry->Release(); })),
    TeardownStep<g_meshAnimationSystem>("g_meshAnimationSystem", [] { g_meshAnimationSystem->Teardown(); }),
    Unmirrored(TeardownStep<g_cursor>("g_cursor", [] { g_cursor->Teardown(); })),
    Unmirrored(TeardownStep<g_fontSystem>("g_fontSystem", [] { g_fontSystem->Teardown(); })),
    Step<g_soundSystem>(
        "g_soundSystem", [] { g_soundSystem->Setup(); }, [] { g_soundSystem->Teardown(); }),
    TeardownStep<g_stringSystem>("g_stringSystem", [] { g_stringSystem->Clear(); }),
    Unmirrored(SetupStep<g_brushSystem>("g_brushSystem", [] { g_brushSystem->Setup(); })),
    Step<g_brushAnimationSystem>(
        "g_brushAnimationSystem", [] { g_brushAnimationSystem->Setup(); }, [] { g_brushAnimationSystem->Teardown(); }),
    Unmirrored(TeardownStep<g_brushSystem>("g_brushSystem", [] { g_brushSystem->Teardown(); })),
    // The saved-state lists before the definitions, whose default states use them.
    Step<g_particleEmitterStateListNodeFactory>(
        "g_particleEmitterStateListNodeFactory",
        [] { g_particleEmitterStateListNodeFactory->Setup(List<ParticleEmitterState>::kNodeSize, 1000); },
        [] { TeardownParticleStateFactory(g_particleEmitterStateListNodeFactory); }),
    Step<g_particleStateListNodeFactory>(
        "g_particleStateListNodeFactory",
        [] { g_particleStateListNodeFactory->Setup(List<ParticleState>::kNodeSize, 10000); },
        [] { TeardownParticleStateFactory(g_particleStateListNodeFactory); }),
    Step<g_particleModifierStateListNodeFactory>(
        "g_particleModifierStateListNodeFactory",
        [] { g_particleModifierStateListNodeFactory->Setup(List<ParticleModifierState>::kNodeSize, 2000); },
        [] { TeardownParticleStateFactory(g_particleModifierStateListNodeFactory); }),
    Step<g_effectDefSystem>(
        "g_effectDefSystem", [] { g_effectDefSystem->Setup(); }, [] { g_effectDefSystem->UnloadAll(); }),
    // The blender's thread ends before any system it reads is torn down. The setting system keeps
    // nothing to tear down before its destruction.
    Step<g_meshBlender>(
        "g_meshBlender", [] { g_meshBlender->Start(); }, [] { g_meshBlender->Stop(); }),
    // Read upwards: after the terrain, the game's window definitions go, the profiler tracer's file
    // is closed and the game's windows leave the root window.
    Unmirrored(TeardownStep<g_game>("g_game", [] { g_game->DetachWindows(); })),
    Unmirrored(TeardownStep<g_debug>("g_debug", [] { g_debug->GetProfilerTracer().Close(); })),
    Unmirrored(TeardownStep<g_game>("g_game", [] { g_game->UnregisterWindowDefs(); })),
    Step<g_terrainSystem>(
        "g_terrainSystem", [] { g_terrainSystem->Setup(); }, [] { g_terrainSystem->Teardown(); },
        "Setup:TerrainSystem"),
    // The six libraries go in their set-up order too.
    Step<g_terrainDecalLibrary, g_terrainLightLibrary, g_terrainWaterLibrary, g_terrainSkyLibrary, g_terrainPropLibrary,
         g_terrainMaterialLibrary>(
        "g_terrain*Library", [] { ForEachTerrainLibrary([](auto& library) { library.Setup(); }); },
        [] { ForEachTerrainLibrary([](auto& library) { library.Teardown(); }); }),
    SetupStep<g_game>("g_game", [] { g_game->GetGameInputs().Setup(); }),
    Unmirrored(SetupStep<g_cursorIcons>("g_cursorIcons", [] { g_cursorIcons->Setup(); })),
    Step<g_entityPool>(
        "g_entityPool", [] { g_entityPool->Setup(); }, [] { g_entityPool->Teardown(); }),
    // The icons go after the world constants and before the entity pool (read upwards).
    Unmirrored(TeardownStep<g_cursorIcons>("g_cursorIcons", [] { g_cursorIcons->Teardown(); })),
    Step<g_worldConst>(
        "g_worldConst", [] { g_worldConst->Setup(); }, [] { g_worldConst->Teardown(); }),
    Step<g_entityDefSystem>(
        "g_entityDefSystem", [] { g_entityDefSystem->Setup(); }, [] { g_entityDefSystem->DestroyDefs(); }),
    Step<g_worldPackageSystem>(
        "g_worldPackageSystem", [] { g_worldPackageSystem->Setup(); }, [] { g_worldPackageSystem->Teardown(); }),
    Unmirrored(SetupStep<g_game>("g_game", [] { g_game->RegisterWindowDefs(); })),
    Unmirrored(SetupStep<g_debug>("g_debug", [] { g_debug->GetProfilerTracer().Open(); })),
    // The definitions named by the constants exist only now.
    SetupStep<g_worldConst>("g_worldConst", [] { g_worldConst->ValidateEntityDefIds(); }),
    Unmirrored(SetupStep<g_game>("g_game", [] { g_game->AttachWindows(); })),
    SetupStep<g_determinilisticFloatingPointControl>("g_determinilisticFloatingPointControl", &UnlockFloatingPoint),
    SetupStep<g_gameAnalyze>("g_gameAnalyze", [] { g_gameAnalyze->MarkSetupEnd(); }),
    SetupStep<g_core>("g_core", [] { g_core->MarkGameSetup(); }),
    Unmirrored(TeardownStep<g_splashScreen>("g_splashScreen", [] { g_splashScreen->Teardown(); })),
    // Next of the teardown: the two worlds.
    TeardownStep<g_game>("g_game",
                         [] {
                             g_game->GetWorldServer().Teardown();
                             g_game->GetWorldClient().Teardown("TeardownCoreAndGame");
                         }),
    // First of the teardown: the streaming-service wrapper.
    Unmirrored(TeardownStep<g_twitch>("g_twitch",
                                      [] {
                                          // The HUD asks the wrapper no more once it stops.
                                          if (g_game != nullptr)
                                          {
                                              g_game->GetHud().SetStreamingStatus(nullptr);
                                              g_game->GetHud().SetStreamingChat(nullptr);
                                          }
                                          g_twitch->Shutdown();
                                      })),
};

// Each system the steps work on, asserted once, now that all are made; the steps then use them
// without asking again, and a missing one's steps are skipped both ways. Each unmirrored half needs
// its other half, or a system set up would never be torn down (or the reverse).
void CheckSystemSteps()
{
    const bool hasRenderDevice = g_renderDevice != nullptr;
    for (size_t i = 0; i < std::size(kSystemSteps); ++i)
    {
        const SystemStep& step = kSystemSteps[i];
        bool seen = false;
        bool otherHalf = !step.unmirrored;
        for (size_t j = 0; j < std::size(kSystemSteps); ++j)
        {
            const SystemStep& other = kSystemSteps[j];
            if (other.exists != step.exists)
                continue;
            seen = seen || j < i;
            otherHalf =
                otherHalf || (other.unmirrored && (step.setup != nullptr ? other.teardown : other.setup) != nullptr);
        }
        if (!seen && !step.exists() && (!step.drawing || hasRenderDevice))
        {
            FixedString<81> expression;
            ASSERT_AS(false, expression.Format("%s != NULL", step.system));
        }
        ASSERT_AS(otherHalf, "unmirrored step has its other half");
    }
}
}

void SetupCoreAndGame()
{
    CheckSystemSteps();
    for (const SystemStep& step : kSystemSteps)
    {
        if (step.setup == nullptr || !step.exists())
            continue;
        if (step.setupLine != nullptr)
            OUTPUT_PRINT("%s", step.setupLine);
        step.setup();
    }
}

void TeardownCoreAndGame()
{
    for (auto step = std::rbegin(kSystemSteps); step != std::rend(kSystemSteps); ++step)
        if (step->teardown != nullptr && step->exists())
            step->teardown();
}

void UnregisterCounters()
{
    if (ASSERT(g_renderDevice != NULL))
        g_renderDevice->UnregisterCounters();
    if (ASSERT(g_shaderSystem != NULL))
        g_shaderSystem->UnregisterCounters();
    if (ASSERT(g_decalMeshSystem != NULL))
        g_decalMeshSystem->UnregisterCounters();
    if (ASSERT(g_memory != NULL))
        g_memory->UnregisterCounters();
    if (ASSERT(g_effectCounters != NULL))
        g_effectCounters->UnregisterCounters();
    if (ASSERT(g_game != NULL))
        g_game->UnregisterCounters();
    if (ASSERT(g_qorClient != NULL))
        g_qorClient->UnregisterCounters();
}

void UnregisterSettings()
{
    if (ASSERT(g_errorDialog != NULL))
        g_errorDialog->UnregisterSettings();
    if (ASSERT(g_selectStringDialog != NULL))
        g_selectStringDialog->UnregisterSettings();
    if (ASSERT(g_specialKeys != NULL))
        g_specialKeys->UnregisterSettings();
    if (ASSERT(g_onlinePlatform != NULL))
        g_onlinePlatform->UnregisterSettings();
    if (ASSERT(g_renderDevice != NULL))
        g_renderDevice->GetSettings().UnregisterSettings();
    if (ASSERT(g_shaderSystem != NULL))
        g_shaderSystem->UnregisterSettings();
    if (ASSERT(g_textureSystem != NULL))
        g_textureSystem->UnregisterSettings();
    if (g_meshResourceSystem != nullptr)
        g_meshResourceSystem->UnregisterSettings();
    if (ASSERT(g_shadows != NULL))
        g_shadows->UnloadSettings();
    if (ASSERT(g_postProcess != NULL))
        g_postProcess->UnloadSettings();
    if (ASSERT(g_outlines != NULL))
        g_outlines->UnloadSettings();
    if (ASSERT(g_rootWindow != NULL))
        g_rootWindow->UnregisterSettings();
    if (ASSERT(g_debug != NULL))
    {
        g_debug->UnregisterRunCheckSettings();
        g_debug->UnregisterEarlySettings();
    }
    if (ASSERT(g_gameSettings != NULL))
        g_gameSettings->UnregisterSettingGroups();
    if (ASSERT(g_effectSettings != NULL))
        g_effectSettings->UnregisterSettings();
    if (ASSERT(g_decalMeshSystem != NULL))
        g_decalMeshSystem->SaveSettings();
    if (ASSERT(g_counters != NULL))
        g_counters->UnregisterSettings();
    if (ASSERT(g_profiler != NULL))
        g_profiler->UnregisterSettings();
    if (ASSERT(g_gameAnalyze != NULL))
        g_gameAnalyze->UnregisterSettings();
    if (ASSERT(g_soundSettings != NULL))
        g_soundSettings->UnregisterSettings();
    if (ASSERT(g_game != NULL))
        g_game->GetStressTest().UnregisterSettings();
}

void DestroyGameSystems()
{
    UnwireGameListeners();
    // Before the online-service client and the signal registry, which its chat watches.
    DestroySystem(g_twitch);
    DestroySystem(g_qorClient);
    // Its worker was stopped at shutdown.
    DestroySystem(g_qorRestClient);
    DestroySystem(g_qorSlots);
    DestroySystem(g_queuedCommandPool);
    DestroySystem(g_queuedCommandListNodeFactory);
    DestroySystem(g_worldConst);
    DestroySystem(g_worldPackageSystem);
    DestroySystem(g_windowDefSystem);
    DestroySystem(g_commandDefSystem);
    // Navigation pools
    DestroySystem(g_navTriangleListNodeFactory);
    DestroySystem(g_navVertexListNodeFactory);
    DestroySystem(g_navMeshFunnelPathListNodeFactory);
    DestroySystem(g_entityIdListNodeFactory);
    DestroySystem(g_entityDefSystem);
    DestroySystem(g_entityPool);
    DestroySystem(g_pendingDamageListNodeFactory);
    DestroySystem(g_deadUnitListNodeFactory);
    DestroySystem(g_assistingUnitDataListNodeFactory);
    DestroySystem(g_playerChangeLogEntryListNodeFactory);
    DestroySystem(g_worldActionTargetListNodeFactory);
    DestroySystem(g_mainViewFloatingTextInstanceListNodeFactory);
    DestroySystem(g_propSurfaceTrianglePool);
    DestroySystem(g_gameSettings);
    DestroySystem(g_soundSettings);
    DestroySystem(g_gameSlots);
    DestroySystem(g_gameAnalyze);
    DestroySystem(g_cursorIcons);
    DestroySystem(g_game);
    DestroySystem(g_screenLibrary);
    DestroySystem(g_debug);
    DestroySystem(g_musicSystem);
    DestroySystem(g_entityListNodeFactory);
    DestroySystem(g_packetPool);
    DestroySystem(g_splashScreen);
}

void DestroyRenderSystems()
{
    SetBuffTextureSource(nullptr);
    DestroySystem(g_renderDevice);
    DestroySystem(g_shaderSystem);
    DestroySystem(g_prim2D);
    DestroySystem(g_prim2DTri);
    DestroySystem(g_prim2DLine);
    DestroySystem(g_prim2DBatchShader);
    DestroySystem(g_prim3DLine);
    DestroySystem(g_prim3DTri);
    DestroySystem(g_prim3DMesh);
    DestroySystem(g_cursor);
    DestroySystem(g_textureSystem);
    DestroySystem(g_terrainSystem);
    DestroySystem(g_decalMeshSystem);
    DestroySystem(g_meshResourceSystem);
    DestroySystem(g_shadows);
    DestroySystem(g_postProcess);
    DestroySystem(g_outlines);
    DestroySystem(g_fontSystem);
}

void DestroyPlatformSystems()
{
    // Gives the keyboard back first.
    DestroySystem(g_specialKeys);
    DestroySystem(g_memory);
    DestroySystem(g_platformClipboard);
    DestroySystem(g_fileSystem);
    // Zip archives: no system object.
    DestroySystem(g_timeSystem);
    DestroySystem(g_threadSystem);
    DestroySystem(g_inputSystem);
    DestroySystem(g_coreApp);
    IpAddress::SetNameResolver(nullptr);
    IpAddress::SetLocalAddressQuery(nullptr);
    if (g_profiler != nullptr)
        g_profiler->SetLibraryLoader(nullptr);
    DestroySystem(g_profilerLibraryLoader);
    DestroySystem(g_onlinePlatform);
}

void DestroyCoreSystems()
{
    DestroySystem(g_core);
    DestroySystem(g_frameClock);
    DestroySystem(g_determinilisticFloatingPointControl);
    // From here on every assertion, error and log line goes nowhere.
    DestroySystem(g_output);
    DestroySystem(g_profiler);
    DestroySystem(g_dataSystem);
    DestroySystem(g_fileWatcher);
    DestroySystem(g_randomStream);
    DestroySystem(g_painter);
    DestroySystem(g_settingSystem);
    DestroySystem(g_rootWindow);
    DestroySystem(g_meshSystem);
    DestroySystem(g_meshAnimationSystem);
    DestroySystem(g_textureRegistry);
    DestroySystem(g_textureAnimationSystem);
    DestroySystem(g_effectCounters);
    DestroySystem(g_effectDefSystem);
    DestroySystem(g_effectSettings);
    DestroySystem(g_particleModifierStateListNodeFactory);
    DestroySystem(g_particleStateListNodeFactory);
    DestroySystem(g_particleEmitterStateListNodeFactory);
    DestroySystem(g_stringSystem);
    DestroySystem(g_brushSystem);
    DestroySystem(g_brushAnimationSystem);
    DestroySystem(g_terrainDecalLibrary);
    DestroySystem(g_terrainLightLibrary);
    DestroySystem(g_terrainWaterLibrary);
    DestroySystem(g_terrainSkyLibrary);
    DestroySystem(g_terrainPropLibrary);
    DestroySystem(g_terrainMaterialLibrary);
    DestroySystem(g_meshBlender);
    DestroySystem(g_counters);
    DestroyErrorDialog();
    DestroySystem(g_selectStringDialog);
    DestroySystem(g_userFilePathInfo);
    // Last: the pools of the systems above unregister themselves from it as they go.
    DestroySystem(g_pools);
}
