/*
 * Tests the mode in which the program reports a crash: reading its arguments, showing an error or
 * a saved dump, and running as a process of its own. ReportCommandLine supplies argv, and
 * SendingForm answers in place of a real dialog. The dialog test uploads to a local HTTP server,
 * while the last test forks a child and judges it by its exit status, the files it leaves and the
 * connections it made. Tests that touch the global systems set them up first and take them down in
 * reverse order.
 */
#include "CorePlatform/Posix/CrashReportMode.h"

#include "Core/Data/DataSystem.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "CorePlatform/Posix/MiniDumpDialog.h"
#include "CorePlatform/Posix/MiniDumpDialogForm.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the content is written out before
// the code under test opens the file.
void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty string, so a comparison with the expected text fails instead of
// throwing.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Answers the form with Send once and records the paths the dialog showed.
class SendingForm : public MiniDumpDialogForm
{
public:
    bool Ask(MiniDumpDialogFields& fields) override
    {
        // The paths are copied into the form because the test compares them after SaveDump has
        // returned.
        shownDumpPath = fields.dumpPath.GetBuffer();
        shownLogPath = fields.logPath.GetBuffer();
        // True for the first question and false from then on, so a dialog that asks again is ended
        // rather than sending in a loop.
        return askCount++ == 0;
    }
    bool ShowProgress(const MiniDumpDialogFields&) override { return true; }
    void Close() override {}

    int askCount = 0;
    std::string shownDumpPath;
    std::string shownLogPath;
};

// Owns the words and offers them in the shape of main's argc and argv. The pointers lead into the
// strings of this same object, so the words must not be changed and the object must not be copied
// or moved while they are in use.
struct ReportCommandLine
{
    explicit ReportCommandLine(std::vector<std::string> words)
        : texts(std::move(words))
    {
        // Pointers are taken from the member, not from the parameter: a short string may keep its
        // characters inside the string object, and moving it would leave such a pointer behind.
        for (std::string& text : texts)
            pointers.push_back(text.data());
        // argv ends with a null pointer that argc does not count: two words give a count of 2 and
        // three pointers.
        pointers.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(texts.size()); }
    char** Values() { return pointers.data(); }

    std::vector<std::string> texts;
    std::vector<char*> pointers;
};
} // namespace

TEST(CrashReportModeTest, ReadsItsCommandLine)
{
    ReportCommandLine report({"/opt/kestu/KestuClient", "-crashReport", "dump=/u/Diagnostics/Kestu_v1.dmp",
                              "log=/u/log.txt", "userFolder=/u", "upload=http://127.0.0.1:27080/api/minidumps"});
    ASSERT_TRUE(CrashReportMode::IsRequested(report.Count(), report.Values()));
    CrashReportMode::Arguments arguments;
    ASSERT_TRUE(CrashReportMode::ParseArguments(report.Count(), report.Values(), arguments));
    EXPECT_STREQ(arguments.dumpPath, "/u/Diagnostics/Kestu_v1.dmp");
    EXPECT_STREQ(arguments.logPath, "/u/log.txt");
    EXPECT_STREQ(arguments.userFolder, "/u");
    EXPECT_STREQ(arguments.uploadAddress, "http://127.0.0.1:27080/api/minidumps");
    EXPECT_TRUE(arguments.errorText.IsEmpty());

    // The value starts after the first "=", so the one inside "x=y.dmp" stays part of the error
    // text. The same Arguments object is used again on purpose: the dump and log paths of the
    // first parse must be gone afterwards.
    ReportCommandLine error(
        {"KestuClient", "-crashReport", "error=Failed to save: /u/x=y.dmp", "log=", "userFolder=/u"});
    ASSERT_TRUE(CrashReportMode::ParseArguments(error.Count(), error.Values(), arguments));
    EXPECT_STREQ(arguments.errorText, "Failed to save: /u/x=y.dmp");
    EXPECT_TRUE(arguments.dumpPath.IsEmpty());
    EXPECT_TRUE(arguments.logPath.IsEmpty());

    // The mode is asked for by -crashReport directly after the program word. In the last list it
    // comes one place later, so both calls refuse it.
    const std::vector<std::vector<std::string>> others = {
        {"KestuClient"}, {"KestuClient", "-runStress"}, {"KestuClient", "dump=/u/x.dmp", "-crashReport"}};
    for (const std::vector<std::string>& words : others)
    {
        ReportCommandLine line(words);
        EXPECT_FALSE(CrashReportMode::IsRequested(line.Count(), line.Values()));
        EXPECT_FALSE(CrashReportMode::ParseArguments(line.Count(), line.Values(), arguments));
    }
}

