/*
 * Checks the Debug container, which holds the debug switches and gives access to the latency,
 * tracer, world and render settings. Stored settings are followed along their path: registered in
 * the Debug group of a setting system, loaded, changed, announced with NotifyChanged and saved to
 * a recording store. Order matters there, since registration has to come before the first load.
 * Further tests cover file names, the command sent to a match client, the reports on destruction
 * and mesh drawing.
 */
#include "Game/Debug/Debug.h"

#include "Core/Math/Matrix44.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/SettingGroup.h"
#include "Support/FakeMatchClient.h"
#include "Support/MeshDebugScene.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/SettingValueText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The stored text of the setting in its group's store; empty when the store lacks it.
std::string StoredDebugValue(RecordingSettingArchiver& archiver, const std::string& key)
{
    for (const RecordingArchive::Entry& entry : archiver.StoreOf("Debug").Entries())
    {
        if (entry.label == key)
            return entry.value;
    }
    // The callers compare with "true" or "false", so a missing entry fails their check instead of
    // passing for a switch that is off.
    return std::string();
}

// One run of the program as far as the stored switches go: a setting system on the store, with the
// container's four registered until the run ends.
class DebugSettingsRun
{
public:
    explicit DebugSettingsRun(RecordingSettingArchiver& archiver)
    {
        // The archiver belongs to the caller, so its store outlives this run and a later run can
        // load what this one saved.
        settings->SetArchiver(&archiver);
        debug.RegisterEarlySettings();
    }
    // Runs while the members are still alive; afterwards debug is destroyed first and the setting
    // system, declared before it, last.
    ~DebugSettingsRun() { debug.UnregisterEarlySettings(); }
    DebugSettingsRun(const DebugSettingsRun&) = delete;
    DebugSettingsRun& operator=(const DebugSettingsRun&) = delete;

    ScopedSettingSystem settings;
    PoolRegistryScope pools;
    Debug debug;
};

Strings SettingNamesOf(const SettingGroup& group)
{
    Strings names;
    // The names keep the group's own order, so comparing the result checks the order of
    // registration as well.
    for (int32_t i = 0; i < group.SettingCount(); ++i)
        names.emplace_back(group.GetSetting(i)->GetName());
    return names;
}
}

TEST(DebugTest, TheDebugGroupsTwelveSwitchesStartFromTheirDefaults)
{
    OutputCapture output;
    PoolRegistryScope pools;
    Debug debug;
    // Each row ties a member to its key and default, so two settings built with each other's key
    // would be noticed. Values are compared as text, which lets one table hold both bools and
    // numbers.
    const struct
    {
        const SettingBase* setting;
        const char* key;
        const char* defaultText;
    } rows[] = {
        {&debug.lanFrontEnd, "lanFrontEnd", "false"},
        {&debug.lanValidateChecksumTickInterval, "lanValidateChecksumTickInterval", "5000"},
        {&debug.enableWorldEventLog, "enableWorldEventLog", "false"},
        {&debug.enablePacketLog, "enablePacketLog", "false"},
        {&debug.overrideFollowHeroWithSelection, "overrideFollowHeroWithSelection", "false"},
        {&debug.enableEventCapture, "enableEventCapture", "false"},
        {&debug.enableProfileCapture, "enableProfileCapture", "false"},
        {&debug.raygunIncludeStackTrace, "raygunIncludeStackTrace", "true"},
        {&debug.isAutoCheckingWatchedFiles, "isAutoCheckingWatchedFiles", "true"},
        {&debug.shouldSaveRecordPlaybackSnapshots, "shouldSaveRecordPlaybackSnapshots", "false"},
        {&debug.autoExportActiveHeroCombatLogLevel, "autoExportActiveHeroCombatLogLevel", "-1"},
        {&debug.logLastFrameDrawsAtExit, "logLastFrameDrawsAtExit", "false"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.key);
        EXPECT_STREQ(row.setting->GetName(), row.key);
        EXPECT_STREQ(row.setting->GetGroupName(), "Debug");
        EXPECT_EQ(SettingValueText(*row.setting), row.defaultText);
    }
    // Both latency objects call their switch isEnabled, and the group name tells them apart. The
    // tracer's switch shares the plain Debug group.
    EXPECT_STREQ(debug.GetClientLatency().isEnabled.GetGroupName(), "Debug-ClientLatency");
    EXPECT_STREQ(debug.GetServerLatency().isEnabled.GetGroupName(), "Debug-ServerLatency");
    EXPECT_STREQ(debug.GetProfilerTracer().isProfilerTracerEnabled.GetGroupName(), "Debug");
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugTest, FourEarlySwitchesAreStoredAndTheyAreRegisteredBeforeTheLoad)
{
    OutputCapture output;
    RecordingSettingArchiver archiver;
    {
        DebugSettingsRun run(archiver);
        // The four settings share one group name, so registering them makes a single group. A
        // wrong count stops the test before GetGroup(0) is used.
        ASSERT_EQ(run.settings->GroupCount(), 1);
        EXPECT_STREQ(run.settings->GetGroup(0)->GetName(), "Debug");
        EXPECT_EQ(SettingNamesOf(*run.settings->GetGroup(0)),
                  (Strings{"enableEventCapture", "enableProfileCapture", "raygunIncludeStackTrace",
                           "isAutoCheckingWatchedFiles"}));
        run.settings->LoadSettings();
        run.debug.UnregisterEarlySettings();
        EXPECT_EQ(run.settings->GetGroup(0)->SettingCount(), 0);
        EXPECT_TRUE(output.IsClean());

        // After the first load a registration is reported, once for each of the four.
        run.debug.RegisterEarlySettings();
    }
    EXPECT_EQ(output.Asserts(), Strings(4, "!haveSettingsBeenLoadedOnce"));
}

