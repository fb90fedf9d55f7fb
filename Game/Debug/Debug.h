// The one container of the developers' debug tools, reached through g_debug: the switches of the
// group "Debug" (LAN testing, logs, captures, crash reports), the "Render-Debug" and "Debug-World"
// groups, the debug HUD's update history, the HUD test state, the front end's preview selection, the client's and the
// host's latency simulators, the profiler tracer and the active hero's combat log. The program entry creates it in the
// game layer before the game object and deletes it at the end. Only four of its "Debug" switches are stored with the
// user's settings (RegisterEarlySettings); every other switch starts from its default at every run. Main thread only.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/Utility/Setting.h"
#include "Game/Debug/DebugActiveHeroCombatLog.h"
#include "Game/Debug/DebugHud.h"
#include "Game/Debug/DebugHudTestState.h"
#include "Game/Debug/DebugLatency.h"
#include "Game/Debug/DebugPreviewSelection.h"
#include "Game/Debug/DebugProfilerTracer.h"
#include "Game/Debug/DebugWorldSettings.h"
#include "Game/Debug/RenderDebugSettings.h"

#include <array>
#include <cstdint>

class Camera;
class Mesh;
class WorldClient;
struct Matrix44;

class Debug : public SettingChangedCallback
{
public:
    static constexpr const char* kGroupName = "Debug";
    static constexpr const char* kDiagnosticsFolderName = "Diagnostics";

    // Watches "lanFrontEnd".
    Debug();
    // The teardown must have closed the profiler tracer's file ("file == NULL").
    virtual ~Debug();
    Debug(const Debug&) = delete;
    Debug& operator=(const Debug&) = delete;

    // Sends LanFrontEndSettingChanged for "lanFrontEnd"; any other setting is reported ("false").
    void OnSettingChanged(SettingBase& setting) override;

    // Before the settings are loaded: "enableEventCapture", "enableProfileCapture",
    // "raygunIncludeStackTrace" and "isAutoCheckingWatchedFiles", in this order, into the group
    // "Debug"; the setting system reports a registration after the first load.
    void RegisterEarlySettings();
    void UnregisterEarlySettings();
    // "logLastFrameDrawsAtExit" and the HUD test state's "hudTestState", stored with the user's
    // settings so that a run can be asked for its last frame's account, or to show a HUD window to
    // look at, without an option on the command line; after the early four, in this order.
    void RegisterRunCheckSettings();
    void UnregisterRunCheckSettings();

    // Crash reports carry a stack trace for one run only: right after the settings are loaded the
    // value is remembered and returned, and when it is on it is turned off and the changed groups
    // are saved at once, so a run that crashes leaves it off for the next start.
    bool TakeOneRunStackTraceSwitch();
    // At an orderly end: the remembered value back, saved, when the setting differs from it.
    void RestoreOneRunStackTraceSwitch();
    bool GetInitialRaygunIncludeStackTrace() const { return initialRaygunIncludeStackTrace; }

    // The match client whose game the Debug-World switches are sent to; null outside a match.
    void SetWorldClient(WorldClient* client);

    // The unique file of the id and extension in "Diagnostics" when the switch of its kind is on;
    // the empty text otherwise.
    FilePath GetWorldEventLogFileName(int64_t id, const char* extension) const;
    FilePath GetPacketLogFileName(int64_t id, const char* extension) const;
    FilePath GetEventCaptureFileName(int64_t id, const char* extension) const;

    // The mesh's points, bones and marked triangle as "showMeshPoints", "showMeshBones" and
    // "showMeshTriangle" ask, in that order; nothing for a null mesh.
    void RenderMeshDebug(const Mesh* mesh, Camera& camera, const Matrix44& worldTransform) const;

    RenderDebugSettings& GetRenderDebugSettings() { return renderDebugSettings; }
    DebugWorldSettings& GetDebugWorldSettings() { return debugWorldSettings; }
    DebugHud& GetDebugHud() { return debugHud; }
    DebugHudTestState& GetHudTestState() { return hudTestState; }
    DebugPreviewSelection& GetPreviewSelection() { return previewSelection; }
    DebugLatency& GetClientLatency() { return clientLatency; }
    DebugLatency& GetServerLatency() { return serverLatency; }
    DebugProfilerTracer& GetProfilerTracer() { return profilerTracer; }
    DebugActiveHeroCombatLog& GetActiveHeroCombatLog() { return activeHeroCombatLog; }

    // The group "Debug", named as their keys.
    Setting<bool> lanFrontEnd;
    Setting<int32_t> lanValidateChecksumTickInterval;
    Setting<bool> enableWorldEventLog;
    Setting<bool> enablePacketLog;
    Setting<bool> overrideFollowHeroWithSelection;
    Setting<bool> enableEventCapture;
    Setting<bool> enableProfileCapture;
    Setting<bool> raygunIncludeStackTrace;
    // Nothing reads it; it is kept and stored with the group.
    Setting<bool> isAutoCheckingWatchedFiles;
    Setting<bool> shouldSaveRecordPlaybackSnapshots;
    Setting<int32_t> autoExportActiveHeroCombatLogLevel;
    // At the end of a run the program saves a picture of one last frame beside its log and logs
    // that frame's draws under each shader, with the number of frames that drew under it: what a
    // person would have seen, told by the running program itself. Off by default.
    Setting<bool> logLastFrameDrawsAtExit;

private:
    static constexpr int32_t kEarlySettingCount = 4;

    // The settings stored with the user's, in registration order.
    std::array<SettingBase*, kEarlySettingCount> EarlySettings();

    RenderDebugSettings renderDebugSettings;
    DebugWorldSettings debugWorldSettings;
    DebugHud debugHud;
    DebugHudTestState hudTestState{kGroupName};
    DebugPreviewSelection previewSelection{kGroupName};
    DebugLatency clientLatency;
    DebugLatency serverLatency;
    DebugProfilerTracer profilerTracer;
    DebugActiveHeroCombatLog activeHeroCombatLog{autoExportActiveHeroCombatLogLevel};
    // The value of "raygunIncludeStackTrace" when the program started.
    bool initialRaygunIncludeStackTrace = false;
};

extern Debug* g_debug;
