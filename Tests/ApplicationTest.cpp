#include "Application.h"

#include "BuildInfo.h"
#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/CrashHandler.h"
#include "Core/Debug/Memory.h"
#include "Core/Debug/Profiler.h"
#include "Core/File/FileSystem.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Input/InputSystem.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/ExeVersionText.h"
#include "Core/String/StringSystem.h"
#include "Core/Time/FrameClock.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Core.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingGroup.h"
#include "Core/Utility/SettingSystem.h"
#include "Core/Utility/ThreadSystem.h"
#include "CorePlatform/Dialog/SelectStringDialog.h"
#include "CorePlatform/Posix/PosixSingleInstance.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "CorePlatform/Sdl/SdlSpecialKeys.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameStressTest.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainView.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/ChildProcess.h"
#include "Support/ProgramSystems.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestENetHost.h"
#include "Support/TestPaths.h"
#include "SystemOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kProcessLimit = 30s;
// Long enough for a good number of frames of a loop that never sleeps.
constexpr auto kFrameTime = 200ms;
constexpr const char* kLastSetupLine = "DataSystem read took ";

std::string ExpectedVersion()
{
    return std::to_string(KESTU_VERSION_MAJOR) + "." + std::to_string(KESTU_VERSION_MINOR) + "." +
           std::to_string(KESTU_VERSION_RELEASE) + "." + std::to_string(KESTU_VERSION_BUILD);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The logs in the Diagnostics folder of one application folder, in name order.
std::vector<fs::path> FindLogs(const fs::path& dataHome, const std::string& appFolder)
{
    std::vector<fs::path> logs;
    const fs::path folder = dataHome / "Varnholt Games" / appFolder / "Diagnostics";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        if (entry.path().filename().string().rfind("Log-", 0) == 0 && entry.path().extension() == ".txt")
            logs.push_back(entry.path());
    }
    return logs;
}

std::string ReadOnlyLog(const fs::path& dataHome, const std::string& appFolder)
{
    const std::vector<fs::path> logs = FindLogs(dataHome, appFolder);
    EXPECT_EQ(logs.size(), 1u);
    return logs.empty() ? std::string() : ReadFile(logs[0]);
}

// Empty when each text is found after the one before it; otherwise the first text missing.
std::string FindInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    size_t position = 0;
    for (const std::string& part : parts)
    {
        const size_t found = text.find(part, position);
        if (found == std::string::npos)
            return part;
        position = found + part.size();
    }
    return std::string();
}

// The number of files of the line "DataSystem read took %d ms (%d files)"; -1 without the line.
int32_t DataFilesRead(const std::string& text)
{
    const size_t line = text.find("DataSystem read took ");
    const size_t open = text.find(" ms (", line);
    if (line == std::string::npos || open == std::string::npos)
        return -1;
    return std::atoi(text.c_str() + open + 5);
}

// The first of the log's assertion and error reports, one a line, and how many there were in all;
// empty without any.
std::string ReportLines(const std::string& log)
{
    constexpr int32_t kShownReports = 10;
    std::istringstream lines(log);
    std::string line;
    std::string shown;
    int32_t count = 0;
    while (std::getline(lines, line))
    {
        if (line.find("): assert(") == std::string::npos && line.find("): Error - ") == std::string::npos)
            continue;
        if (++count <= kShownReports)
            shown += line + "\n";
    }
    return count == 0 ? std::string() : shown + std::to_string(count) + " reports";
}

// A run in this process, on a user folder and a single-instance guard of its own.
class ApplicationTest : public ::testing::Test
{
protected:
    // The project's data in a data folder of the test's own, the run in a platform folder inside it.
    ApplicationTest()
    {
        environment.Set("XDG_DATA_HOME", DataHome());
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        fs::create_directories(folder / "Data/Linux");
        for (const auto& entry : fs::directory_iterator(TestPaths::DataDir()))
        {
            if (entry.is_directory() && entry.path().filename() != "Linux")
                fs::create_directory_symlink(entry.path(), fs::path(folder / "Data") / entry.path().filename());
        }
        previousFolder = fs::current_path();
        fs::current_path(folder / "Data/Linux");
    }

    ~ApplicationTest() override { fs::current_path(previousFolder); }

    std::string DataHome() const { return folder / "data"; }

