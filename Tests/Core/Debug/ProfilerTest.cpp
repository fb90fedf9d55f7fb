/*
 * Runs the profiler against a fake library that writes its calls to g_calls, so that tests compare
 * whole call sequences as text. Toggle connects a disconnected profiler by loading and starting
 * the library, creating a context in an arena and opening the connection; a connected one it takes
 * down in the reverse order. ProfilerScope objects reach the profiler through g_profiler, which
 * the fixture points at its own. The results of the fake calls are globals that a test sets before
 * Toggle to make one step fail.
 */
#include "Core/Debug/Profiler.h"

#include "Core/Debug/ProfilerApi.h"
#include "Core/Debug/ProfilerLibraryLoader.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingGroup.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Every call of the fake library, in order.
Strings g_calls;
// Zero lets the step succeed, for this and for g_openResult; the tests use 3 and 12 to make them
// fail.
int32_t g_startupResult = 0;
int32_t g_openResult = 0;
// What CreateContext hands out. Null plays a creation that failed.
void* g_createdContext = nullptr;
// Only its address is used, as a context that is not null.
int g_contextObject = 0;

// The entries are matched by position, so they must follow the member order of ProfilerApi. The
// lambdas capture nothing and therefore reach the log and the results through globals.
const ProfilerApi kFakeApi = {
    [] {
        g_calls.emplace_back("Startup");
        return g_startupResult;
    },
    [] { g_calls.emplace_back("Shutdown"); },
    [](void* arena, int32_t arenaSize) -> void* {
        // Notes whether there is an arena and not its address, which would differ from run to run.
        g_calls.emplace_back("CreateContext " + std::to_string(arenaSize) + (arena != nullptr ? " arena" : " null"));
        return g_createdContext;
    },
    [](void*) { g_calls.emplace_back("DestroyContext"); },
    [](void*, const char* applicationName, const char*, int32_t toFile, const char* target) {
        g_calls.emplace_back(std::string("Open ") + applicationName + " " + std::to_string(toFile) + " " + target);
        return g_openResult;
    },
    [](void*) { g_calls.emplace_back("Close"); },
    [](void*, const char* name) { g_calls.emplace_back(std::string("Enter ") + name); },
    [](void*) { g_calls.emplace_back("Leave"); },
    [](void*) { g_calls.emplace_back("Tick"); },
};

class FakeLoader : public ProfilerLibraryLoader
{
public:
    const ProfilerApi* Load(const char* libraryName) override
    {
        g_calls.push_back(std::string("Load ") + libraryName);
        // Compared as strings, since two const char pointers would be compared by address. Any
        // other name plays a library that cannot be found.
        return std::string(libraryName) == "fakeprofiler.so" ? &kFakeApi : nullptr;
    }
    void Unload() override { g_calls.emplace_back("Unload"); }
};

class FixedTimeSystem : public TimeSystem
{
public:
    void GetLocalTime(SystemTime& out) override
    {
        // Clears the fields not set below. Month, day, minute and second have one digit each, so
        // the expected file name also shows that they are padded with a zero.
        out = SystemTime();
        out.year = 2024;
        out.month = 3;
        out.day = 5;
        out.hour = 14;
        out.minute = 7;
        out.second = 9;
    }
    void FileTimeToLocalTime(FileTime, SystemTime& out) override { GetLocalTime(out); }
};

// A profiler installed as g_profiler with the fake loader, its setting naming the fake library.
class ProfilerTest : public ::testing::Test
{
protected:
    ProfilerTest()
    {
        // The log and the results outlast a test, so each one starts by putting them back to a
        // library that works.
        g_calls.clear();
        g_startupResult = 0;
        g_openResult = 0;
        g_createdContext = &g_contextObject;
        previous = g_profiler;
        g_profiler = &profiler;
        profiler.SetLibraryLoader(&loader);
        profiler.GetLibrarySetting().SetValue("fakeprofiler.so");
    }

    ~ProfilerTest() override
    {
        // Some tests end connected, and a profiler destroyed in that state asserts.
        profiler.Teardown();
        g_profiler = previous;
    }

