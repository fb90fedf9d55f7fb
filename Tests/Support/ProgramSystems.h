// The program's system pointers, listed by the step that fills them, for the tests of
// the start-up and shut-down order. A new system's pointer goes into the list of the
// step that creates it; the tests then hold it to the same promises as the others.
#pragma once

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Data/DataSystem.h"
#include "Core/Data/FileWatcher.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/CrashHandler.h"
#include "Core/Debug/Memory.h"
#include "Core/Debug/Profiler.h"
#include "Core/File/FileSystem.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Input/InputSystem.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Math/RandomStream.h"
#include "Core/Network/OnlinePlatform.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshBlender.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/Outlines/Outlines.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "Core/Render/Texture/TextureRegistry.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/StringSystem.h"
#include "Core/Time/FrameClock.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Core.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "Core/Utility/ThreadSystem.h"
#include "CorePlatform/Dialog/SelectStringDialog.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "CorePlatform/Sdl/SdlSpecialKeys.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameAnalyze.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Player/AssistingUnitData.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/Music/MusicSystem.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Render/MainViewFloatingText.h"
#include "Game/Steam/Steam.h"
#include "Game/Terrain/PropSurfaceTriangle.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/UserInterface/CursorIcons.h"
#include "Game/World/Action/WorldActionTargetList.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackageSystem.h"
#include "SystemOrder.h"

#include <initializer_list>
#include <string>
#include <vector>

// Pairs each global system pointer's name with a function that tells whether it is set, so tests
// can ask which systems exist at a given moment. The lists below hold one entry per pointer,
// grouped by start-up step, and building them takes function addresses without reading the
// pointers. SystemNamesWhere walks the lists it is given, calls each entry's function and collects
// the names whose answer matches, and SystemsLeftSet applies that to all five system lists. The
// results therefore follow the live globals: the same call can answer differently before start-up,
// between steps and after shut-down.
struct ProgramSystem
{
    // Text for failure messages, written by hand beside the pointer in each entry. The compiler
    // does not compare the two, so a copied entry needs both its string and its template argument
    // changed; otherwise a result would name the wrong system. It must not be null, because
    // SystemNamesWhere builds a std::string from it.
    const char* name;
    // A function rather than a stored bool, because the lists are built once, during static
    // initialization, and are const from then on. A bool would freeze the state of that moment,
    // while a call reads the pointer as it is now. It is a plain function pointer, so an entry
    // carries no state of its own, and it must not be null since it is called without a check.
    bool (*isSet)();
};

// The global itself is the template argument, bound by reference, so each pointer gets its own
// function with the common signature bool() whatever type it points to. That is what lets pointers
// to unrelated classes share one vector. The argument has to be a variable with static storage
// duration; a local variable or a copied pointer value does not compile. Naming the global also
// means that its header must be included above, and that renaming it breaks the entry at compile
// time.
template <auto& pointer>
bool IsSystemSet()
{
    // Reads the global at the time of the call and never dereferences it. True means just that the
    // pointer is not null: a system that is created but not yet set up counts as set, and so does
    // one that was destroyed without its pointer being cleared.
    return pointer != nullptr;
}

// CreateCoreSystems.
inline const std::vector<ProgramSystem> kCoreSystems = {
    {"g_errorDialog", &IsSystemSet<g_errorDialog>},
    {"g_selectStringDialog", &IsSystemSet<g_selectStringDialog>},
    {"g_core", &IsSystemSet<g_core>},
    {"g_frameClock", &IsSystemSet<g_frameClock>},
    {"g_determinilisticFloatingPointControl", &IsSystemSet<g_determinilisticFloatingPointControl>},
    {"g_pools", &IsSystemSet<g_pools>},
    {"g_output", &IsSystemSet<g_output>},
    {"g_profiler", &IsSystemSet<g_profiler>},
    {"g_dataSystem", &IsSystemSet<g_dataSystem>},
    {"g_fileWatcher", &IsSystemSet<g_fileWatcher>},
    {"g_randomStream", &IsSystemSet<g_randomStream>},
    {"g_painter", &IsSystemSet<g_painter>},
    {"g_settingSystem", &IsSystemSet<g_settingSystem>},
    {"g_meshSystem", &IsSystemSet<g_meshSystem>},
    {"g_meshAnimationSystem", &IsSystemSet<g_meshAnimationSystem>},
    {"g_textureRegistry", &IsSystemSet<g_textureRegistry>},
    {"g_textureAnimationSystem", &IsSystemSet<g_textureAnimationSystem>},
    {"g_stringSystem", &IsSystemSet<g_stringSystem>},
    {"g_brushSystem", &IsSystemSet<g_brushSystem>},
    {"g_brushAnimationSystem", &IsSystemSet<g_brushAnimationSystem>},
    {"g_terrainDecalLibrary", &IsSystemSet<g_terrainDecalLibrary>},
    {"g_terrainLightLibrary", &IsSystemSet<g_terrainLightLibrary>},
    {"g_terrainWaterLibrary", &IsSystemSet<g_terrainWaterLibrary>},
    {"g_terrainSkyLibrary", &IsSystemSet<g_terrainSkyLibrary>},
    {"g_terrainPropLibrary", &IsSystemSet<g_terrainPropLibrary>},
    {"g_terrainMaterialLibrary", &IsSystemSet<g_terrainMaterialLibrary>},
    {"g_meshBlender", &IsSystemSet<g_meshBlender>},
    {"g_counters", &IsSystemSet<g_counters>},
    {"g_userFilePathInfo", &IsSystemSet<g_userFilePathInfo>},
};