TEST(DebugTest, TheLastFrameSwitchAndTheHudTestStateAreStoredInTheGroupAfterTheEarlyFour)
{
    OutputCapture output;
    RecordingSettingArchiver archiver;
    DebugSettingsRun run(archiver);
    run.debug.RegisterRunCheckSettings();
    EXPECT_EQ(SettingNamesOf(*run.settings->GetGroup(0)),
              (Strings{"enableEventCapture", "enableProfileCapture", "raygunIncludeStackTrace",
                       "isAutoCheckingWatchedFiles", "logLastFrameDrawsAtExit", "hudTestState"}));
    run.debug.UnregisterRunCheckSettings();
    EXPECT_EQ(run.settings->GetGroup(0)->SettingCount(), 4);
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugTest, EachChangeOfTheLanFrontEndSendsItsSignalAndNoOtherSwitchSendsOne)
{
    OutputCapture output;
    RecordingGameSlots slots;
    PoolRegistryScope pools;
    Debug debug;
    for (const bool value : {true, false})
    {
        // The value goes to true, then to false. Each pair of SetValue and NotifyChanged must give
        // one signal, so two in all.
        debug.lanFrontEnd.SetValue(value);
        debug.lanFrontEnd.NotifyChanged(false);
    }
    debug.enablePacketLog.SetValue(true);
    debug.enablePacketLog.NotifyChanged(false);
    EXPECT_EQ(slots.Types(), (std::vector<GameSignalType>{GameSignalType::LanFrontEndSettingChanged,
                                                          GameSignalType::LanFrontEndSettingChanged}));
    EXPECT_TRUE(output.IsClean());

    // Only the LAN switch is watched: any other setting is a mistake.
    debug.OnSettingChanged(debug.enablePacketLog);
    EXPECT_EQ(output.Asserts(), Strings{"false"});
    // Still the two from before: the wrong setting is reported but sends no signal.
    EXPECT_EQ(slots.signals.size(), 2u);
}

