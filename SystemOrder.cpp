#include "SystemOrder.h"

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/Memory.h"
#include "Core/Debug/Profiler.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Input/InputSystem.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Math/RandomStream.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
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
#include "CorePlatform/Dialog/SelectStringDialog.h"
#include "CorePlatform/Posix/ErrorDialog.h"
#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "CorePlatform/Posix/LinuxMemory.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "CorePlatform/Posix/PosixProfilerLibraryLoader.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"
#include "CorePlatform/Posix/PosixTimeSystem.h"
#include "CorePlatform/Sdl/SdlClipboard.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "CorePlatform/Sdl/SdlSpecialKeys.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

ErrorDialog* g_errorDialog = nullptr;
ProfilerLibraryLoader* g_profilerLibraryLoader = nullptr;

namespace
{
constexpr int32_t kPoolRegistryCapacity = 100;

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

void LockFloatingPoint()
{
    if (ASSERT(g_determinilisticFloatingPointControl != NULL))
        g_determinilisticFloatingPointControl->Lock();
}

void UnlockFloatingPoint()
{
    if (ASSERT(g_determinilisticFloatingPointControl != NULL))
        g_determinilisticFloatingPointControl->Unlock();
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
    SafeAssign(&g_randomStream, new RandomStream());
    // Painter: not built yet.
    SafeAssign(&g_settingSystem, new SettingSystem());
    // RootWindow: not built yet.
    // MeshSystem, MeshAnimationSystem, TextureRegistry, TextureAnimationSystem: not built yet.
    // ParticleStatePools, EffectSettings, EffectDefSystem, EffectCounters: not built yet.
    SafeAssign(&g_stringSystem, new StringSystem());
    // BrushSystem, BrushAnimationSystem: not built yet.
    // The six terrain libraries (decals, lights, water, sky, props, materials): not built yet.
    // MeshBlender: not built yet.
    SafeAssign(&g_counters, new Counters());
    // PacketPool: not built yet.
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
    // The profiler library is loaded by name, as the platform's loader finds it.
    SafeAssign(&g_profilerLibraryLoader, new PosixProfilerLibraryLoader());
    if (ASSERT(g_profiler != NULL))
        g_profiler->SetLibraryLoader(g_profilerLibraryLoader);
}

void CreateRenderSystems()
{
    // Render device, shader system, the six primitive batches, texture system, mesh resources,
    // terrain system, cursor, shadows, post-processing, outlines, decal meshes, FontSystem and
    // the streaming-service wrapper: not built yet.
}

void CreateGameSystems()
{
    // Entity list-node factory, queued-command pool and list-node factory: not built yet.
    // WorldConst, WorldPackageSystem, WindowDefSystem, CommandDefSystem: not built yet.
    // Navigation pools, entity-id list-node factory, EntityDefSystem, EntityPool: not built yet.
    // Pending-damage, dead-unit, assisting-unit, player change-log, floating-text and
    // prop-surface triangle pools: not built yet.
    // GameSettings: not built yet.
    SafeAssign(&g_soundSettings, new SoundSettings());
    // GameSlots, meta-data list, GameAnalyze: not built yet.
    // ScreenLibrary, QorClient, QorRestClient, QorSlots, CursorIcons, debug settings: not built yet.
    // Game, MusicSystem, SplashScreen: not built yet.
    // Pool set-ups, command definitions and the game object's listeners: not built yet.
}

void RegisterSettings()
{
    // Error dialog: not built yet.
    if (ASSERT(g_selectStringDialog != NULL))
        g_selectStringDialog->RegisterSettings();
    // The input system keeps no settings of its own.
    if (ASSERT(g_specialKeys != NULL))
        g_specialKeys->RegisterSettings();
    // Render device, shaders, textures, mesh resources, shadows, post-processing, outlines: not built yet.
    // RootWindow, debug settings, GameSettings, EffectSettings, decal meshes: not built yet.
    if (ASSERT(g_counters != NULL))
        g_counters->RegisterSettings();
    if (ASSERT(g_profiler != NULL))
        g_profiler->RegisterSettings();
    // GameAnalyze: not built yet.
    if (ASSERT(g_soundSettings != NULL))
        g_soundSettings->RegisterSettings();
    // Stress test: not built yet.
}

void RegisterCounters()
{
    // Render device, shaders, decal meshes: not built yet.
    if (ASSERT(g_memory != NULL))
        g_memory->RegisterCounters();
    // Effects, the game, the online-service client: not built yet.
    // The sort of the counter list: not built yet.
}

void SetupCoreAndGame()
{
    // 1. GameAnalyze's heap size at the start: not built yet.
    // 2.
    LockFloatingPoint();
    // Prim2D, shader system, texture system: not built yet.
    // 3. SplashScreen: not built yet.
    // 4.
    UnlockFloatingPoint();
    // The forced first frame (the splash screen): not built yet.
    LockFloatingPoint();
    // 5. Shaders created and the settings' reload mark cleared: not built yet.
    if (ASSERT(g_threadSystem != NULL))
        g_threadSystem->SetMainThreadId(g_threadSystem->CurrentThreadId());
    // 6.
    if (ASSERT(g_randomStream != NULL))
        g_randomStream->SetSeed(MakeRandomSeed(GetMillisecondTime()));
    // 7. FontSystem and the streaming-service wrapper: not built yet.
    // 8. Cursor: not built yet.
    // 9. MeshSystem: not built yet.
    // 10. Mesh resources, MeshAnimationSystem, TextureRegistry, decal meshes: not built yet.
    // 11. Primitive batches, shadows, post-processing, outlines: not built yet.
    // 12.
    if (ASSERT(g_soundSystem != NULL))
        g_soundSystem->Setup();
    // BrushSystem, BrushAnimationSystem: not built yet.
    // 13. ParticleStatePools, EffectDefSystem, MeshBlender: not built yet.
    // 14. Terrain system and its six libraries: not built yet.
    // 15. Game inputs, CursorIcons, EntityPool, WorldConst, EntityDefSystem, WorldPackageSystem: not built yet.
    // 16. Window definitions, front end, HUD panels: not built yet.
    // 17. Profiler tracer, WorldConst references, client world: not built yet.
    // 18. Cooldown overlays, front-end images, top-level windows: not built yet.
    // 19.
    UnlockFloatingPoint();
    // 20. Signal wiring of QorSlots and GameSlots: not built yet.
    // 21. GameAnalyze's heap size at the end: not built yet.
    // 22.
    if (ASSERT(g_core != NULL))
        g_core->MarkGameSetup();
}

void TeardownCoreAndGame()
{
    // 1. Streaming wrapper, host world, client world: not built yet.
    // 2. SplashScreen texture, WorldPackageSystem, EntityDefSystem proxies: not built yet.
    // 3. WorldConst, CursorIcons, EntityPool, terrain libraries, terrain system: not built yet.
    // 4. Front end, window definitions, profiler tracer file: not built yet.
    // 5. Terrain renderer, held textures, top-level windows: not built yet.
    // 6. MeshBlender: not built yet. The setting system keeps nothing to tear down before its destruction.
    // EffectDefSystem, ParticleStatePools: not built yet.
    // 7. BrushSystem, BrushAnimationSystem: not built yet.
    if (ASSERT(g_stringSystem != NULL))
        g_stringSystem->Clear();
    if (ASSERT(g_soundSystem != NULL))
        g_soundSystem->Teardown();
    // FontSystem, cursor, MeshAnimationSystem, TextureRegistry: not built yet.
    // 8. Decal meshes, mesh resources, meshes pool, primitive batches, shaders: not built yet.
    // 9.
    if (ASSERT(g_profiler != NULL))
        g_profiler->Teardown();
    // TextureAnimationSystem, shadows, post-processing, outlines, textures: not built yet.
    // 10. Signal unwiring: not built yet.
}

void UnregisterCounters()
{
    // Render device, shaders, decal meshes: not built yet.
    if (ASSERT(g_memory != NULL))
        g_memory->UnregisterCounters();
    // Effects, the worlds, the online-service client: not built yet.
}

void UnregisterSettings()
{
    // Error dialog: not built yet.
    if (ASSERT(g_selectStringDialog != NULL))
        g_selectStringDialog->UnregisterSettings();
    if (ASSERT(g_specialKeys != NULL))
        g_specialKeys->UnregisterSettings();
    // Render device, shaders, textures, mesh resources, shadows, post-processing, outlines: not built yet.
    // RootWindow, debug settings, GameSettings, EffectSettings, decal meshes: not built yet.
    if (ASSERT(g_counters != NULL))
        g_counters->UnregisterSettings();
    if (ASSERT(g_profiler != NULL))
        g_profiler->UnregisterSettings();
    // GameAnalyze: not built yet.
    if (ASSERT(g_soundSettings != NULL))
        g_soundSettings->UnregisterSettings();
    // Stress test: not built yet.
}

void DestroyGameSystems()
{
    // Pool teardowns, the game object's listeners: not built yet.
    // QorClient, QorRestClient, QorSlots, the command pools, WorldConst, WorldPackageSystem: not built yet.
    // WindowDefSystem, CommandDefSystem, navigation pools, entity systems and pools: not built yet.
    // GameSettings: not built yet.
    DestroySystem(g_soundSettings);
    // GameSlots, meta-data list, GameAnalyze, CursorIcons, Game, ScreenLibrary: not built yet.
    // Debug settings, MusicSystem, entity list-node factory, SplashScreen: not built yet.
}

void DestroyRenderSystems()
{
    // The render systems of CreateRenderSystems, in the same order: not built yet.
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
    if (g_profiler != nullptr)
        g_profiler->SetLibraryLoader(nullptr);
    DestroySystem(g_profilerLibraryLoader);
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
    DestroySystem(g_randomStream);
    // Painter: not built yet.
    DestroySystem(g_settingSystem);
    // RootWindow, mesh, texture, effect and particle systems: not built yet.
    DestroySystem(g_stringSystem);
    // BrushSystem, BrushAnimationSystem: not built yet.
    // Terrain libraries, MeshBlender: not built yet.
    DestroySystem(g_counters);
    DestroyErrorDialog();
    DestroySystem(g_selectStringDialog);
    // PacketPool: not built yet.
    DestroySystem(g_userFilePathInfo);
    // Last: the pools of the systems above unregister themselves from it as they go.
    DestroySystem(g_pools);
}