    int32_t RunMain(Application& application, const std::vector<const char*>& args)
    {
        std::vector<std::string> texts = {"KestuClient"};
        texts.insert(texts.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return application.Main(static_cast<int32_t>(texts.size()), pointers.data());
    }

    ScopedTempFolder folder;
    ScopedEnvironment environment;
    fs::path previousFolder;
};

// The user closes the window as soon as it can be drawn in, so the frame loop ends after
// the events that wait. A crash in this process must never start the test program again as
// a crash report.
class TestApplication : public Application
{
protected:
    bool CreateRenderDevice() override
    {
        if (!Application::CreateRenderDevice())
            return false;
        g_mainWindow->Close();
        return true;
    }
    const char* CrashReportProgram() const override { return ""; }
};

// Looks at the running program where its render device is made: every system before it
// exists, is registered and is set up.
class ObservingApplication : public TestApplication
{
public:
    std::vector<std::string> groupNames;
    std::string apiKey = "unread";
    std::string serviceAddress = "unread";
    int32_t counterCount = -1;
    bool isCrashHandlerInstalled = false;
    bool isUserFolderKnown = false;

protected:
    bool CreateRenderDevice() override
    {
        for (int32_t i = 0; i < g_settingSystem->GroupCount(); ++i)
        {
            const SettingGroup* group = g_settingSystem->GetGroup(i);
            groupNames.emplace_back(group->GetName());
            for (int32_t j = 0; j < group->SettingCount(); ++j)
            {
                const SettingBase* setting = group->GetSetting(j);
                const std::string name = std::string(group->GetName()) + "." + setting->GetName();
                if (name == "CrashReport.ApiKey")
                    apiKey = static_cast<const Setting<SettingString>*>(setting)->GetValue().GetBuffer();
                if (name == "CrashReport.ServiceAddress")
                    serviceAddress = static_cast<const Setting<SettingString>*>(setting)->GetValue().GetBuffer();
            }
        }
        counterCount = g_counters->CounterCount();
        isCrashHandlerInstalled = g_crashHandler != nullptr;
        isUserFolderKnown = g_userFilePathInfo->mode == UserFilePathInfo::kModeLocalAppData;
        return TestApplication::CreateRenderDevice();
    }
};

// The stored "raygunIncludeStackTrace" of the user folder's "Debug" group: "true", "false", or empty
// while there is no such file or value.
std::string StoredStackTraceSwitch(const fs::path& userFolder)
{
    const std::string text = ReadFile(userFolder / "Setting/Debug.setting");
    const std::string key = "raygunIncludeStackTrace";
    const size_t found = text.find(key);
    if (found == std::string::npos)
        return std::string();
    std::istringstream rest(text.substr(found + key.size()));
    std::string value;
    rest >> value;
    return value;
}

// Looks at the stored switch and at what crash reports carry while the program runs.
class StackTraceObservingApplication : public TestApplication
{
public:
    explicit StackTraceObservingApplication(fs::path userFolder_)
        : userFolder(std::move(userFolder_))
    {
    }

    std::string storedDuringRun = "unread";
    bool doReportsIncludeStackTrace = false;

protected:
    bool CreateRenderDevice() override
    {
        storedDuringRun = StoredStackTraceSwitch(userFolder);
        doReportsIncludeStackTrace = GetCrashReportClient() != nullptr && GetCrashReportClient()->IncludesStackTrace();
        return TestApplication::CreateRenderDevice();
    }

private:
    fs::path userFolder;
};

// Runs the stress test as "-runStress" does, with one client, and watches that client through the
// frame loop: once it plays, the frames that follow are drawn by the render the program runs, and
// after a few of them the last one's draws are taken and the window closes. A client that never plays closes it at
// the time limit.
class StressWatchingApplication : public Application
{
public:
    static constexpr int32_t kWatchedFrames = 5;
    static constexpr auto kPlayLimit = 240s;

    bool hasPlayed = false;
    // Across the ground, from the camera's focus to the client's hero when it first plays.
    float focusToHeroDistance = -1.0f;
    int32_t skinnedMeshDrawsInScene = -1;
    int32_t brushDraws = -1;

protected:
    bool CreateRenderDevice() override
    {
        // The settings are read by now: one client beside its host on a port the system just chose.
        if (g_game != nullptr)
            g_game->GetStressTest().clientCount.SetValue(1);
        if (g_gameSettings != nullptr)
            g_gameSettings->LanPort.SetValue(TestENetHost::UnusedPort());
        deadline = std::chrono::steady_clock::now() + kPlayLimit;
        return Application::CreateRenderDevice();
    }

