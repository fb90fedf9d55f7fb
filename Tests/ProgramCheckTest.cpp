// The program as a person runs it: the optimised KestuClient started as `make run` starts it (from
// a platform folder inside its data folder, on SDL's offscreen driver), with a user folder of its
// own, stopped by a termination signal, and judged by what it leaves (its log, its analysis
// report and the picture of its last frame; ProgramRunReader). The settings a run needs are set
// in the user folder's setting files, never on the command line; only the debug switches, which no
// file stores, are given with "-debugSwitches". What each run leaves is kept in
// the system's temporary folder under "kestu-program-check" for a person to look at.
#include "Support/ChildProcess.h"
#include "Support/ProgramRunReader.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kSetupLimit = 120s;
// How long a stop may take before the child is killed; the check fails much earlier (kMaxStop).
constexpr auto kStopKillLimit = 60s;
constexpr double kMaxStopSeconds = 5.0;
// A plain start draws the front end for this long after its set-up.
constexpr auto kPlainRunTime = 10s;
// A stress match: the first rejoin falls 30 to 60 s of match time after the start. On a shared or
// small machine the drawn match runs well behind the clock (a third of real time on two busy
// cores), so the wait is for the rejoin itself, bounded where even such a machine has long seen it;
// the frame and step figures judge the speed.
constexpr auto kRejoinLimit = 240s;
// After the rejoin the match plays on for a moment with the rejoined client.
constexpr auto kAfterRejoinTime = 5s;
// Below two frames a second a person cannot play at all, on any machine the tests run on; whether
// the frame keeps the match at real time (20 frames a second at five 10 ms steps a frame) is
// measured by `make bench`, where the machine is not shared with other tests. The loop must take
// the steps its clock gives it, less a tenth for the set-up's first frames.
constexpr double kMinFramesPerSecond = 2.0;
constexpr double kMinShareOfStepsDue = 0.9;
// One icon for each cursor icon type, from the shipped archive.
constexpr int32_t kCursorIconCount = 18;
// Two clients: the first, drawn, and a second that leaves and rejoins. A fixed seed plays the
// same match at every run.
constexpr const char* kStressClientCount = "2";
constexpr const char* kStressSeed = "1";
// The long form (`make bench`): its length in minutes and how often it samples the program.
constexpr const char* kLongMinutesVariable = "KESTU_PROGRAM_CHECK_MINUTES";
constexpr int32_t kDefaultLongMinutes = 10;
constexpr auto kSampleInterval = 30s;

// The score window's run: once the drawn client loads its match, it plays for this long.
constexpr const char* kClientLoadsLine = "WorldClient : LoadRenderData Begin";
constexpr auto kScoreWindowTime = 8s;

// The HUD test state 8 opens the death summary at the first client's hero's first death, which at the
// fixed seed falls one to two minutes of match time after the start: bounded for a slow machine.
constexpr const char* kHudStateEightOpenedLine = "HUD test state 8: the death summary opened";
constexpr auto kFirstDeathLimit = 360s;

constexpr const char* kLastSetupLine = "DataSystem read took ";
constexpr const char* kRejoinSaveLine = "SaveGame { FileName:";
constexpr const char* kRejoinSaveName = "/Rejoin-Client";
// Text the program never prints: waiting for it reads the output for a given time.
constexpr const char* kNeverPrinted = "\x01\x02 never printed \x02\x01";

// A UDP port on this machine that nothing holds at the moment: the stress test's host listens on
// it, so that checks side by side each have their own.
int32_t FreeUdpPort()
{
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    if (handle < 0)
        return -1;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int32_t port = -1;
    if (bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(handle);
    return port;
}

// The files of a folder whose names start with prefix, in name order.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix)
{
    std::set<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.insert(entry.path());
    }
    return std::vector<fs::path>(found.begin(), found.end());
}