TEST(CrashReportModeTest, TheErrorAndTheSavedDumpAreReportedInBoxes)
{
    OutputCapture capture;
    ScopedEnvironment environment;
    // With this variable set, a box comes out as a print of its title and text, which the capture
    // can compare.
    environment.Set("KESTU_NO_DIALOGS", "1");
    CrashReportMode::ShowError("MiniDump could not be created as Core systems don't exist yet.");
    // Without the crash dialog only the dump's path is shown.
    CrashReportMode::SaveDump("/u/Diagnostics/Kestu_v1.dmp", "/u/log.txt", nullptr);
    EXPECT_EQ(capture.Prints(), (std::vector<std::string>{
                                    "MiniDump Error: MiniDump could not be created as Core systems don't exist yet.\n",
                                    "MiniDump Saved: /u/Diagnostics/Kestu_v1.dmp\n"}));
}

TEST(CrashReportModeTest, TheDialogShowsTheDumpAndACopyOfTheLog)
{
    OutputCapture capture;
    ScopedPlatformSystems systems;
    DataSystem dataSystem;
    // The global points to a local object, so it has to be cleared again before the test ends.
    g_dataSystem = &dataSystem;
    SetupOpenSSL();
    TestHttpServer server;
    const std::string dumpPath = systems.UserFolder("Diagnostics") + "/Kestu_v1.dmp";
    WriteFile(dumpPath, "KESTU MINIDUMP 1\n");
    const std::string logPath = systems.UserFolder("Diagnostics") + "/Log-Jan1_2_3_4.txt";
    WriteFile(logPath, "[0:00:00] Log Opened\n");

    // The dialog gets its upload address here, before SaveDump, which is given just the two paths
    // and the form. It is destroyed before OpenSSL is torn down.
    MiniDumpDialog::Create(server.Url("/minidumps").c_str(), nullptr);
    SendingForm form;
    CrashReportMode::SaveDump(dumpPath.c_str(), logPath.c_str(), &form);
    MiniDumpDialog::Destroy();
    TeardownOpenSSL();
    g_dataSystem = nullptr;

    const std::string copy = systems.UserFolder("MiniDumpStaging") + "/log.txt";
    EXPECT_EQ(form.shownDumpPath, dumpPath);
    // The dialog must name the staged copy, not the log itself, and the original must be left with
    // its content unchanged.
    EXPECT_EQ(form.shownLogPath, copy);
    EXPECT_EQ(ReadFile(copy), "[0:00:00] Log Opened\n");
    EXPECT_EQ(ReadFile(logPath), "[0:00:00] Log Opened\n");
    // The form answers Send once, so exactly one request may arrive.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(CrashReportModeTest, TheModeRunsOnItsOwnAndEndsWhenNoDialogCanBeShown)
{
    ScopedPlatformSystems systems;
    // A bare listening socket rather than the threaded test server: forking while another
    // thread runs can leave the child waiting on a lock that thread held.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The port stays zero, which makes the system pick a free one; getsockname reads it back for
    // the upload address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    // Connections queue up here without being accepted, so an attempt by the child can still be
    // seen after it has exited.
    ASSERT_EQ(0, listen(listener, 4));
    socklen_t addressSize = sizeof(address);
    ASSERT_EQ(0, getsockname(listener, reinterpret_cast<sockaddr*>(&address), &addressSize));
    const std::string uploadUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/minidumps";
    const std::string userFolder = systems.UserFolder("");
    const std::string dumpPath = systems.UserFolder("Diagnostics") + "/Kestu_v1.dmp";
    WriteFile(dumpPath, "KESTU MINIDUMP 1\n");
    const std::string logPath = systems.UserFolder("Diagnostics") + "/Log-Jan1_2_3_4.txt";
    WriteFile(logPath, "[0:00:00] Log Opened\n[0:00:09] last line\n");

    // As the program's main would run it, in a process of its own.
    const pid_t child = fork();
    if (child == 0)
    {
        setenv("KESTU_NO_DIALOGS", "1", 1);
        // The fork copies the parent's globals. They are cleared so that Run starts as it would in
        // a fresh process, with none of these systems in place.
        g_fileSystem = nullptr;
        g_timeSystem = nullptr;
        g_threadSystem = nullptr;
        g_coreApp = nullptr;
        g_userFilePathInfo = nullptr;
        ReportCommandLine line({"KestuClient", "-crashReport", "dump=" + dumpPath, "log=" + logPath,
                                "userFolder=" + userFolder, "upload=" + uploadUrl});
        // _exit skips the exit handlers and the flushing of stdio buffers inherited from the test
        // program, which would otherwise run in both processes.
        _exit(CrashReportMode::Run(line.Count(), line.Values(), nullptr));
    }
    int status = 0;
    // The child must be finished before its files and the listener are looked at.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(userFolder + "/MiniDumpStaging/log.txt"), "[0:00:00] Log Opened\n[0:00:09] last line\n");
    // Cancelled without a dialog: nothing was sent, and the dump is still there.
    fcntl(listener, F_SETFL, O_NONBLOCK);
    // The listener no longer blocks, so -1 comes back at once when no connection is queued; a
    // blocking accept would hang in just the case the test expects.
    const int connection = accept(listener, nullptr, nullptr);
    EXPECT_EQ(connection, -1);
    if (connection >= 0)
        close(connection);
    close(listener);
    EXPECT_TRUE(fs::exists(dumpPath));
}