    void OnIdle() override
    {
        Application::OnIdle();
        if (isDone || g_game == nullptr || g_mainWindow == nullptr)
            return;
        WorldClient* first = g_game->GetStressTest().GetFirstClient();
        const MainView* view = first != nullptr && first->IsPlaying() ? first->GetPresentedMainView() : nullptr;
        if (view == nullptr)
        {
            if (std::chrono::steady_clock::now() > deadline)
                Finish();
            return;
        }
        if (!hasPlayed)
        {
            hasPlayed = true;
            Entity* hero = first->GetActivePlayer().HeroUnit();
            if (hero != nullptr)
            {
                const Vector3 toHero =
                    hero->IUnit()->basis.GetRenderBasis().position - view->GetCamera().GetFocusPosition();
                focusToHeroDistance = std::sqrt(toHero.x * toHero.x + toHero.z * toHero.z);
            }
            firstWatchedFrame = view->GetFrameCount();
            return;
        }
        if (view->GetFrameCount() - firstWatchedFrame < kWatchedFrames)
            return;
        skinnedMeshDrawsInScene = 0;
        for (int32_t i = 0; i < kShaderIdCount; ++i)
        {
            const ShaderId id = static_cast<ShaderId>(i);
            if (std::string(ToString(id)).rfind("Mesh_Skinned", 0) == 0)
                skinnedMeshDrawsInScene += GetRenderCallbacks().LastFrameSceneColorDrawsOf(id);
        }
        brushDraws = GetRenderCallbacks().LastFrameDrawsOf(ShaderId::Prim2DBrushStateNormal);
        Finish();
    }

    const char* CrashReportProgram() const override { return ""; }

private:
    void Finish()
    {
        isDone = true;
        g_mainWindow->Close();
    }

    std::chrono::steady_clock::time_point deadline;
    int32_t firstWatchedFrame = 0;
    bool isDone = false;
};

// The program itself, started on a data folder of its own from a platform folder inside it.
class ProgramProcessTest : public ApplicationTest
{
protected:
    bool Start(ChildProcess& child, const std::vector<std::string>& arguments, const std::string& dataHome,
               const std::string& workingFolder = "Data/Linux")
    {
        return child.Start(TestPaths::ClientPath(), arguments,
                           {"XDG_DATA_HOME=" + dataHome, "SDL_VIDEODRIVER=offscreen"}, folder / workingFolder);
    }

    // Headless, the frame loop runs until it is asked to end: waits for the last line of the
    // set-up, lets the loop take frames for a moment and sends the signal. The program must end
    // within kProcessLimit of the signal; a loaded machine may give the set-up longer.
    static int EndRunWith(ChildProcess& child, int signalNumber, std::chrono::milliseconds setupLimit = kProcessLimit)
    {
        if (!child.WaitForOutput(kLastSetupLine, setupLimit))
            return -2;
        std::this_thread::sleep_for(kFrameTime);
        child.Signal(signalNumber);
        return child.Wait(kProcessLimit);
    }
};
}

TEST_F(ApplicationTest, RunBuildsEverySystemLogsItsStartAndTearsEverythingDown)
{
    TestApplication application;
    EXPECT_EQ(RunMain(application, {}), 0);

    EXPECT_EQ(SystemsLeftSet(), std::vector<std::string>{});
    EXPECT_FALSE(application.IsDuplicateInstance());
    EXPECT_FALSE(application.IsDumpingMetaData());
    EXPECT_EQ(std::string(g_exeVersionText.GetBuffer()), ExpectedVersion());

    const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(FindInOrder(log, {"Log Opened: " + DataHome() + "/Varnholt Games/" KESTU_PRODUCT_NAME "/Diagnostics/Log-",
                                "ExeVersion = " + ExpectedVersion() + "\n", "Creating 2 IOCP Worker Threads.",
                                "DataSystem is using FileSystem. RootPath=..\n", "Setup:SoundSystem\n",
                                "/Data/World/_WorldManifest.worldManifest\n",
                                "Time to setup game : ", "DataSystem read took "}),
              "")
        << log;
    // The sound manifest and its sets, at least, came from the data folder.
    EXPECT_GE(DataFilesRead(log), 2) << log;
    EXPECT_EQ(log.find("): Error - "), std::string::npos) << log;
    EXPECT_EQ(log.find("assert("), std::string::npos) << log;
}

TEST_F(ApplicationTest, SystemsAreRegisteredBeforeTheRenderDeviceAndTheCrashReportKeyIsNotBuiltIn)
{
    ObservingApplication application;
    EXPECT_EQ(RunMain(application, {}), 0);

    // The crash report's group joins after the systems' own.
    std::vector<std::string> expectedGroups = kProgramSettingGroupNames;
    expectedGroups.push_back("CrashReport");
    EXPECT_EQ(application.groupNames, expectedGroups);
    // Empty until set: no crash report leaves the program.
    EXPECT_EQ(application.apiKey, "");
    EXPECT_EQ(application.serviceAddress, "");
    // The render device's frame rate, the shader system's three, the decal mesh system's six, the five
    // memory counters, seven of the effects, the four transfer counters of each match network end, the
    // client's two of its drawn props, the online-service client's received bytes; and the host world's
    // two path-finder counters, which came with it.
    EXPECT_EQ(application.counterCount, 35);
    EXPECT_TRUE(application.isCrashHandlerInstalled);
    EXPECT_TRUE(application.isUserFolderKnown);
    EXPECT_EQ(SystemsLeftSet(), std::vector<std::string>{});
}

