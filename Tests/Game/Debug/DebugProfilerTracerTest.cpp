/*
 * Opens, closes and abandons the tracer and checks the file on disk, the printed line and the
 * reports. Each test gets a new tracer inside its own platform systems, and the expected path is
 * built from their user folder and time stamp. The switch has to be on before Open is called, so
 * the tests set it first.
 */
#include "Game/Debug/DebugProfilerTracer.h"

#include "Core/Utility/CoreApp.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class DebugProfilerTracerTest : public testing::Test
{
protected:
    std::string TracePath()
    {
        return systems.UserFolder("Diagnostics") + "/Profilers-" + systems.coreApp.GetTimeStamp() + ".txt";
    }

    // The tracer comes last: it is built after the capture and the platform systems and destroyed
    // before them, so both are there for all it does.
    OutputCapture output;
    ScopedPlatformSystems systems;
    DebugProfilerTracer tracer;
};
}

TEST_F(DebugProfilerTracerTest, OffByDefaultItOpensNothing)
{
    EXPECT_FALSE(tracer.isProfilerTracerEnabled.GetValue());
    EXPECT_STREQ(tracer.isProfilerTracerEnabled.GetGroupName(), "Debug");
    EXPECT_EQ(tracer.isProfilerTracerEnabled.GetGroup(), nullptr);
    tracer.Open();
    EXPECT_FALSE(tracer.IsOpen());
    tracer.Close();
    EXPECT_FALSE(fs::exists(fs::path(systems.Folder().DataHome()) / "Varnholt Games/Kestu/Diagnostics"));
    EXPECT_TRUE(output.Prints().empty());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(DebugProfilerTracerTest, OnItLeavesAnEmptyFileNamedAfterTheRunsStart)
{
    tracer.isProfilerTracerEnabled.SetValue(true);
    tracer.Open();
    EXPECT_TRUE(tracer.IsOpen());
    EXPECT_EQ(output.PrintedLines(), Strings{"Opened DebugProfilerTracer file { " + TracePath() + " }"});
    tracer.Close();
    EXPECT_FALSE(tracer.IsOpen());
    ASSERT_TRUE(fs::exists(TracePath()));
    EXPECT_EQ(fs::file_size(TracePath()), 0u);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(DebugProfilerTracerTest, AFailedOpeningIsLoggedAllTheSame)
{
    // A folder where the file should be.
    fs::create_directories(TracePath());
    tracer.isProfilerTracerEnabled.SetValue(true);
    tracer.Open();
    EXPECT_FALSE(tracer.IsOpen());
    EXPECT_EQ(output.Errors().size(), 1u);
    // The line is printed although nothing was opened, so it is no proof of an open file; IsOpen
    // is.
    EXPECT_EQ(output.PrintedLines().back(), "Opened DebugProfilerTracer file { " + TracePath() + " }");
}

TEST_F(DebugProfilerTracerTest, ATracerLeftOpenIsReportedAndClosed)
{
    {
        DebugProfilerTracer forgotten;
        forgotten.isProfilerTracerEnabled.SetValue(true);
        forgotten.Open();
    }
    EXPECT_EQ(output.Asserts(), Strings{"file == NULL"});
    // Opened twice: reported, and the first file stays the one held.
    tracer.isProfilerTracerEnabled.SetValue(true);
    tracer.Open();
    tracer.Open();
    // The capture keeps adding up: the first entry comes from the forgotten tracer's destructor,
    // the second from the second Open.
    EXPECT_EQ(output.Asserts(), (Strings{"file == NULL", "file == NULL"}));
    EXPECT_TRUE(tracer.IsOpen());
    // Without this the fixture's tracer would be destroyed while open and report once more.
    tracer.Close();
}