    OutputCapture capture;
    FakeLoader loader;
    Profiler profiler;
    Profiler* previous = nullptr;
};
}

TEST_F(ProfilerTest, ScopesCostNothingWhileDisconnected)
{
    {
        ProfilerScope scope("Game::OnUpdate");
        profiler.BeginScope("Core::OnUpdate");
        profiler.EndScope();
        profiler.Tick();
    }
    // A scope has to bear a null g_profiler as well. It sits in a block of its own, so that its
    // constructor and destructor both run under the null pointer; the fixture puts the former one
    // back.
    g_profiler = nullptr;
    {
        ProfilerScope scope("Present");
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(profiler.IsConnected());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ProfilerTest, ToggleConnectsToTheLocalServerAndFeedsItTheScopes)
{
    profiler.Toggle(false);
    EXPECT_TRUE(profiler.IsConnected());
    // The arena of 2 * 1024 * 1024 = 2097152 bytes exists before the context is made. The texts
    // after Open are the application name, the toFile flag and the target.
    EXPECT_EQ((Strings{"Load fakeprofiler.so", "Startup", "CreateContext 2097152 arena", "Open Kestu 0 localhost"}),
              g_calls);

    g_calls.clear();
    {
        ProfilerScope outer("Game::OnUpdate");
        // Destroyed before outer, as locals go in reverse order. Leave carries no name, so the
        // library has to pair it with the latest Enter.
        ProfilerScope inner("Counters::Update");
    }
    profiler.Tick();
    EXPECT_EQ((Strings{"Enter Game::OnUpdate", "Enter Counters::Update", "Leave", "Leave", "Tick"}), g_calls);

    g_calls.clear();
    profiler.Toggle(false);
    EXPECT_FALSE(profiler.IsConnected());
    EXPECT_EQ((Strings{"Close", "DestroyContext", "Shutdown", "Unload"}), g_calls);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ProfilerTest, ACaptureToAFileIsNamedAfterTheLocalTime)
{
    FixedTimeSystem timeSystem;
    TimeSystem* previousTimeSystem = g_timeSystem;
    g_timeSystem = &timeSystem;
    profiler.Toggle(true);
    // The name is built inside Toggle, so the time system is no longer needed. It is put back
    // before the ASSERT below, which can leave the test early.
    g_timeSystem = previousTimeSystem;

    ASSERT_EQ(4u, g_calls.size());
    // Without a file system only the name is known.
    EXPECT_EQ("Open Kestu 1 Profile-2024-03-05_14-07-09", g_calls[3]);
    EXPECT_EQ(Strings{"g_fileSystem != NULL"}, capture.Asserts());
    EXPECT_TRUE(profiler.IsConnected());
}

TEST_F(ProfilerTest, AScopeOutlivingTheConnectionClosesNothing)
{
    profiler.Toggle(false);
    g_calls.clear();
    {
        ProfilerScope scope("Game::OnUpdate");
        // Disconnects with the scope still open. Its destructor then finds no connection, and the
        // log ends at Unload without a Leave.
        profiler.Toggle(false);
    }
    EXPECT_EQ((Strings{"Enter Game::OnUpdate", "Close", "DestroyContext", "Shutdown", "Unload"}), g_calls);

    // Nor does a scope begun before the connection close a zone it never opened.
    g_calls.clear();
    {
        ProfilerScope scope("Game::OnUpdate");
        profiler.Toggle(false);
    }
    // A Leave from the scope's destructor would stand last here instead of Open.
    EXPECT_EQ("Open Kestu 0 localhost", g_calls.back());
}

TEST_F(ProfilerTest, WithoutALibraryToggleReportsAndLeavesEverythingReleased)
{
    struct Case
    {
        const char* libraryName;
        bool hasLoader;
        Strings calls;
    };
    // A failed load still ends in Unload, even after Load gave null. Without a loader there is
    // nothing to call, and the log stays empty.
    const Case cases[] = {
        {"", true, {"Unload"}},
        {"missing.so", true, {"Load missing.so", "Unload"}},
        {"fakeprofiler.so", false, {}},
    };
    for (const Case& c : cases)
    {
        g_calls.clear();
        capture.Clear();
        profiler.GetLibrarySetting().SetValue(c.libraryName);
        profiler.SetLibraryLoader(c.hasLoader ? &loader : nullptr);
        profiler.Toggle(false);
        EXPECT_EQ(Strings{"Unable to load Telemetry"}, capture.Errors()) << c.libraryName;
        EXPECT_EQ(c.calls, g_calls) << c.libraryName;
        EXPECT_FALSE(profiler.IsConnected());
    }
    profiler.SetLibraryLoader(&loader);
}

TEST_F(ProfilerTest, ALibraryThatDoesNotStartIsReportedAndUnloaded)
{
    // A start that failed is not paired with Shutdown: only the load is undone.
    g_startupResult = 3;
    profiler.Toggle(false);
    EXPECT_EQ(Strings{"Unable to load Telemetry"}, capture.Errors());
    EXPECT_EQ((Strings{"Load fakeprofiler.so", "Startup", "Unload"}), g_calls);
    EXPECT_FALSE(profiler.IsConnected());

    g_calls.clear();
    capture.Clear();
    g_startupResult = 0;
    // Now the start succeeds and the context is missing, so Shutdown is due, but neither Open nor
    // DestroyContext is called.
    g_createdContext = nullptr;
    profiler.Toggle(false);
    EXPECT_EQ(Strings{"Unable to load Telemetry"}, capture.Errors());
    EXPECT_EQ((Strings{"Load fakeprofiler.so", "Startup", "CreateContext 2097152 arena", "Shutdown", "Unload"}),
              g_calls);
}

TEST_F(ProfilerTest, AFailedOpenIsReportedWithTheLibrarysCode)
{
    // The context exists by the time Open fails, so it is destroyed; Close is left out because
    // nothing was opened.
    g_openResult = 12;
    profiler.Toggle(false);
    EXPECT_EQ(Strings{"Profiler could not connect to the server. Error Code: 12"}, capture.Errors());
    EXPECT_FALSE(profiler.IsConnected());
    EXPECT_EQ((Strings{"Load fakeprofiler.so", "Startup", "CreateContext 2097152 arena", "Open Kestu 0 localhost",
                       "DestroyContext", "Shutdown", "Unload"}),
              g_calls);

    // Released, so a later toggle connects afresh.
    g_openResult = 0;
    profiler.Toggle(false);
    EXPECT_TRUE(profiler.IsConnected());
}

TEST_F(ProfilerTest, DestroyingAConnectedProfilerIsReportedAndStillReleasesIt)
{
    // A profiler of its own, since the fixture tears its one down before destroying it.
    auto connected = std::make_unique<Profiler>();
    connected->SetLibraryLoader(&loader);
    connected->GetLibrarySetting().SetValue("fakeprofiler.so");
    connected->Toggle(false);
    g_calls.clear();
    connected.reset();
    // Both asserts look at what is still held, so they come before the release; the release then
    // takes the same steps as a disconnecting Toggle.
    EXPECT_EQ((Strings{"arena == NULL", "context == NULL"}), capture.Asserts());
    EXPECT_EQ((Strings{"Close", "DestroyContext", "Shutdown", "Unload"}), g_calls);
}

TEST_F(ProfilerTest, TheLibraryIsNamedInTheGroupProfiler)
{
    ScopedSettingSystem settingSystem;
    profiler.RegisterSettings();
    SettingGroup* group = settingSystem->FindGroup("Profiler");
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(1, group->SettingCount());
    EXPECT_STREQ("Library", group->GetSetting(0)->GetName());
    // The fixture's SetValue changed the value but not the default.
    EXPECT_STREQ("", profiler.GetLibrarySetting().GetDefaultValue());
    profiler.UnregisterSettings();
    EXPECT_TRUE(capture.IsClean());
}