TEST_F(ApplicationTest, SettingsPersistFromOneRunToTheNext)
{
    const fs::path userFolder = fs::path(DataHome()) / "Varnholt Games" / KESTU_PRODUCT_NAME;
    {
        TestApplication first;
        EXPECT_EQ(RunMain(first, {}), 0);
    }
    const std::string firstLog = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_NE(firstLog.find("SteamAPI_Init successful"), std::string::npos) << firstLog;
    for (const char* file :
         {"Setting/Display.setting", "Setting/Language.setting", "Setting/Sound.setting", "Cloud/setting_Input.json"})
        EXPECT_TRUE(fs::exists(userFolder / file)) << file;
    EXPECT_FALSE(fs::exists(userFolder / "Setting/Input.setting"));
    EXPECT_NE(firstLog.find("StringSystem::LoadLanguage : English"), std::string::npos) << firstLog;

    // The user's choice, stored in the file, is what the next run starts with.
    const fs::path languageFile = userFolder / "Setting/Language.setting";
    std::string text = ReadFile(languageFile);
    const size_t english = text.find("\"English\"");
    ASSERT_NE(english, std::string::npos) << text;
    text.replace(english, 9, "\"French\"");
    std::ofstream(languageFile, std::ios::binary | std::ios::trunc) << text;
    fs::remove_all(userFolder / "Diagnostics");

    TestApplication second;
    EXPECT_EQ(RunMain(second, {}), 0);
    const std::string secondLog = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(secondLog.find("AutoVersionedArchive : "), std::string::npos) << secondLog;
    EXPECT_NE(secondLog.find("StringSystem::LoadLanguage : French"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("): Error - "), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("assert("), std::string::npos) << secondLog;
}

TEST_F(ApplicationTest, TheLocalSteamStandInNamesItselfAndTakesTheUserFromItsSettings)
{
    const fs::path userFolder = fs::path(DataHome()) / "Varnholt Games" / KESTU_PRODUCT_NAME;
    {
        TestApplication first;
        EXPECT_EQ(RunMain(first, {}), 0);
    }
    const std::string firstLog = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(FindInOrder(firstLog, {"Steam : local stand-in (no Steam client, no network service), cloud folder " +
                                         (userFolder / "Cloud").string() + "\n",
                                     "SteamAPI_Init successful\n", "SteamUserId = 0\n",
                                     "SteamPlayerName = ", "Steam : SetUserGameState { GameState:InFrontEnd }\n"}),
              "")
        << firstLog;

    // The user's id, written into the stand-in's settings file, is who the next run is.
    const fs::path settingsFile = userFolder / "Setting/LocalSteam.setting";
    std::string text = ReadFile(settingsFile);
    const size_t empty = text.find("\"\"", text.find("UserId"));
    ASSERT_NE(empty, std::string::npos) << text;
    text.replace(empty, 2, "\"76561198000000042\"");
    std::ofstream(settingsFile, std::ios::binary | std::ios::trunc) << text;
    fs::remove_all(userFolder / "Diagnostics");

    TestApplication second;
    EXPECT_EQ(RunMain(second, {}), 0);
    const std::string secondLog = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_NE(secondLog.find("SteamUserId = 76561198000000042\n"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("): Error - "), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("assert("), std::string::npos) << secondLog;
}

TEST_F(ApplicationTest, TheStressTestsClientIsDrawnWithItsUnitsAndBarsAndTheRunReportsNothing)
{
    StressWatchingApplication application;
    EXPECT_EQ(RunMain(application, {"-runStress"}), 0);
    ASSERT_TRUE(application.hasPlayed) << ReportLines(ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME));
    // The camera starts on the hero; a world unit is about a hero's width.
    EXPECT_GE(application.focusToHeroDistance, 0.0f) << "the client has a hero";
    EXPECT_LT(application.focusToHeroDistance, 1.0f);
    EXPECT_GT(application.skinnedMeshDrawsInScene, 0) << "units";
    EXPECT_GT(application.brushDraws, 0) << "status bars";
    EXPECT_EQ(ReportLines(ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME)), "");
}

