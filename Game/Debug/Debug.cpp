/*
 * Gives the switches of the group "Debug" their keys and defaults, enters a chosen few in the
 * setting system, and answers from the switches whether a diagnostics file gets a name or a mesh's
 * debug shapes are drawn. Registration has to precede the loading of the settings;
 * TakeOneRunStackTraceSwitch follows the loading, and RestoreOneRunStackTraceSwitch comes at an
 * orderly end. Those two share initialRaygunIncludeStackTrace. A change of "lanFrontEnd" goes out
 * as a game signal.
 */
#include "Game/Debug/Debug.h"

#include "Core/Render/Mesh/MeshDebugDraw.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"

Debug* g_debug = nullptr;

namespace
{
constexpr int32_t kDefaultLanValidateChecksumTickInterval = 5000;

FilePath DiagnosticsFileName(const Setting<bool>& isEnabled, int64_t id, const char* extension)
{
    // With the switch off the answer is the empty path, and no unique name is asked for.
    if (!isEnabled.GetValue())
        return FilePath();
    return Game::MakeUniqueFilePath(Debug::kDiagnosticsFolderName, id, extension);
}
}

// autoExportActiveHeroCombatLogLevel starts at -1, which matches no level: the combat log compares
// it with a zero-based index plus 1, so with 1 at the lowest.
Debug::Debug()
    : lanFrontEnd("lanFrontEnd", kGroupName, false)
    , lanValidateChecksumTickInterval("lanValidateChecksumTickInterval", kGroupName,
                                      kDefaultLanValidateChecksumTickInterval)
    , enableWorldEventLog("enableWorldEventLog", kGroupName, false)
    , enablePacketLog("enablePacketLog", kGroupName, false)
    , overrideFollowHeroWithSelection("overrideFollowHeroWithSelection", kGroupName, false)
    , enableEventCapture("enableEventCapture", kGroupName, false)
    , enableProfileCapture("enableProfileCapture", kGroupName, false)
    , raygunIncludeStackTrace("raygunIncludeStackTrace", kGroupName, true)
    , isAutoCheckingWatchedFiles("isAutoCheckingWatchedFiles", kGroupName, true)
    , shouldSaveRecordPlaybackSnapshots("shouldSaveRecordPlaybackSnapshots", kGroupName, false)
    , autoExportActiveHeroCombatLogLevel("autoExportActiveHeroCombatLogLevel", kGroupName, -1)
    , logLastFrameDrawsAtExit("logLastFrameDrawsAtExit", kGroupName, false)
    , clientLatency("Debug-ClientLatency")
    , serverLatency("Debug-ServerLatency")
{
    lanFrontEnd.AddChangedCallback(this);
}

Debug::~Debug()
{
    // The constructor registered this object as a callback, so it has to be withdrawn before the
    // object is gone.
    lanFrontEnd.RemoveChangedCallback(this);
    ASSERT_AS(!profilerTracer.IsOpen(), "file == NULL");
}

void Debug::OnSettingChanged(SettingBase& setting)
{
    if (&setting == &lanFrontEnd)
        SendGameSignal(GameSignal(GameSignalType::LanFrontEndSettingChanged));
    else
        ASSERT(false);
}

void Debug::RegisterEarlySettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    for (SettingBase* setting : EarlySettings())
        g_settingSystem->AddSetting(setting);
}

void Debug::UnregisterEarlySettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    for (SettingBase* setting : EarlySettings())
        g_settingSystem->RemoveSetting(setting);
}

void Debug::RegisterRunCheckSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->AddSetting(&logLastFrameDrawsAtExit);
    g_settingSystem->AddSetting(&hudTestState.state);
}

void Debug::UnregisterRunCheckSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    // The reverse of the order in which they were added.
    g_settingSystem->RemoveSetting(&hudTestState.state);
    g_settingSystem->RemoveSetting(&logLastFrameDrawsAtExit);
}

std::array<SettingBase*, Debug::kEarlySettingCount> Debug::EarlySettings()
{
    // Registering and unregistering both walk this array, so they cannot drift apart. Keep
    // kEarlySettingCount equal to its length: with a larger count the last pointers would be null,
    // and a smaller one does not compile.
    return {&enableEventCapture, &enableProfileCapture, &raygunIncludeStackTrace, &isAutoCheckingWatchedFiles};
}

bool Debug::TakeOneRunStackTraceSwitch()
{
    // Call it once a run: a second call would read the value already turned off and forget the
    // true one. With true stored, true is remembered and false is saved; after a crash the next
    // start reads and remembers false, while an orderly end saves true again.
    initialRaygunIncludeStackTrace = raygunIncludeStackTrace.GetValue();
    if (initialRaygunIncludeStackTrace)
    {
        raygunIncludeStackTrace.SetValue(false);
        raygunIncludeStackTrace.NotifyChanged(false);
        // Saved now because a crashing run never reaches a later save.
        if (ASSERT(g_settingSystem != NULL))
            g_settingSystem->SaveChangedGroups();
    }
    return initialRaygunIncludeStackTrace;
}

void Debug::RestoreOneRunStackTraceSwitch()
{
    if (raygunIncludeStackTrace.GetValue() == initialRaygunIncludeStackTrace)
        return;
    raygunIncludeStackTrace.SetValue(initialRaygunIncludeStackTrace);
    raygunIncludeStackTrace.NotifyChanged(false);
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->SaveChangedGroups();
}

void Debug::SetWorldClient(WorldClient* client)
{
    debugWorldSettings.SetWorldClient(client);
}

FilePath Debug::GetWorldEventLogFileName(int64_t id, const char* extension) const
{
    return DiagnosticsFileName(enableWorldEventLog, id, extension);
}

FilePath Debug::GetPacketLogFileName(int64_t id, const char* extension) const
{
    return DiagnosticsFileName(enablePacketLog, id, extension);
}

FilePath Debug::GetEventCaptureFileName(int64_t id, const char* extension) const
{
    return DiagnosticsFileName(enableEventCapture, id, extension);
}

void Debug::RenderMeshDebug(const Mesh* mesh, Camera& camera, const Matrix44& worldTransform) const
{
    if (mesh == nullptr)
        return;
    // The switches are independent and read at each call, so several kinds may be drawn over one
    // another.
    if (renderDebugSettings.showMeshPoints.GetValue())
        MeshDebugDraw::RenderPoints(*mesh, camera, worldTransform);
    if (renderDebugSettings.showMeshBones.GetValue())
        MeshDebugDraw::RenderBones(*mesh, camera, worldTransform);
    if (renderDebugSettings.showMeshTriangle.GetValue())
        MeshDebugDraw::RenderDebugTriangle(*mesh, camera, worldTransform);
}
