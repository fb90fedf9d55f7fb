/*
 * Tests what LinuxCoreApp reports about the run, the build and the process, and how it acts on the
 * main window and the desktop's opener. The time stamp tests replace g_timeSystem for their
 * duration. The window test needs a running SDL video system and a registered window class, and
 * pumps the message loop itself. In the shell tests a fake opener records the arguments it was
 * started with, so no browser is needed.
 */
#include "CorePlatform/Posix/LinuxCoreApp.h"

#include "BuildInfo.h"
#include "Core/Time/TimeSystem.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "Support/FakeDesktopOpener.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSdlVideo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// A calendar clock that moves only when told.
class ManualTimeSystem : public TimeSystem
{
public:
    void GetLocalTime(SystemTime& out) override { out = now; }
    // The file time is ignored; both calls give the time that the test has set.
    void FileTimeToLocalTime(FileTime, SystemTime& out) override { out = now; }
    SystemTime now;
};

// Swaps g_timeSystem and puts the previous one back on destruction, also when a failed ASSERT
// leaves the test early. Declare it after the clock it installs, so that the global is restored
// before the clock is gone.
class ScopedTimeSystem
{
public:
    explicit ScopedTimeSystem(TimeSystem* timeSystem)
        : previous(g_timeSystem)
    {
        g_timeSystem = timeSystem;
    }
    ~ScopedTimeSystem() { g_timeSystem = previous; }

private:
    TimeSystem* previous;
};
}

TEST(LinuxCoreAppTest, TimeStampIsMadeOnceForTheRun)
{
    ManualTimeSystem clock;
    clock.now.year = 2024;
    clock.now.month = 3;
    clock.now.day = 5;
    clock.now.hour = 14;
    clock.now.minute = 3;
    clock.now.second = 9;
    ScopedTimeSystem scope(&clock);
    LinuxCoreApp app;
    EXPECT_STREQ(app.GetTimeStamp(), "2024-03-05_14-03-09");
    // The stamp was made by the first call, so moving the clock must not change it: it still says
    // minute 03.
    clock.now.minute = 4;
    EXPECT_STREQ(app.GetTimeStamp(), "2024-03-05_14-03-09");
}

// Without a time system the stamp keeps its shape with zeros in each place, and nothing is
// reported.
TEST(LinuxCoreAppTest, TimeStampWithoutATimeSystem)
{
    OutputCapture capture;
    ScopedTimeSystem scope(nullptr);
    LinuxCoreApp app;
    EXPECT_STREQ(app.GetTimeStamp(), "0000-00-00_00-00-00");
    EXPECT_TRUE(capture.IsClean());
}

TEST(LinuxCoreAppTest, VersionAndProductNameComeFromTheBuild)
{
    LinuxCoreApp app;
    const ExeVersion& version = app.GetExeVersion();
    EXPECT_EQ(version.majorVersion, KESTU_VERSION_MAJOR);
    EXPECT_EQ(version.minorVersion, KESTU_VERSION_MINOR);
    EXPECT_EQ(version.releaseVersion, KESTU_VERSION_RELEASE);
    EXPECT_EQ(version.buildVersion, KESTU_VERSION_BUILD);
    // The plain text pins the name itself; the comparison with the macro below would follow any
    // change of the build unnoticed.
    EXPECT_STREQ(app.GetProductName(), "Kestu");
    EXPECT_STREQ(app.GetProductName(), KESTU_PRODUCT_NAME);
    EXPECT_EQ(app.GetDataVersion(), KESTU_DATA_VERSION);
    EXPECT_GT(app.GetDataVersion(), 0);
}

TEST(LinuxCoreAppTest, MemoryReportFromAStatusText)
{
    const char* status = "Name:\tKestuClient\n"
                         "TracerPid:\t0\n"
                         "VmPeak:\t  300000 kB\n"
                         "VmSize:\t  250000 kB\n"
                         "VmHWM:\t   90000 kB\n"
                         "VmRSS:\t   80000 kB\n"
                         "VmData:\t  120000 kB\n"
                         "VmSwap:\t       0 kB\n";
    // The text gives kB and the report gives bytes, so each figure is multiplied by 1024: VmHWM
    // 90000 becomes a PeakWorkingSetSize of 92160000. The page fault count is not in the text and
    // is passed in. The report has an order of its own, with VmSize ahead of VmPeak.
    EXPECT_STREQ(LinuxCoreApp::FormatMemoryReport(status, 1234),
                 "{ PageFaultCount:1234 , PeakWorkingSetSize:92160000 , WorkingSetSize:81920000 , "
                 "VirtualSize:256000000 , PeakVirtualSize:307200000 , DataSize:122880000 , SwapSize:0  }");
}

TEST(LinuxCoreAppTest, MemoryReportOfThisProcess)
{
    LinuxCoreApp app;
    const std::string report = app.GetProcessMemoryReport().GetBuffer();
    // rfind from position 0 can match only at the very start, so this tests the beginning of the
    // report.
    EXPECT_EQ(report.rfind("{ PageFaultCount:", 0), 0u) << report;
    // A running process has memory in use, so a zero would mean that the figure was not read. The
    // search also matches the end of "PeakWorkingSetSize:0 " and so covers both figures.
    EXPECT_EQ(report.find("WorkingSetSize:0 "), std::string::npos) << report;
}