TEST_F(ApplicationTest, TheStackTraceSwitchIsStoredOffDuringEachRunAndOnAfterItsOrderlyEnd)
{
    const fs::path userFolder = fs::path(DataHome()) / "Varnholt Games" / KESTU_PRODUCT_NAME;
    for (int32_t run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        StackTraceObservingApplication application(userFolder);
        EXPECT_EQ(RunMain(application, {}), 0);
        EXPECT_EQ(application.storedDuringRun, "false");
        EXPECT_TRUE(application.doReportsIncludeStackTrace);
        EXPECT_EQ(StoredStackTraceSwitch(userFolder), "true");
    }

    // A run that ended without its teardown left it off: that next run sends reports without it.
    std::string text = ReadFile(userFolder / "Setting/Debug.setting");
    const size_t on = text.find("true", text.find("raygunIncludeStackTrace"));
    ASSERT_NE(on, std::string::npos) << text;
    text.replace(on, 4, "false");
    std::ofstream(userFolder / "Setting/Debug.setting", std::ios::binary | std::ios::trunc) << text;
    StackTraceObservingApplication afterCrash(userFolder);
    EXPECT_EQ(RunMain(afterCrash, {}), 0);
    EXPECT_EQ(afterCrash.storedDuringRun, "false");
    EXPECT_FALSE(afterCrash.doReportsIncludeStackTrace);
    EXPECT_EQ(StoredStackTraceSwitch(userFolder), "false");
}

TEST_F(ApplicationTest, WithoutAWindowNoRenderDeviceIsMadeAndTheProgramShutsDown)
{
    // No video driver of this name: no window, so no device to draw with.
    environment.Set("SDL_VIDEODRIVER", "nosuchdriver");
    TestApplication application;
    testing::internal::CaptureStdout();
    const int32_t exitCode = RunMain(application, {"-noSuchOption", "-connect_lobby", "0"});
    const std::string standardOutput = testing::internal::GetCapturedStdout();

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(SystemsLeftSet(), std::vector<std::string>{});
    // The options were never parsed: no usage text, no report of the unknown option.
    EXPECT_EQ(standardOutput.find("Unknown Command Line Argument"), std::string::npos) << standardOutput;
    EXPECT_EQ(standardOutput.find("Usage:"), std::string::npos) << standardOutput;

    const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(FindInOrder(log, {"Log Opened: ", "ExeVersion = ", "Error - Failed to create Render Device.\n"}), "");
    EXPECT_EQ(log.find("DataSystem"), std::string::npos) << log;
    EXPECT_EQ(log.find("Time to setup game"), std::string::npos) << log;
    // Tearing down what was never set up is harmless.
    EXPECT_EQ(log.find("assert("), std::string::npos) << log;
    EXPECT_EQ(log.find("lobbyId != 0"), std::string::npos) << log;
}

TEST_F(ApplicationTest, MetaDataPathsComeFromTheOptionOrStayAtTheirDefaults)
{
    struct Case
    {
        std::vector<const char*> args;
        bool isDumping;
        const char* inputFolder;
        const char* outputFolder;
        const char* logPath;
        const char* error;
    };
    const Case cases[] = {
        {{}, false, "..", "", "", nullptr},
        {{"-dumpMetaData", "../Linux/..;../MetaData;../MetaData/Log.txt"},
         true,
         "../Linux/..",
         "../MetaData",
         "../MetaData/Log.txt",
         nullptr},
        {{"+DUMPMETADATA", "in;out"}, true, "..", "", "", "Failed to parse <indir>;<outdir> values from : in;out"},
        {{"-dumpMetaData", "a;b;c;d"}, true, "..", "", "", "Failed to parse <indir>;<outdir> values from : a;b;c;d"},
        // Named inside another option's value: a dump all the same, with the default paths.
        {{"-connect_lobby", "xDumpMetaDatax"}, true, "..", "", "", "Failed to parse <indir>;<outdir> values from : \n"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.args.empty() ? "no options" : item.args[1]);
        fs::remove_all(DataHome());
        TestApplication application;
        EXPECT_EQ(RunMain(application, item.args), 0);
        EXPECT_EQ(application.IsDumpingMetaData(), item.isDumping);
        EXPECT_STREQ(application.MetaDataInputFolder(), item.inputFolder);
        EXPECT_STREQ(application.MetaDataOutputFolder(), item.outputFolder);
        EXPECT_STREQ(application.MetaDataLogPath(), item.logPath);

        const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
        // The input folder is the data root.
        EXPECT_NE(log.find(std::string("DataSystem is using FileSystem. RootPath=") + item.inputFolder + "\n"),
                  std::string::npos)
            << log;
        if (item.error != nullptr)
            EXPECT_NE(log.find(std::string("Error - ") + item.error), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("): Error - "), std::string::npos) << log;
        // A dump never asks about the lobby: the frame loop's run is not taken.
        EXPECT_EQ(log.find("lobbyId != 0"), std::string::npos) << log;
    }
}