// The resident memory (kB) and the CPU time (s) of a running process; -1 when unreadable.
void SampleProcess(pid_t pid, long& residentKilobytes, double& cpuSeconds)
{
    residentKilobytes = -1;
    cpuSeconds = -1.0;
    std::istringstream status(ReadWholeFile("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmRSS:", 0) == 0)
            residentKilobytes = std::atol(line.c_str() + 6);
    }
    const std::string stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int32_t index = 3; fields >> field && index <= 15; ++index)
    {
        if (index == 14)
            userTicks = std::strtoull(field.c_str(), nullptr, 10);
        if (index == 15)
            systemTicks = std::strtoull(field.c_str(), nullptr, 10);
    }
    cpuSeconds = static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class ProgramCheckTest : public ::testing::Test
{
protected:
    // The project's data in a data folder of the check's own, the run in a platform folder inside
    // it, as `make run` runs it; the user folders below the same temporary folder.
    ProgramCheckTest()
    {
        fs::create_directories(folder / "Data/Linux");
        for (const auto& entry : fs::directory_iterator(TestPaths::DataDir()))
        {
            if (entry.is_directory() && entry.path().filename() != "Linux")
                fs::create_directory_symlink(entry.path(), fs::path(folder / "Data") / entry.path().filename());
        }
    }

    fs::path UserFolder() const { return fs::path(folder / "data") / "Varnholt Games" / "Kestu"; }
    fs::path Diagnostics() const { return UserFolder() / "Diagnostics"; }

    bool Start(ChildProcess& child, const std::vector<std::string>& arguments)
    {
        logsBefore = FilesStartingWith(Diagnostics(), "Log-");
        return child.Start(TestPaths::ClientPath(), arguments,
                           {"XDG_DATA_HOME=" + folder / "data", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                            "KESTU_NO_DIALOGS=1"},
                           folder / "Data/Linux");
    }

    // Sends the termination signal and waits for the end; the time it took into run. A program
    // that has not ended by kStopKillLimit has its threads' stacks printed before it is killed.
    static void Stop(ChildProcess& child, ProgramRun& run)
    {
        const auto signalled = std::chrono::steady_clock::now();
        child.Signal(SIGTERM);
        // Its output closes as it ends.
        child.WaitForOutput(kNeverPrinted, kStopKillLimit);
        run.stopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
        if (run.stopSeconds >= std::chrono::duration<double>(kStopKillLimit).count())
            PrintStacks(child.Pid());
        run.exitCode = child.Wait(1s);
        run.output = child.Output();
    }

    static void PrintStacks(pid_t pid)
    {
        const std::string command = "gdb -batch -p " + std::to_string(pid) + " -ex 'thread apply all bt 30' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return;
        std::printf("The program has not ended %.0f s after the signal; its threads:\n",
                    std::chrono::duration<double>(kStopKillLimit).count());
        char buffer[4096];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
            std::fputs(buffer, stdout);
        pclose(pipe);
        std::fflush(stdout);
    }

    // A start that only leaves the user folder's setting files, which the settings of the later
    // runs then change.
    void StartOnceForTheSettingFiles()
    {
        ChildProcess program;
        ASSERT_TRUE(Start(program, {}));
        ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
        ProgramRun run;
        Stop(program, run);
    }

    // Sets key to value in the setting file of group, as the program wrote it: its version stays,
    // so the program reads the value at its next start.
    void SetSetting(const std::string& group, const std::string& key, const std::string& value)
    {
        const fs::path path = UserFolder() / "Setting" / (group + ".setting");
        const std::string text = ReadWholeFile(path);
        const std::string lineStart = "\n" + key + " ";
        const size_t at = text.find(lineStart);
        if (text.empty() || at == std::string::npos)
        {
            ADD_FAILURE() << "the program keeps no setting \"" << key << "\" of the group \"" << group << "\" in "
                          << path;
            return;
        }
        const size_t valueStart = at + lineStart.size();
        const size_t valueEnd = text.find_first_of("\r\n", valueStart);
        std::ofstream(path, std::ios::binary) << text.substr(0, valueStart) << value << text.substr(valueEnd);
    }

    // What the run left: its log (the one it opened), its analysis report and its last frame.
    void ReadWhatItLeft(ProgramRun& run)
    {
        for (const fs::path& log : FilesStartingWith(Diagnostics(), "Log-"))
        {
            if (std::find(logsBefore.begin(), logsBefore.end(), log) == logsBefore.end())
                run.log = ReadWholeFile(log);
        }
        const std::vector<fs::path> reports = FilesStartingWith(Diagnostics(), "Analyze-");
        if (!reports.empty())
            run.analysisReport = ReadWholeFile(reports.back());
        const std::vector<fs::path> pictures = FilesStartingWith(Diagnostics(), "LastFrame-");
        if (!pictures.empty())
            run.lastFramePicture = ReadWholeFile(pictures.back());
    }

    // The run's user folder, where a person finds it after the check: the system's temporary
    // folder, "kestu-program-check", the test's name. The last check's is replaced.
    std::string Keep() const
    {
        const fs::path kept = fs::temp_directory_path() / "kestu-program-check" /
                              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::error_code error;
        fs::remove_all(kept, error);
        fs::create_directories(kept, error);
        fs::copy(UserFolder(), kept, fs::copy_options::recursive, error);
        return kept.string();
    }

    // The settings of a stress match: two clients, a fixed seed, a port of its own, and the
    // account of what it drew at its end.
    void SetStressSettings()
    {
        StartOnceForTheSettingFiles();
        SetSetting("StressTest", "clientCount", kStressClientCount);
        SetSetting("StressTest", "randSeed", kStressSeed);
        const int32_t port = FreeUdpPort();
        ASSERT_GT(port, 0);
        SetSetting("Lan", "LanPort", std::to_string(port));
        SetSetting("GameAnalyze", "isEnabled", "true");
        SetSetting("Debug", "logLastFrameDrawsAtExit", "true");
        // The bars of the minions, monsters and towers also at full health (0, always): in a short
        // match few of them are hurt where the camera looks.
        for (const char* key : {"waveStatusBarsDisplayBehaviour", "creepStatusBarsDisplayBehaviour",
                                "structureStatusBarsDisplayBehaviour"})
            SetSetting("Display", key, "0");
    }

    // Stops the program, reads what it left, prints the reader's summary and fails on its faults;
    // what the run left is kept for a person to look at.
    // A short stress run in a HUD test state: what that state shows is asked of it.
    enum class ShortRun
    {
        None,
        ScoreWindow,
        ShopWindow,
        HeroOverview,
        NavMesh,
        DeathSummaryAndVote,
    };

    void StopAndJudge(ChildProcess& program, bool isStress, ShortRun shortRun = ShortRun::None)
    {
        const bool isScoreWindowRun = shortRun != ShortRun::None;
        ProgramRun run;
        run.isStress = isStress;
        run.isShortStress = isScoreWindowRun;
        run.showsScoreWindow = shortRun == ShortRun::ScoreWindow;
        run.showsShopWindow = shortRun == ShortRun::ShopWindow;
        run.showsHeroOverview = shortRun == ShortRun::HeroOverview;
        run.showsNavMesh = shortRun == ShortRun::NavMesh;
        run.showsDeathSummaryAndVote = shortRun == ShortRun::DeathSummaryAndVote;
        Stop(program, run);
        ReadWhatItLeft(run);
        ProgramRunLimits limits = Limits();
        // A short run is mostly its loading, whose first frames lag the clock: whether the loop
        // takes its steps is judged by the whole stress match.
        if (isScoreWindowRun)
            limits.minShareOfStepsDue = 0.0;
        const ProgramRunReader reader(run, limits);
        const std::string kept = Keep();
        std::printf("%skept in %s\n", reader.Summary().c_str(), kept.c_str());
        EXPECT_TRUE(reader.Faults().empty()) << "the faults above; what the run left is kept in " << kept;
    }

    static ProgramRunLimits Limits()
    {
        ProgramRunLimits limits;
        limits.maxStopSeconds = kMaxStopSeconds;
        limits.minFramesPerSecond = kMinFramesPerSecond;
        limits.minShareOfStepsDue = kMinShareOfStepsDue;
        limits.cursorIconCount = kCursorIconCount;
        return limits;
    }

    ScopedTempFolder folder;
    std::vector<fs::path> logsBefore;
};
} // namespace

