/*
 * Checks where an output hook sends errors, assertions and prints, and how the answer from the
 * error box changes later reports. The recorders stand in for the box and the crash report sender
 * and keep the texts they are given, while standard error is captured through gtest.
 * HookWithRecorders joins the three, and a test picks the box's answer before it reports anything.
 * The tests with an OutputCapture also look at the asserts raised or pass reports through an
 * output that holds the hook.
 */
#include "CorePlatform/Posix/PosixOutputHook.h"

#include "Core/Debug/CrashReportSender.h"
#include "Core/Utility/ErrorBoxCallback.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class RecordingErrorBox : public ErrorBoxCallback
{
public:
    ErrorBoxAnswer Show(const char* caption, const char* text) override
    {
        shown.emplace_back(std::string(caption) + "|" + text);
        return answer;
    }

    // The reply to the next Show. Tests change it before reporting, because the hook acts on it
    // during the report.
    ErrorBoxAnswer answer = ErrorBoxAnswer::Continue;
    std::vector<std::string> shown;
};

class RecordingSender : public CrashReportSender
{
public:
    void SendError(const char* text) override { sent.emplace_back(text); }
    std::vector<std::string> sent;
};

struct HookWithRecorders
{
    HookWithRecorders()
    {
        hook.SetErrorBoxCallback(&box);
        hook.SetCrashReportSender(&sender);
    }

    // The recorders are declared before the hook, so they are built first and destroyed last, and
    // the hook's pointers to them stay valid for its whole life.
    RecordingErrorBox box;
    RecordingSender sender;
    PosixOutputHook hook;
};
} // namespace

TEST(PosixOutputHookTest, ErrorGoesToStandardErrorTheCrashReportAndTheBoxWithCarriageReturns)
{
    HookWithRecorders h;
    testing::internal::CaptureStderr();
    h.hook.OnError("Game/World.cpp", 12, "first line\nsecond line", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Game/World.cpp(12): Error - first line\nsecond line\n");
    EXPECT_EQ(h.sender.sent, (std::vector<std::string>{"first line\nsecond line"}));
    // The box gets each \n as \r\n, while standard error and the crash report keep the plain \n.
    EXPECT_EQ(h.box.shown, (std::vector<std::string>{"Error|first line\r\nsecond line"}));
}

TEST(PosixOutputHookTest, AssertionIsReportedWithItsLocation)
{
    HookWithRecorders h;
    testing::internal::CaptureStderr();
    h.hook.OnAssert("Core/Type/Grid.cpp", 7, "IsIndexValid(i)", "frame 1\nframe 2\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Core/Type/Grid.cpp(7): assert(IsIndexValid(i))\nframe 1\nframe 2\n");
    // The call stack goes to standard error alone; the report and the box carry the location and
    // the expression.
    EXPECT_EQ(h.sender.sent, (std::vector<std::string>{"Assert @ Core/Type/Grid.cpp(7)\n\nIsIndexValid(i)"}));
    EXPECT_EQ(h.box.shown, (std::vector<std::string>{"Assert|Assert @ Core/Type/Grid.cpp(7)\r\n\r\nIsIndexValid(i)"}));
}

TEST(PosixOutputHookTest, PrintWritesOnlyTheText)
{
    HookWithRecorders h;
    testing::internal::CaptureStderr();
    h.hook.Print("Main.cpp", 3, "Log Opened: x\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Log Opened: x\n");
    EXPECT_TRUE(h.sender.sent.empty());
    EXPECT_TRUE(h.box.shown.empty());
}

TEST(PosixOutputHookTest, WithoutBoxOrSenderOnlyTheDebugOutputIsWritten)
{
    PosixOutputHook hook;
    testing::internal::CaptureStderr();
    hook.OnError("a.cpp", 1, "message", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.cpp(1): Error - message\n");
    // With no box there is no answer, so no location can become ignored.
    EXPECT_EQ(hook.IgnoredLocationCount(), 0);
}

TEST(PosixOutputHookTest, IgnoreAnswerSilencesThatLocationOnly)
{
    const char* const file = "Game/Entity/Unit.cpp";
    HookWithRecorders h;
    h.box.answer = ErrorBoxAnswer::IgnoreLocation;
    testing::internal::CaptureStderr();
    h.hook.OnAssert(file, 40, "unit != NULL", "");
    // Called to end the capture, which must happen before another can start; the text itself is
    // not needed here.
    testing::internal::GetCapturedStderr();

    EXPECT_TRUE(h.hook.IsIgnored(file, 40));
    EXPECT_FALSE(h.hook.IsIgnored(file, 41));
    // Locations are the reporting site's own file text, compared by address.
    const std::string sameTextElsewhere(file);
    EXPECT_FALSE(h.hook.IsIgnored(sameTextElsewhere.c_str(), 40));
}

TEST(PosixOutputHookTest, OutputSkipsAnIgnoredAssertion)
{
    OutputCapture capture;
    HookWithRecorders h;
    h.box.answer = ErrorBoxAnswer::IgnoreLocation;
    capture.GetOutput().AddHook(&h.hook);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        ReportAssert("Core/Math/Basis.cpp", 99, "IsOrthonormal()");
    ReportAssert("Core/Math/Basis.cpp", 100, "IsOrthonormal()");
    const std::string written = testing::internal::GetCapturedStderr();
    // h is declared after capture and is destroyed first, so the hook has to leave the output
    // before that.
    capture.GetOutput().RemoveHook(&h.hook);

    EXPECT_EQ(written, "Core/Math/Basis.cpp(99): assert(IsOrthonormal())\n"
                       "Core/Math/Basis.cpp(100): assert(IsOrthonormal())\n");
    EXPECT_EQ(h.sender.sent.size(), 2u);
}

TEST(PosixOutputHookTest, BreakAnswerWithoutDebuggerGoesOn)
{
    HookWithRecorders h;
    h.box.answer = ErrorBoxAnswer::BreakIntoDebugger;
    testing::internal::CaptureStderr();
    h.hook.OnError("a.cpp", 5, "message", "");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.box.shown.size(), 1u);
    // Unlike IgnoreLocation, this answer leaves no mark: the same location would be reported
    // again.
    EXPECT_FALSE(h.hook.IsIgnored("a.cpp", 5));
    EXPECT_EQ(h.hook.IgnoredLocationCount(), 0);
}

TEST(PosixOutputHookTest, SecondErrorBoxCallbackIsReported)
{
    OutputCapture capture;
    HookWithRecorders h;
    RecordingErrorBox other;
    // The constructor of HookWithRecorders has already set a callback, so this second one trips
    // the assert.
    h.hook.SetErrorBoxCallback(&other);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"showErrorBoxCallback == NULL"}));
}