TEST_F(ApplicationTest, LobbyOptionMustCarryANonZeroNumber)
{
    const struct
    {
        const char* value;
        bool isRefused;
    } cases[] = {{"1234567878", false}, {"0", true}, {"none", true}, {"12abc", true}, {"99999999999999999999", true}};
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.value);
        fs::remove_all(DataHome());
        TestApplication application;
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunMain(application, {"-connect_lobby", item.value}), 0);
        const std::string standardOutput = testing::internal::GetCapturedStdout();
        // Refused on a line of its own, then the usage, as a bad word of the command line is.
        const std::string refusal = std::string("Invalid Command Line Argument value: -connect_lobby needs a lobby id "
                                                "other than 0, not '") +
                                    item.value + "'\nKestuClient - \n\nUsage:";
        EXPECT_EQ(standardOutput.find(refusal) != std::string::npos, item.isRefused) << standardOutput;
        const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
        EXPECT_EQ(log.find("assert("), std::string::npos) << log;
        EXPECT_EQ(log.find("): Error - "), std::string::npos) << log;
    }
}

TEST_F(ApplicationTest, ABadWordOfTheCommandLineIsToldOnItsOwnLineWithTheUsage)
{
    TestApplication application;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunMain(application, {"-noSuchOption"}), 0);
    const std::string standardOutput = testing::internal::GetCapturedStdout();
    EXPECT_EQ(standardOutput.find("Unknown Command Line Argument found: noSuchOption\nKestuClient - \n\nUsage:"), 0u)
        << standardOutput;
    EXPECT_NE(standardOutput.find("ex. KestuClient -dumpMetaData ..;../../MetaData;../../MetaDataLog.txt"),
              std::string::npos)
        << standardOutput;
}

TEST_F(ProgramProcessTest, SecondInstanceAsksTheFirstToComeToTheFrontAndExitsZero)
{
    // This process is the first instance, as far as the program can tell.
    PosixSingleInstance first;
    ASSERT_TRUE(first.Create(Application::kInstanceMutexName));

    ChildProcess second;
    ASSERT_TRUE(Start(second, {}, DataHome()));
    EXPECT_EQ(second.Wait(kProcessLimit), 0) << second.Output();
    EXPECT_EQ(first.TakeComeToFrontRequests(), 1);
    // It went before creating anything: no user folder, no log.
    EXPECT_FALSE(fs::exists(fs::path(DataHome()) / "Varnholt Games"));
    EXPECT_EQ(second.Output(), "");
}

TEST_F(ProgramProcessTest, SecondInstanceBesideARunningProgramBringsItToTheFrontAndLeavesItRunning)
{
    ChildProcess first;
    ASSERT_TRUE(Start(first, {}, DataHome()));
    ASSERT_TRUE(first.WaitForOutput(kLastSetupLine, kProcessLimit)) << first.Output();

    ChildProcess second;
    ASSERT_TRUE(Start(second, {}, DataHome()));
    EXPECT_EQ(second.Wait(kProcessLimit), 0) << second.Output();
    EXPECT_EQ(second.Output(), "");
    // The running copy hears the request in its frame loop and raises its window.
    EXPECT_TRUE(first.WaitForOutput("SetForegroundWindow", kProcessLimit)) << first.Output();

    EXPECT_EQ(EndRunWith(first, SIGINT), 0) << first.Output();
    // One run, one log.
    EXPECT_EQ(FindLogs(DataHome(), KESTU_PRODUCT_NAME).size(), 1u);
}

TEST_F(ProgramProcessTest, HeadlessRunTakesFramesUntilAskedToEndAndLeavesItsLog)
{
    // A hang-up too: the terminal or session that started the program went away.
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(signalNumber);
        fs::remove_all(DataHome());
        ChildProcess program;
        ASSERT_TRUE(Start(program, {}, DataHome()));
        // The loop keeps running until it is asked to end.
        ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kProcessLimit)) << program.Output();
        EXPECT_FALSE(program.WaitForOutput("THREAD END", kFrameTime)) << program.Output();

        EXPECT_EQ(EndRunWith(program, signalNumber), 0) << program.Output();
        // The whole teardown ran: the log was closed with its last line in it.
        const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
        EXPECT_EQ(FindInOrder(log, {"Log Opened: ", "Time to setup game : ", "DataSystem read took "}), "") << log;
        EXPECT_GE(DataFilesRead(log), 2) << log;
        EXPECT_NE(program.Output().find("THREAD END > IOCompletionPort::WorkerThreadFunction."), std::string::npos)
            << program.Output();
    }
}