TEST_F(ProgramCheckTest, APlainStartDrawsTheFrontEndWithoutAReportAndStopsCleanly)
{
    ChildProcess program;
    ASSERT_TRUE(Start(program, {}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    // Without a configured streaming service the wrapper says so and asks for nothing.
    EXPECT_NE(program.Output().find("Twitch: the streaming service is not configured"), std::string::npos);
    program.WaitForOutput(kNeverPrinted, kPlainRunTime);
    StopAndJudge(program, false);
}

TEST_F(ProgramCheckTest, AStressMatchPlaysARejoinAndDrawsWhatAPersonMustSee)
{
    SetStressSettings();
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-runStress"}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    // The rejoined client saves its world once it plays again.
    const std::string rejoinSave = std::string(kRejoinSaveLine) + Diagnostics().string() + kRejoinSaveName;
    if (program.WaitForOutput(rejoinSave, kRejoinLimit))
        program.WaitForOutput(kNeverPrinted, kAfterRejoinTime);
    StopAndJudge(program, true);
}

// The score window over a stress match, as the debug HUD test state 1 shows it: its headers and
// its rows' statistic bars drawn, no report from its definitions. A short match, stopped before its
// rejoin.
TEST_F(ProgramCheckTest, AStressMatchInTheHudTestStateOneShowsTheScoreWindow)
{
    SetStressSettings();
    SetSetting("Debug", "hudTestState", "1");
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-runStress"}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    ASSERT_TRUE(program.WaitForOutput(kClientLoadsLine, kRejoinLimit)) << program.Output();
    program.WaitForOutput(kNeverPrinted, kScoreWindowTime);
    StopAndJudge(program, true, ShortRun::ScoreWindow);
}

// The shop over a stress match, as the debug HUD test state 6 keeps it open: its frame, search box
// and trait buttons in every frame it drew, its grid's tiles and its list's rows, the recipe nodes
// and arrows of the item it selects, its item hints and its owned-item slots, no report. A short
// match, stopped before its rejoin.
TEST_F(ProgramCheckTest, AStressMatchInTheHudTestStateSixShowsTheShop)
{
    SetStressSettings();
    SetSetting("Debug", "hudTestState", "6");
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-runStress"}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    ASSERT_TRUE(program.WaitForOutput(kClientLoadsLine, kRejoinLimit)) << program.Output();
    program.WaitForOutput(kNeverPrinted, kScoreWindowTime);
    StopAndJudge(program, true, ShortRun::ShopWindow);
}

// The client's hero selected and the hero overview open on it, as the debug HUD test state 7 keeps
// them: the selected-unit window's underlay and bars, the quick overview's six stat panels and the
// overview's attribute rows with the hero's values drawn, no report. A short match, stopped before
// its rejoin.
TEST_F(ProgramCheckTest, AStressMatchInTheHudTestStateSevenShowsTheSelectedHeroAndItsOverview)
{
    SetStressSettings();
    SetSetting("Debug", "hudTestState", "7");
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-runStress"}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    ASSERT_TRUE(program.WaitForOutput(kClientLoadsLine, kRejoinLimit)) << program.Output();
    program.WaitForOutput(kNeverPrinted, kScoreWindowTime);
    StopAndJudge(program, true, ShortRun::HeroOverview);
}

// The navigation mesh drawn over a stress match, as the debug switch "showNavMesh" shows it: its
// triangle batch in every frame of the match the main view's debug pass drew, no report. A short
// match, stopped before its rejoin.
TEST_F(ProgramCheckTest, AStressMatchWithTheNavigationMeshSwitchDrawsTheMeshInEveryFrame)
{
    SetStressSettings();
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-runStress", "-debugSwitches", "showNavMesh"}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    ASSERT_TRUE(program.WaitForOutput(kClientLoadsLine, kRejoinLimit)) << program.Output();
    program.WaitForOutput(kNeverPrinted, kScoreWindowTime);
    StopAndJudge(program, true, ShortRun::NavMesh);
}

// The death summary and a surrender vote over a stress match, as the debug HUD test state 8 shows
// them: the check waits for the first client's hero's first death, at which the summary opens; a vote
// of the client's team then starts at once under "fastSurrender". The summary's rows and bars and the vote window's
// countdown and voter slots must draw, with no report. Stopped a few seconds into the vote.
TEST_F(ProgramCheckTest, AStressMatchInTheHudTestStateEightShowsTheDeathSummaryAndASurrenderVote)
{
    SetStressSettings();
    // The clients take the teams in turn: a third client joins the first's team, so the vote has a
    // second voter to wait for and the window shows its countdown until the vote runs out.
    SetSetting("StressTest", "clientCount", "3");
    SetSetting("Debug", "hudTestState", "8");
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-runStress", "-debugSwitches", "fastSurrender"}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    ASSERT_TRUE(program.WaitForOutput(kHudStateEightOpenedLine, kFirstDeathLimit)) << program.Output();
    program.WaitForOutput(kNeverPrinted, kScoreWindowTime);
    StopAndJudge(program, true, ShortRun::DeathSummaryAndVote);
}

// The long form, for `make bench`: a stress match of KESTU_PROGRAM_CHECK_MINUTES (10 by default),
// its memory and CPU sampled every 30 s, judged as the short one.
TEST_F(ProgramCheckTest, DISABLED_ALongStressMatchKeepsItsMemoryAndTheClock)
{
    const char* minutesText = std::getenv(kLongMinutesVariable);
    const int32_t minutes =
        minutesText != nullptr && std::atoi(minutesText) > 0 ? std::atoi(minutesText) : kDefaultLongMinutes;
    SetStressSettings();
    ChildProcess program;
    ASSERT_TRUE(Start(program, {"-runStress"}));
    ASSERT_TRUE(program.WaitForOutput(kLastSetupLine, kSetupLimit)) << program.Output();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::minutes(minutes);
    double lastCpuSeconds = 0.0;
    while (std::chrono::steady_clock::now() < end)
    {
        program.WaitForOutput(kNeverPrinted, kSampleInterval);
        long residentKilobytes = 0;
        double cpuSeconds = 0.0;
        SampleProcess(program.Pid(), residentKilobytes, cpuSeconds);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("program check sample: %.0f s, resident %ld kB, CPU %.1f s (%.0f %% of a core since the last)\n",
                    elapsed, residentKilobytes, cpuSeconds,
                    (cpuSeconds - lastCpuSeconds) * 100.0 / std::chrono::duration<double>(kSampleInterval).count());
        std::fflush(stdout);
        lastCpuSeconds = cpuSeconds;
    }
    StopAndJudge(program, true);
}