// CreatePlatformSystems.
inline const std::vector<ProgramSystem> kPlatformSystems = {
    {"g_specialKeys", &IsSystemSet<g_specialKeys>},
    {"g_memory", &IsSystemSet<g_memory>},
    {"g_platformClipboard", &IsSystemSet<g_platformClipboard>},
    {"g_fileSystem", &IsSystemSet<g_fileSystem>},
    {"g_timeSystem", &IsSystemSet<g_timeSystem>},
    {"g_threadSystem", &IsSystemSet<g_threadSystem>},
    {"g_inputSystem", &IsSystemSet<g_inputSystem>},
    {"g_coreApp", &IsSystemSet<g_coreApp>},
    {"g_profilerLibraryLoader", &IsSystemSet<g_profilerLibraryLoader>},
    {"g_onlinePlatform", &IsSystemSet<g_onlinePlatform>},
};

// The settings groups the program's systems open as they register their settings, in order: the
// shadows' and the post-processing's as the objects are made; then the online platform's, the
// render device's, the meshes', the outlines', the debug container's and the game's, before the
// counters' and the profiler's.
inline const std::vector<std::string> kProgramSettingGroupNames = {
    "Render-Shadows",   "Render-Device",  "PostProcess",    "User",       "User-Input", "LocalSteam",    "Render-Debug",
    "Render-Textures",  "Render-Meshes",  "Outline",        "Debug",      "Qor",        "Steam",         "Lan",
    "WorldEffects",     "ScreenShot",     "MiniMap",        "Display",    "Input",      "Communication", "HudScale",
    "Interface",        "Network-Server", "Network-Client", "QorRegions", "Twitch",     "Language",      "Hud",
    "StreamingService", "Effects",        "Decal",          "Counters",   "Profiler",   "GameAnalyze",   "Sound",
    "StressTest",
};

// CreateRenderSystems.
inline const std::vector<ProgramSystem> kRenderSystems = {
    {"g_renderDevice", &IsSystemSet<g_renderDevice>},
    {"g_shaderSystem", &IsSystemSet<g_shaderSystem>},
    {"g_meshResourceSystem", &IsSystemSet<g_meshResourceSystem>},
    {"g_shadows", &IsSystemSet<g_shadows>},
    {"g_postProcess", &IsSystemSet<g_postProcess>},
    {"g_outlines", &IsSystemSet<g_outlines>},
    {"g_fontSystem", &IsSystemSet<g_fontSystem>},
    {"g_decalMeshSystem", &IsSystemSet<g_decalMeshSystem>},
};

