/*
 * Checks the loading of a shared profiler library and the calls that a Profiler makes through it.
 * The profiler takes the loader and the library path from its setting, and Toggle connects or
 * disconnects it. The test library notes each call in a log, which is cleared before a session and
 * compared as text afterwards.
 */
#include "CorePlatform/Posix/PosixProfilerLibraryLoader.h"

#include "Core/Debug/Profiler.h"
#include "Core/Debug/ProfilerApi.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Utility/Setting.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"
#include "Support/TestProfilerLibraryLog.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class PosixProfilerLibraryLoaderFixedTimeSystem : public TimeSystem
{
public:
    void GetLocalTime(SystemTime& out) override
    {
        // The year keeps its default value, which shows as 0000 in the folder name expected below.
        out = SystemTime();
        out.month = 11;
        out.day = 28;
        out.hour = 9;
        out.minute = 0;
        out.second = 59;
    }
    void FileTimeToLocalTime(FileTime, SystemTime& out) override { GetLocalTime(out); }
};
}

TEST(PosixProfilerLibraryLoaderTest, ALibraryThatCannotBeLoadedGivesNoOperations)
{
    OutputCapture capture;
    PosixProfilerLibraryLoader loader;
    EXPECT_EQ(nullptr, loader.Load("/nonexistent/libprofiler.so"));
    EXPECT_FALSE(loader.IsLoaded());
    ASSERT_EQ(1u, capture.Prints().size());
    // rfind with position 0 tests for a prefix. The reason after the colon is the system's own
    // text, so it is left out of the comparison.
    EXPECT_EQ(0u, capture.Prints()[0].rfind("Profiler library /nonexistent/libprofiler.so not loaded: ", 0));

    // A library without the entry is unloaded again.
    capture.Clear();
    // The C maths library does load, so this reaches the step where the entry is looked up and not
    // found.
    EXPECT_EQ(nullptr, loader.Load("libm.so.6"));
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_EQ((std::vector<std::string>{"Profiler library libm.so.6 does not offer KestuGetProfilerApi version 2\n"}),
              capture.Prints());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PosixProfilerLibraryLoaderTest, TheLibraryNamedInTheSettingFeedsTheProfilersScopes)
{
    OutputCapture capture;
    TestProfilerLibraryLog log;
    ASSERT_TRUE(log.IsReady());
    log.Clear();

    PosixProfilerLibraryLoader loader;
    Profiler profiler;
    // ProfilerScope is given a name but no profiler, so it has to find this one through the
    // global.
    const ScopedGlobal<Profiler> profilerGlobal(g_profiler, &profiler);
    profiler.SetLibraryLoader(&loader);
    profiler.GetLibrarySetting().SetValue(TestPaths::ProfilerLibrary());

    profiler.Toggle(false);
    ASSERT_TRUE(profiler.IsConnected());
    EXPECT_TRUE(loader.IsLoaded());
    {
        // The block ends the scope before Tick, which is why Leave comes ahead of Tick in the log.
        ProfilerScope scope("Game::OnUpdate");
    }
    profiler.Tick();
    profiler.Toggle(false);
    EXPECT_FALSE(loader.IsLoaded());
    // Toggle(false) opens with 0 and a host name; the capture to a file in the next test opens
    // with 1 and a path.
    EXPECT_EQ("Startup;CreateContext arena 2097152;Open Kestu 0 localhost;Enter Game::OnUpdate;Leave;Tick;"
              "Close;DestroyContext;Shutdown;",
              log.Read());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PosixProfilerLibraryLoaderTest, ACaptureToAFileGoesToTheDiagnosticsFolder)
{
    OutputCapture capture;
    ScopedTempFolder folder{true};
    PosixFileSystem fileSystem;
    // The target path is built from the data folder and the local time, so both globals are
    // replaced before the toggle.
    const ScopedGlobal<FileSystem> fileSystemGlobal(g_fileSystem, &fileSystem);
    PosixProfilerLibraryLoaderFixedTimeSystem timeSystem;
    const ScopedGlobal<TimeSystem> timeSystemGlobal(g_timeSystem, &timeSystem);
    TestProfilerLibraryLog log;
    ASSERT_TRUE(log.IsReady());
    log.Clear();

    PosixProfilerLibraryLoader loader;
    Profiler profiler;
    profiler.SetLibraryLoader(&loader);
    profiler.GetLibrarySetting().SetValue(TestPaths::ProfilerLibrary());
    profiler.Toggle(true);
    EXPECT_TRUE(profiler.IsConnected());
    // Ends the session without a second Toggle, while the loader and the globals are still in
    // place.
    profiler.Teardown();

    const std::string expectedTarget =
        folder.DataHome() + "/Varnholt Games/Kestu/Diagnostics/Profile-0000-11-28_09-00-59";
    EXPECT_NE(std::string::npos, log.Read().find("Open Kestu 1 " + expectedTarget + ";")) << log.Read();
    EXPECT_TRUE(capture.IsClean());
}