TEST(DebugTest, TheStackTraceSwitchIsStoredOffWhileARunLastsAndBackOnAfterAnOrderlyEnd)
{
    OutputCapture output;
    RecordingSettingArchiver archiver;
    // Two runs over the same store, the first from the defaults.
    for (int32_t runIndex = 0; runIndex < 2; ++runIndex)
    {
        SCOPED_TRACE(runIndex);
        DebugSettingsRun run(archiver);
        run.settings->LoadSettings();
        // Drops whatever was saved up to here, so the list holds just the saves made by the two
        // calls below.
        archiver.savedGroups.clear();
        // Taking the switch sets it to false and saves at once, so a run that breaks off before
        // the restoring leaves "false" in the store. GetInitialRaygunIncludeStackTrace still tells
        // what the run began with, here true.
        EXPECT_TRUE(run.debug.TakeOneRunStackTraceSwitch());
        EXPECT_TRUE(run.debug.GetInitialRaygunIncludeStackTrace());
        EXPECT_FALSE(run.debug.raygunIncludeStackTrace.GetValue());
        EXPECT_EQ(archiver.savedGroups, Strings{"Debug"});
        EXPECT_EQ(StoredDebugValue(archiver, "raygunIncludeStackTrace"), "false");

        run.debug.RestoreOneRunStackTraceSwitch();
        EXPECT_TRUE(run.debug.raygunIncludeStackTrace.GetValue());
        EXPECT_EQ(archiver.savedGroups, (Strings{"Debug", "Debug"}));
        // The second pass loads this value. Had the first run left "false" behind, taking the
        // switch would return false there.
        EXPECT_EQ(StoredDebugValue(archiver, "raygunIncludeStackTrace"), "true");
    }
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugTest, AStoredOffSwitchStaysOffAndNothingIsSaved)
{
    OutputCapture output;
    RecordingSettingArchiver archiver;
    DebugSettingsRun run(archiver);
    run.settings->LoadSettings();
    // Set, announced and saved, so the store really holds "false" before the calls under test.
    run.debug.raygunIncludeStackTrace.SetValue(false);
    run.debug.raygunIncludeStackTrace.NotifyChanged(false);
    run.settings->SaveChangedGroups();
    archiver.savedGroups.clear();

    EXPECT_FALSE(run.debug.TakeOneRunStackTraceSwitch());
    // Restoring must do nothing when nothing was taken; otherwise it would turn on a switch that
    // was stored off.
    run.debug.RestoreOneRunStackTraceSwitch();
    EXPECT_TRUE(archiver.savedGroups.empty());
    EXPECT_EQ(StoredDebugValue(archiver, "raygunIncludeStackTrace"), "false");
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugTest, DiagnosticFilesAreNamedOnlyWhileTheirSwitchIsOn)
{
    OutputCapture output;
    ScopedPlatformSystems systems;
    Debug debug;
    // The number passed to the getter leads the file name: 42 gives 42_, then come the time stamp
    // and the extension as it was passed in.
    const std::string prefix = systems.UserFolder("Diagnostics") + "/42_" + systems.coreApp.GetTimeStamp();
    const struct
    {
        Setting<bool>* isEnabled;
        // A function rather than a finished value, because each name is asked for twice, first
        // with the switch off and then with it on.
        std::function<FilePath()> name;
        const char* extension;
    } cases[] = {
        {&debug.enableWorldEventLog, [&] { return debug.GetWorldEventLogFileName(42, ".world.log"); }, ".world.log"},
        {&debug.enablePacketLog, [&] { return debug.GetPacketLogFileName(42, ".packets.log"); }, ".packets.log"},
        {&debug.enableEventCapture, [&] { return debug.GetEventCaptureFileName(42, ".client.ecap"); }, ".client.ecap"},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.extension);
        EXPECT_STREQ(item.name().GetBuffer(), "");
        item.isEnabled->SetValue(true);
        EXPECT_EQ(std::string(item.name().GetBuffer()), prefix + item.extension);
        item.isEnabled->SetValue(false);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugTest, TheMatchClientGivenToTheContainerReceivesTheDebugWorldSwitches)
{
    OutputCapture output;
    FakeMatchClient client;
    // Without a started game a change is not sent, so the flag is set before the switch is
    // changed.
    client.isGameStarted = true;
    PoolRegistryScope pools;
    Debug debug;
    debug.SetWorldClient(&client);
    debug.GetDebugWorldSettings().instantCaptures.SetValue(true);
    debug.GetDebugWorldSettings().instantCaptures.NotifyChanged(false);
    ASSERT_EQ(client.sentCommands.size(), 1u);
    EXPECT_EQ(client.sentCommands[0].id, CommandId::ExecuteDebugAction);
    debug.SetWorldClient(nullptr);
    EXPECT_TRUE(output.IsClean());
}

TEST(DebugTest, AContainerWhoseTracerWasLeftOpenReportsIt)
{
    OutputCapture output;
    ScopedPlatformSystems systems;
    {
        // The block ends the container while its tracer is open. A destructor's body runs before
        // the destructors of the members, hence the order of the two reports.
        Debug debug;
        debug.GetProfilerTracer().isProfilerTracerEnabled.SetValue(true);
        debug.GetProfilerTracer().Open();
    }
    // The container's own report, then the tracer's.
    EXPECT_EQ(output.Asserts(), (Strings{"file == NULL", "file == NULL"}));
}

TEST(DebugTest, TheMeshHookDrawsWhatTheMeshSwitchesAskFor)
{
    OutputCapture output;
    MeshDebugScene scene;
    PoolRegistryScope pools;
    Debug debug;
    RenderDebugSettings& settings = debug.GetRenderDebugSettings();
    // The mesh switches are still off, so neither a null mesh nor a real one may draw.
    debug.RenderMeshDebug(nullptr, scene.camera, Matrix44());
    debug.RenderMeshDebug(scene.mesh, scene.camera, Matrix44());
    EXPECT_TRUE(scene.shapes.draws.empty());
    EXPECT_TRUE(scene.prim2D.batches.empty());

    scene.mesh->debugTriangleIndex = 0;
    // Each switch alone: the shapes drawn (six per labelled basis) and the triangles.
    const struct
    {
        Setting<bool>* on;
        // At six shapes for a basis, the points give 2 * 6 = 12 and the bones 3 * 6 = 18. The
        // triangle is recorded in a list of its own and adds no shape.
        size_t shapes;
        size_t triangleDraws;
    } cases[] = {
        {&settings.showMeshPoints, 2 * 6, 0},
        {&settings.showMeshBones, 3 * 6, 0},
        {&settings.showMeshTriangle, 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.on->GetName());
        scene.shapes.draws.clear();
        scene.triangles.draws.clear();
        c.on->SetValue(true);
        debug.RenderMeshDebug(scene.mesh, scene.camera, Matrix44());
        // The null mesh must add nothing, or the counts below would be too high.
        debug.RenderMeshDebug(nullptr, scene.camera, Matrix44());
        c.on->SetValue(false);
        EXPECT_EQ(c.shapes, scene.shapes.draws.size());
        EXPECT_EQ(c.triangleDraws, scene.triangles.draws.size());
    }
    EXPECT_TRUE(output.IsClean());
}