// A thread per core spinning beside the program for the life of the object: the machine as
// loaded as a build or the other tests leave it.
class BusyCores
{
public:
    BusyCores()
    {
        const unsigned count = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back([this] {
                uint64_t spin = 0;
                while (!isStopped.load(std::memory_order_relaxed))
                    spin = spin * 6364136223846793005ull + 1442695040888963407ull;
                sink.fetch_add(spin, std::memory_order_relaxed);
            });
    }
    ~BusyCores()
    {
        isStopped = true;
        for (std::thread& thread : threads)
            thread.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> isStopped{false};
    std::atomic<uint64_t> sink{0};
    std::vector<std::thread> threads;
};

TEST_F(ProgramProcessTest, InterruptEndsTheProgramOnALoadedMachine)
{
    BusyCores load;
    // The set-up shares the cores and may take long; the end must still follow the interrupt
    // within the generous kProcessLimit, with every thread told and the teardown whole.
    ChildProcess program;
    ASSERT_TRUE(Start(program, {}, DataHome()));
    EXPECT_EQ(EndRunWith(program, SIGINT, 4 * kProcessLimit), 0) << program.Output();
    EXPECT_EQ(FindInOrder(program.Output(), {"THREAD END > OpenAlSoundLoader::ThreadFunc.",
                                             "THREAD END > IOCompletionPort::WorkerThreadFunction.",
                                             "THREAD END > IOCompletionPort::WorkerThreadFunction."}),
              "")
        << program.Output();
    const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(FindInOrder(log, {"Log Opened: ", "Time to setup game : ", "DataSystem read took "}), "") << log;
}

TEST_F(ProgramProcessTest, SecondInstanceThatDumpsMetaDataRunsOnInAFolderOfItsOwn)
{
    PosixSingleInstance first;
    ASSERT_TRUE(first.Create(Application::kInstanceMutexName));

    ChildProcess second;
    ASSERT_TRUE(Start(second, {"-dumpMetaData", "..;../MetaData;../MetaData/Log.txt"}, DataHome()));
    EXPECT_EQ(second.Wait(kProcessLimit), 0) << second.Output();
    EXPECT_EQ(first.TakeComeToFrontRequests(), 0);

    const std::string duplicateFolder = KESTU_PRODUCT_NAME " - DupExe";
    EXPECT_NE(second.Output().find("UserFilePath = " + DataHome() + "/Varnholt Games/" + duplicateFolder + "\n"),
              std::string::npos)
        << second.Output();
    const std::string log = ReadOnlyLog(DataHome(), duplicateFolder);
    EXPECT_EQ(FindInOrder(log, {"Log Opened: ", "ExeVersion = ", "Time to setup game : "}), "") << log;
    EXPECT_TRUE(FindLogs(DataHome(), KESTU_PRODUCT_NAME).empty());
}

TEST_F(ProgramProcessTest, StartUpAndTeardownFollowTheirOrder)
{
    ChildProcess program;
    ASSERT_TRUE(Start(program, {}, DataHome()));
    EXPECT_EQ(EndRunWith(program, SIGTERM), 0) << program.Output();

    // What the program reports, start to end: the user folder is named before the log opens,
    // and the completion port stops only after the set-up is complete.
    EXPECT_EQ(FindInOrder(program.Output(),
                          {"UserFilePath = " + DataHome() + "/Varnholt Games/" KESTU_PRODUCT_NAME "\n",
                           "Log Opened: ", "ExeVersion = " + ExpectedVersion() + "\n",
                           "Creating 2 IOCP Worker Threads.", "DataSystem is using FileSystem. RootPath=..\n",
                           "Setup:SoundSystem\n", "Time to setup game : ", "DataSystem read took ",
                           "THREAD END > IOCompletionPort::WorkerThreadFunction.",
                           "THREAD END > IOCompletionPort::WorkerThreadFunction."}),
              "")
        << program.Output();

    // The log holds what came after its opening and is closed before the port's teardown.
    const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(FindInOrder(log, {"Log Opened: ", "ExeVersion = ", "Creating 2 IOCP Worker Threads.",
                                "DataSystem is using FileSystem.", "Setup:SoundSystem\n",
                                "Time to setup game : ", "DataSystem read took "}),
              "")
        << log;
    EXPECT_EQ(log.find("UserFilePath"), std::string::npos) << log;
    EXPECT_EQ(log.find("THREAD END > IOCompletionPort"), std::string::npos) << log;
    // The crash-report worker stops after the output hook is gone: its end reaches nobody.
    EXPECT_EQ(program.Output().find("THREAD END > ThreadedRestClient::ThreadFunc (RaygunClient)"), std::string::npos);
}

TEST_F(ProgramProcessTest, UserFolderThatCannotBeMadeLeavesARunWithoutLog)
{
    // A file where the folder of the user folders should be.
    const std::string blockedDataHome = folder / "blocked";
    std::ofstream(blockedDataHome) << "not a folder";

    ChildProcess program;
    ASSERT_TRUE(Start(program, {}, blockedDataHome));
    EXPECT_EQ(EndRunWith(program, SIGTERM), 0) << program.Output();
    EXPECT_NE(program.Output().find("Error - Failed to open file: " + blockedDataHome), std::string::npos)
        << program.Output();
    EXPECT_EQ(FindInOrder(program.Output(), {"ExeVersion = ", "Time to setup game : "}), "") << program.Output();
    EXPECT_EQ(program.Output().find("Log Opened"), std::string::npos) << program.Output();
}

TEST_F(ProgramProcessTest, PackagesTakeTheVersionOfTheWorkingDirectory)
{
    // The running version ships no data of its own: every file comes from the newest earlier
    // version's folder, and none from a later one.
    fs::create_directories(folder / "1.2.3.4/Linux");
    for (const char* other : {"1.2.3.3", "1.3.0.0"})
    {
        fs::create_directories(folder / other);
        for (const auto& entry : fs::directory_iterator(TestPaths::DataDir()))
        {
            if (entry.is_directory() && entry.path().filename() != "Linux")
                fs::create_directory_symlink(entry.path(), folder / other / entry.path().filename());
        }
    }
    fs::create_directories(folder / "1.0.0.0/Font");
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-hasPackages"}, DataHome(), "1.2.3.4/Linux"));
    EXPECT_EQ(EndRunWith(program, SIGTERM), 0) << program.Output();

    const std::string log = ReadOnlyLog(DataHome(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(FindInOrder(log, {"Parsing Version from working directory : '" + (folder / "1.2.3.4/Linux") + "'",
                                "Found version leaf : '/1.2.3.4'", "Enumerating version paths.", "Version=1.2.3.4\n",
                                "Version path: " + (folder / "1.2.3.4") + "\n",
                                "Version path: " + (folder / "1.2.3.3") + "\n",
                                "Version path: " + (folder / "1.0.0.0") + "\n", "Time to setup game : "}),
              "")
        << log;
    EXPECT_EQ(log.find("Version path: " + (folder / "1.3.0.0")), std::string::npos) << log;
    EXPECT_EQ(log.find("DataSystem is using FileSystem"), std::string::npos) << log;
    EXPECT_NE(log.find(folder / "1.2.3.3/World/_WorldManifest.worldManifest"), std::string::npos) << log;
    EXPECT_GE(DataFilesRead(log), 2) << log;
    // Every file is found: none is missing, and the fonts draw.
    EXPECT_EQ(log.find("File not found: "), std::string::npos) << log;
    EXPECT_EQ(log.find("Failed to find FontId"), std::string::npos) << log;
    EXPECT_EQ(log.find("LoadAllVersionPaths"), std::string::npos) << log;
}

TEST_F(ProgramProcessTest, CrashReportModeRunsBesideTheCrashedProgram)
{
    // The crashed program still holds the guard while its report runs.
    PosixSingleInstance crashed;
    ASSERT_TRUE(crashed.Create(Application::kInstanceMutexName));

    ChildProcess report;
    ASSERT_TRUE(report.Start(
        TestPaths::ClientPath(), {"-crashReport", "error=Failed to save: nowhere", "log=", "userFolder=", "upload="},
        {"XDG_DATA_HOME=" + DataHome(), "KESTU_NO_DIALOGS=1", "SDL_VIDEODRIVER=offscreen"}, folder / "Data/Linux"));
    EXPECT_EQ(report.Wait(kProcessLimit), 0) << report.Output();
    EXPECT_NE(report.Output().find("MiniDump Error: Failed to save: nowhere"), std::string::npos) << report.Output();
    EXPECT_EQ(crashed.TakeComeToFrontRequests(), 0);
    // Not a run of the game: no log of its own.
    EXPECT_FALSE(fs::exists(fs::path(DataHome()) / "Varnholt Games"));
}