TEST(LinuxCoreAppTest, DebuggerPresenceIsTheTracer)
{
    LinuxCoreApp app;
    EXPECT_FALSE(app.IsDebuggerAttached()); // the tests run untraced
}

TEST(LinuxCoreAppTest, StringResources)
{
    OutputCapture capture;
    LinuxCoreApp app;
    FixedString<256> text;
    EXPECT_STRNE(app.LoadResourceString(text, LinuxCoreApp::kMessageEndpointString), "");
    EXPECT_STRNE(app.LoadResourceString(text, LinuxCoreApp::kRestBaseAddressString), "");
    EXPECT_STRNE(app.LoadResourceString(text, LinuxCoreApp::kContentStoreAddressString), "");
    EXPECT_TRUE(capture.IsClean());

    // An id that is not in the table gives an empty text, not null, and one error that names the
    // id.
    EXPECT_STREQ(app.LoadResourceString(text, 999), "");
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{"Failed to LoadString (999). The string table has no such entry."});
}

TEST(LinuxCoreAppTest, WindowOperationsWithoutAWindowReportAndDoNothing)
{
    OutputCapture capture;
    LinuxCoreApp app;
    app.CloseMainWindow();
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"hWnd != NULL"});
    app.BringToFront();
    EXPECT_EQ(capture.Prints(), std::vector<std::string>{"SetForegroundWindow\n"});
    // The count is still 1 from CloseMainWindow: without a window, BringToFront prints its line
    // but raises no assert.
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

TEST(LinuxCoreAppTest, TheMainWindowIsClosedAndBroughtToTheFront)
{
    OutputCapture capture;
    ScopedSdlVideo video;
    // The class must be registered before the window is created and is unregistered after the
    // inner block has destroyed the window.
    ASSERT_TRUE(SdlMainWindow::RegisterMainWindowClass());
    {
        SdlMainWindow mainWindow;
        ASSERT_TRUE(mainWindow.Create());
        LinuxCoreApp app(&mainWindow);

        // The window starts hidden; the render device would show it.
        EXPECT_EQ(SDL_GetWindowFlags(mainWindow.GetWindow()) & SDL_WINDOW_SHOWN, 0u);
        app.BringToFront();
        EXPECT_NE(SDL_GetWindowFlags(mainWindow.GetWindow()) & SDL_WINDOW_SHOWN, 0u);
        ASSERT_FALSE(capture.Prints().empty());
        // Looks at the last print only, since creating the window may have printed lines of its
        // own.
        EXPECT_EQ(capture.Prints().back(), "SetForegroundWindow\n");

        // Closing goes through the message queue: the loop ends as it does on the close button.
        app.CloseMainWindow();
        // CloseMainWindow merely queues the request. The window goes away when IdleProc handles
        // the message, and the loop's result is 0.
        EXPECT_EQ(mainWindow.IdleProc(), 0);
        EXPECT_TRUE(mainWindow.IsDestroyed());
        EXPECT_TRUE(capture.Asserts().empty());
    }
    SdlMainWindow::UnregisterMainWindowClass();
}

TEST(LinuxCoreAppShellTest, AWebAddressGoesToTheOpenerAsOneArgument)
{
    OutputCapture capture;
    FakeDesktopOpener opener;
    LinuxCoreApp app;
    // Shell syntax in the text stays text: nothing but the opener runs.
    const char* address = "https://example.invalid/store?item=1&page=2;touch injected $(id)";
    app.OpenInShell(address);
    // The opener's record ends each argument with "|". A single one, after the whole address,
    // shows that neither the space nor the ";" split it.
    EXPECT_EQ(opener.WaitForArguments(), std::string(address) + "|");
    // This file would appear in the working directory if a shell had run the "touch" in the
    // address.
    EXPECT_FALSE(std::filesystem::exists("injected"));
    EXPECT_TRUE(capture.IsClean());

    // Clears the record, so the next wait can't be satisfied by the earlier run. The address that
    // follows shows that the scheme is matched in any case.
    opener.Forget();
    app.OpenInShell("HTTP://example.invalid/");
    EXPECT_EQ(opener.WaitForArguments(), "HTTP://example.invalid/|");

    // Nothing to open: the opener is not started.
    opener.Forget();
    app.OpenInShell("");
    EXPECT_FALSE(opener.HasRun());
    EXPECT_TRUE(capture.IsClean());
}

TEST(LinuxCoreAppShellTest, AnythingButAWebAddressIsRefused)
{
    FakeDesktopOpener opener;
    LinuxCoreApp app;
    // A file address or a desktop entry can start programs.
    for (const char* text : {"file:///bin/sh", "/usr/share/applications/xterm.desktop", "FILE:/etc/passwd",
                             "javascript:alert(1)", "ftp://example.invalid/", "http://", " https://example.invalid/"})
    {
        SCOPED_TRACE(text);
        // A new capture for each text, so that its errors hold just the one refusal.
        OutputCapture capture;
        app.OpenInShell(text);
        EXPECT_EQ(capture.Errors(), (std::vector<std::string>{std::string("Refused to open ") + text +
                                                              ": only http and https addresses are opened."}));
    }
    // Asked once after the loop, as the same opener served for each of the texts.
    EXPECT_FALSE(opener.HasRun());
}
