#include "CorePlatform/Posix/LinuxCoreApp.h"

#include "BuildInfo.h"
#include "Core/Time/TimeSystem.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A calendar clock that moves only when told.
class ManualTimeSystem : public TimeSystem
{
public:
    void GetLocalTime(SystemTime& out) override { out = now; }
    void FileTimeToLocalTime(FileTime, SystemTime& out) override { out = now; }
    SystemTime now;
};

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
    clock.now.month = 3;
    clock.now.day = 5;
    clock.now.hour = 14;
    clock.now.minute = 3;
    clock.now.second = 9;
    ScopedTimeSystem scope(&clock);
    LinuxCoreApp app;
    EXPECT_STREQ(app.GetTimeStamp(), "Mar5_14_3_9");
    clock.now.minute = 4;
    EXPECT_STREQ(app.GetTimeStamp(), "Mar5_14_3_9");
}

TEST(LinuxCoreAppTest, TimeStampWithoutATimeSystem)
{
    OutputCapture capture;
    ScopedTimeSystem scope(nullptr);
    LinuxCoreApp app;
    EXPECT_STREQ(app.GetTimeStamp(), "???0_0_0_0");
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

TEST(LinuxCoreAppTest, VersionAndProductNameComeFromTheBuild)
{
    LinuxCoreApp app;
    const ExeVersion& version = app.GetExeVersion();
    EXPECT_EQ(version.majorVersion, KESTU_VERSION_MAJOR);
    EXPECT_EQ(version.minorVersion, KESTU_VERSION_MINOR);
    EXPECT_EQ(version.releaseVersion, KESTU_VERSION_RELEASE);
    EXPECT_EQ(version.buildVersion, KESTU_VERSION_BUILD);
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
    EXPECT_STREQ(LinuxCoreApp::FormatMemoryReport(status, 1234),
                 "{ PageFaultCount:1234 , PeakWorkingSetSize:92160000 , WorkingSetSize:81920000 , "
                 "VirtualSize:256000000 , PeakVirtualSize:307200000 , DataSize:122880000 , SwapSize:0  }");
}

TEST(LinuxCoreAppTest, MemoryReportOfThisProcess)
{
    LinuxCoreApp app;
    const std::string report = app.GetProcessMemoryReport().GetBuffer();
    EXPECT_EQ(report.rfind("{ PageFaultCount:", 0), 0u) << report;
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

    EXPECT_STREQ(app.LoadResourceString(text, 999), "");
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{"Failed to LoadString (999). The string table has no such entry."});
}