// CreateGameSystems.
inline const std::vector<ProgramSystem> kGameSystems = {
    {"g_entityListNodeFactory", &IsSystemSet<g_entityListNodeFactory>},
    {"g_queuedCommandPool", &IsSystemSet<g_queuedCommandPool>},
    {"g_queuedCommandListNodeFactory", &IsSystemSet<g_queuedCommandListNodeFactory>},
    {"g_worldConst", &IsSystemSet<g_worldConst>},
    {"g_worldPackageSystem", &IsSystemSet<g_worldPackageSystem>},
    {"g_commandDefSystem", &IsSystemSet<g_commandDefSystem>},
    {"g_navTriangleListNodeFactory", &IsSystemSet<g_navTriangleListNodeFactory>},
    {"g_navVertexListNodeFactory", &IsSystemSet<g_navVertexListNodeFactory>},
    {"g_navMeshFunnelPathListNodeFactory", &IsSystemSet<g_navMeshFunnelPathListNodeFactory>},
    {"g_entityIdListNodeFactory", &IsSystemSet<g_entityIdListNodeFactory>},
    {"g_entityDefSystem", &IsSystemSet<g_entityDefSystem>},
    {"g_entityPool", &IsSystemSet<g_entityPool>},
    {"g_pendingDamageListNodeFactory", &IsSystemSet<g_pendingDamageListNodeFactory>},
    {"g_deadUnitListNodeFactory", &IsSystemSet<g_deadUnitListNodeFactory>},
    {"g_assistingUnitDataListNodeFactory", &IsSystemSet<g_assistingUnitDataListNodeFactory>},
    {"g_playerChangeLogEntryListNodeFactory", &IsSystemSet<g_playerChangeLogEntryListNodeFactory>},
    {"g_worldActionTargetListNodeFactory", &IsSystemSet<g_worldActionTargetListNodeFactory>},
    {"g_mainViewFloatingTextInstanceListNodeFactory", &IsSystemSet<g_mainViewFloatingTextInstanceListNodeFactory>},
    {"g_propSurfaceTrianglePool", &IsSystemSet<g_propSurfaceTrianglePool>},
    {"g_gameSettings", &IsSystemSet<g_gameSettings>},
    {"g_soundSettings", &IsSystemSet<g_soundSettings>},
    {"g_gameAnalyze", &IsSystemSet<g_gameAnalyze>},
    {"g_cursorIcons", &IsSystemSet<g_cursorIcons>},
    {"g_qorClient", &IsSystemSet<g_qorClient>},
    {"g_qorRestClient", &IsSystemSet<g_qorRestClient>},
    {"g_qorSlots", &IsSystemSet<g_qorSlots>},
    {"g_debug", &IsSystemSet<g_debug>},
    {"g_game", &IsSystemSet<g_game>},
    {"g_musicSystem", &IsSystemSet<g_musicSystem>},
};

// Made by the run itself (Application) around the steps above.
inline const std::vector<ProgramSystem> kRunSystems = {
    {"g_crashHandler", &IsSystemSet<g_crashHandler>},
    {"g_mainWindow", &IsSystemSet<g_mainWindow>},
    {"g_steam", &IsSystemSet<g_steam>},
    {"g_soundSystem", &IsSystemSet<g_soundSystem>},
};

// The names of the listed systems whose pointer is set (isSet) or empty (!isSet); a
// failed expectation names the systems that break it.
inline std::vector<std::string> SystemNamesWhere(std::initializer_list<const std::vector<ProgramSystem>*> lists,
                                                 bool isSet)
{
    // Holds copies of the names in the order of the lists passed and, within each list, in entry
    // order. A test that compares the result with an expected vector depends on that order, not
    // only on the set of names.
    std::vector<std::string> names;
    // The lists come as addresses, so no vector is copied on the way in. Each address must be
    // valid, as it is dereferenced unchecked. An empty set of lists gives an empty result for
    // either value of isSet, and a list passed twice reports its names twice.
    for (const std::vector<ProgramSystem>* list : lists)
    {
        for (const ProgramSystem& system : *list)
        {
            // One comparison serves both questions. If g_game is set and g_debug is not, then with
            // isSet true the first gives true == true and is collected, while the second gives
            // false == true and is skipped; with isSet false the two swap. For the same lists and
            // unchanged pointers, the two calls thus split the entries between them with no
            // overlap.
            if (system.isSet() == isSet)
                names.emplace_back(system.name);
        }
    }
    // An empty vector means that no entry matched, which is the passing case for a test that
    // expects none, so such a test can print the vector itself when it fails.
    return names;
}

// Every pointer of the program's systems is empty: nothing outlives a run.
inline std::vector<std::string> SystemsLeftSet()
{
    // The lists are named one by one here, so a further list of systems has to be added to this
    // call as well, or its pointers would go unchecked after a run. The setting group names are
    // not passed, being plain strings with no pointer behind them.
    return SystemNamesWhere({&kCoreSystems, &kPlatformSystems, &kRenderSystems, &kGameSystems, &kRunSystems}, true);
}
