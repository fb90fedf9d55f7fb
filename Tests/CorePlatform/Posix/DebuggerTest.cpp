/*
 * Checks how the tracer's process id is read from a status text, and that a break without a
 * debugger returns to the caller.
 */
#include "CorePlatform/Posix/Debugger.h"

#include <gtest/gtest.h>

TEST(DebuggerTest, TracerPidIsReadFromItsOwnLine)
{
    EXPECT_EQ(ParseTracerPid("Name:\tKestuClient\nState:\tR (running)\nTracerPid:\t0\nUid:\t0\n"), 0);
    EXPECT_EQ(ParseTracerPid("Name:\tKestuClient\nTracerPid:\t4711\nUid:\t0\n"), 4711);
    EXPECT_EQ(ParseTracerPid("TracerPid:\t12\n"), 12);
    // The label counts only at the start of a line: the 9 within the name is passed over and 3 is
    // read.
    EXPECT_EQ(ParseTracerPid("Name:\tXTracerPid:\t9\nTracerPid:\t3\n"), 3);
    EXPECT_EQ(ParseTracerPid("Name:\tx\n"), 0);
    EXPECT_EQ(ParseTracerPid(nullptr), 0);
}

TEST(DebuggerTest, BreakWithoutDebuggerReturns)
{
    // The test runs untraced; a break would otherwise end the test program.
    ASSERT_FALSE(IsDebuggerAttached());
    BreakIntoDebugger();
    SUCCEED();
}
