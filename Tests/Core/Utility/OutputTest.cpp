/*
 * Checks how Output passes assertions, errors and prints to its newest hook and its log file, and
 * how it behaves with neither, with nested calls and with overlong text. The ASSERT, REPORT_ERROR
 * and OUTPUT_PRINT macros reach it through the global g_output, which OutputCapture or the test
 * itself sets up. Most of the log checks use MemoryLogFile, which gathers the text in a string,
 * while the LogFileTest fixture works with real files in a temporary folder. Hooks and logs are
 * local objects, so the order in which they are removed matters.
 */
#include "Core/Utility/Output.h"

#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/String/DynamicString.h"
#include "Core/String/PrintFailureFlag.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// Stands in for a log on disk. Text can be written and is appended to a string, while the reading
// and raw writing methods just return false.
class MemoryLogFile : public File
{
public:
    void Rewind() override {}
    int32_t ReadUtf8Bom() override { return 0; }
    void WriteUtf8Bom() override {}
    int32_t GetSize() override { return static_cast<int32_t>(text.size()); }
    bool Read(void*, int32_t, int32_t) override { return false; }
    bool ReadBytes(void*, int32_t) override { return false; }
    bool Write(const void*, int32_t, int32_t) override { return false; }
    bool WriteBytes(const void*, int32_t) override { return false; }
    bool ReadLine(char*, int32_t) override { return false; }
    bool WriteText(const char* value) override
    {
        text += value;
        return true;
    }
    bool Print(const char* format, ...) override
    {
        char buffer[4096];
        va_list args;
        va_start(args, format);
        // vsnprintf cuts at 4095 characters plus the terminator. That leaves room for a full line
        // of 2048 characters and its time prefix.
        std::vsnprintf(buffer, sizeof(buffer), format, args);
        va_end(args);
        text += buffer;
        return true;
    }
    void Flush() override { ++flushCount; }
    FixedString<33> ComputeMd5() override { return FixedString<33>(); }
    const char* Name() const override { return "Log-test.txt"; }
    FileAccess Access() const override { return FileAccess::Write; }
    FileTranslation Translation() const override { return FileTranslation::Text; }

    std::string text;
    int flushCount = 0;
};

uint32_t g_fakeMilliseconds = 0;
uint32_t FakeClock()
{
    return g_fakeMilliseconds;
}

// A hook that asserts and errors from inside its own assertion report.
class ReentrantHook : public RecordingOutputHook
{
public:
    void OnAssert(const char* file, int line, const char* expression, const char* stack) override
    {
        // Records the outer assertion first, so the lists show it even though more reports follow
        // from inside this call. If the nested assertion were passed on, it would call this method
        // again without end.
        RecordingOutputHook::OnAssert(file, line, expression, stack);
        ASSERT(1 == 2);
        REPORT_ERROR("inside %d", 7);
    }
};

// A hook that, on one line, waits (at most a few seconds) for another thread to print.
class WaitingHook : public RecordingOutputHook
{
public:
    void Print(const char* file, int line, const char* text) override
    {
        RecordingOutputHook::Print(file, line, text);
        // The text arrives with its line feed added. The worker's print comes through this same
        // method on another thread and returns here, so no further worker is started.
        if (std::string(text) != "outer\n")
            return;
        std::future<void> printed = std::async(std::launch::async, [] { OUTPUT_PRINT("from a worker"); });
        // If the output held a lock while calling its hook, the worker could not print and this
        // wait would run out. The result is stored for the test to check, so the failure shows as
        // false instead of a hang.
        workerFinished = printed.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        // The future's destructor waits for the worker, which a held output would never let go.
        pending = std::move(printed);
    }

    bool workerFinished = false;
    std::future<void> pending;
};
}

TEST(OutputTest, ReportsAreSilentWithoutOutput)
{
    Output* saved = g_output;
    g_output = nullptr;
    // ASSERT yields the value of its condition even when there is nowhere to report it, so code
    // that branches on it keeps working.
    EXPECT_FALSE(ASSERT(1 == 2));
    REPORT_ERROR("nothing %d", 1);
    OUTPUT_PRINT("nothing");
    g_output = saved;
}

TEST(OutputTest, AssertionGoesToLogAndHookAndExecutionContinues)
{
    OutputCapture capture;
    MemoryLogFile log;
    capture.GetOutput().SetLogFile(&log);
    int value = 3;
    EXPECT_FALSE(ASSERT(value == 4));
    EXPECT_TRUE(ASSERT(value == 3));
    ASSERT_EQ(1u, capture.Asserts().size());
    EXPECT_EQ("value == 4", capture.Asserts()[0]);
    // The file and line stand before this part and change with the source, so the test looks for
    // the tail of the line.
    EXPECT_NE(std::string::npos, log.text.find("): assert(value == 4)\n"));
    // A result of 0 means that the log starts with the time prefix.
    EXPECT_EQ(0u, log.text.rfind("[0:00:00] ", 0));
}

TEST(OutputTest, WithoutHookOnlyPrintsReachTheLog)
{
    Output output;
    Output* saved = g_output;
    g_output = &output;
    MemoryLogFile log;
    output.SetLogFile(&log);
    ASSERT(false);
    REPORT_ERROR("lost");
    OUTPUT_PRINT("kept %d", 5);
    // Comparing the whole log shows that the assertion and the error left no trace: without a hook
    // they are dropped, while a print is still logged.
    EXPECT_EQ("[0:00:00] kept 5\n", log.text);
    // The log is declared after the output and destroyed before it, so it is detached first.
    output.SetLogFile(nullptr);
    g_output = saved;
}

TEST(OutputTest, NewestHookIsActiveAndOnlyItCanBeRemoved)
{
    OutputCapture capture;
    RecordingOutputHook second;
    capture.GetOutput().AddHook(&second);
    ASSERT(false);
    EXPECT_EQ(1u, second.asserts.size());
    EXPECT_TRUE(capture.Asserts().empty());

    // Only the active hook can be removed, so hooks have to be taken off in the reverse order of
    // adding them. The second hook is a local declared after the capture and must be gone from the
    // list before it is destroyed.
    capture.GetOutput().RemoveHook(&capture.Hook()); // not element 0: nothing changes
    EXPECT_EQ(&second, capture.GetOutput().ActiveHook());
    capture.GetOutput().RemoveHook(&second);
    EXPECT_EQ(&capture.Hook(), capture.GetOutput().ActiveHook());
}

TEST(OutputTest, FourthHookIsRefused)
{
    OutputCapture capture;
    RecordingOutputHook a, b, c;
    capture.GetOutput().AddHook(&a);
    capture.GetOutput().AddHook(&b);
    // The capture's own hook, a and b already fill the three places. The assertion about the
    // refused hook goes to b, the newest one at that moment.
    capture.GetOutput().AddHook(&c);
    EXPECT_EQ(3, capture.GetOutput().HookCount());
    ASSERT_EQ(1u, b.asserts.size());
    EXPECT_EQ("CanPushBack()", b.asserts[0]);
    capture.GetOutput().RemoveHook(&b);
    capture.GetOutput().RemoveHook(&a);
}

TEST(OutputTest, ReentrantAssertIsDroppedButErrorIsReported)
{
    OutputCapture capture;
    ReentrantHook hook;
    capture.GetOutput().AddHook(&hook);
    // The outer assertion is recorded once, and the one raised inside the hook is dropped. The
    // error raised there still arrives, because the guard covers assertions alone.
    ASSERT(false);
    EXPECT_EQ(1u, hook.asserts.size());
    ASSERT_EQ(1u, hook.errors.size());
    EXPECT_EQ("inside 7", hook.errors[0]);
    capture.GetOutput().RemoveHook(&hook);
}

TEST(OutputTest, AHookMayWaitForAThreadThatPrints)
{
    OutputCapture capture;
    MemoryLogFile log;
    capture.GetOutput().SetLogFile(&log);
    WaitingHook hook;
    capture.GetOutput().AddHook(&hook);
    OUTPUT_PRINT("outer");
    // Replacing the future waits for the worker to end. This must happen before the hook is
    // removed and destroyed, since the worker may still be using it.
    hook.pending = {};
    capture.GetOutput().RemoveHook(&hook);
    EXPECT_TRUE(hook.workerFinished);
    EXPECT_EQ(hook.prints, (std::vector<std::string>{"outer\n", "from a worker\n"}));
    // The worker prints while the hook is still handling the outer line, so this order shows that
    // a line is written to the log before the hook is called.
    EXPECT_EQ(log.text, "[0:00:00] outer\n[0:00:00] from a worker\n");
}

TEST(OutputTest, PrintOfFullBufferLosesNewlineAndReportsAppend)
{
    OutputCapture capture;
    MemoryLogFile log;
    capture.GetOutput().SetLogFile(&log);
    std::string text(2048, 'x');
    capture.GetOutput().Print(text.c_str(), __FILE__, __LINE__);
    ASSERT_EQ(1u, capture.Errors().size());
    // The buffer holds 2048 characters and the terminator, 2049 in all. The text fills it, so the
    // single line feed has no room and its append is reported.
    EXPECT_EQ("StringAppend failed. hr:-2147024774 , dstSize:2049 , srcSize:1", capture.Errors()[0]);
    ASSERT_EQ(1u, capture.Prints().size());
    EXPECT_EQ(text, capture.Prints()[0]);
}

TEST(OutputTest, LogPrefixSplitsHoursMinutesSeconds)
{
    char prefix[256];
    // 3725.4 seconds are 1 hour, 2 minutes and 5 seconds, and the fraction does not appear.
    FormatLogTimePrefix(3600.0f + 120.0f + 5.4f, prefix, sizeof(prefix));
    EXPECT_STREQ("[1:02:05] ", prefix);

    OutputCapture capture;
    MemoryLogFile log;
    capture.GetOutput().SetLogFile(&log);
    // The clock returns 188000 ms and the start is given as 1000, so 187 seconds have passed: 3
    // minutes and 7 seconds.
    g_fakeMilliseconds = 1000 + 187000;
    capture.GetOutput().SetClock(&FakeClock, 1000);
    OUTPUT_PRINT("hello");
    EXPECT_EQ("[0:03:07] hello\n", log.text);
}

TEST(OutputTest, OverlongReportIsCutAt2048CharactersAndThePrintFailureReportedOnce)
{
    OutputCapture capture;
    // The flag lets one print failure be reported and is shared by the whole program. It is set
    // here in case an earlier test used it up, and set again at the end for later tests.
    g_printFailureNotReported = true;
    const std::string text(3000, 'y');
    REPORT_ERROR("%s", text.c_str());
    OUTPUT_PRINT("%s", text.c_str());
    // The printed line is full too, so its line feed is cut and reported as well.
    ASSERT_EQ(3u, capture.Errors().size());
    // The failure comes up while the text is being put together, so it is recorded ahead of the
    // error it belongs to. OUTPUT_PRINT then cuts its text too, but the flag is used up and that
    // failure stays silent.
    EXPECT_EQ("StringPrintWithVaList failed (hr=-2147024774) : '%%s'", capture.Errors()[0]);
    EXPECT_EQ(std::string(2048, 'y'), capture.Errors()[1]);
    EXPECT_EQ("StringAppend failed. hr:-2147024774 , dstSize:2049 , srcSize:1", capture.Errors()[2]);
    ASSERT_EQ(1u, capture.Prints().size());
    EXPECT_EQ(std::string(2048, 'y'), capture.Prints()[0]);
    g_printFailureNotReported = true;
}

TEST(OutputTest, LogFilePathIsCopiedIntoTheCallersBuffer)
{
    OutputCapture capture;
    // The old content shows that without a log the buffer is overwritten with an empty string and
    // not left alone.
    char path[261] = "stale";
    capture.GetOutput().GetLogFilePath(path, sizeof(path));
    EXPECT_STREQ("", path);
    MemoryLogFile log;
    capture.GetOutput().SetLogFile(&log);
    capture.GetOutput().GetLogFilePath(path, sizeof(path));
    EXPECT_STREQ("Log-test.txt", path);
}

namespace
{
// Installs a file system over a fresh user folder for the length of a test.
class LogFileTest : public ::testing::Test
{
protected:
    // The members are already built when this runs, and the destructor clears the global before
    // they go, so g_fileSystem does not point at a dead object.
    LogFileTest() { g_fileSystem = &fileSystem; }
    ~LogFileTest() override { g_fileSystem = nullptr; }

    std::string LogPath()
    {
        FilePath diagnostics;
        fileSystem.GetUserFilePath(diagnostics, "Diagnostics");
        const FixedString<256> name("Log-%s", "2024-03-05_14-03-09");
        FilePath path;
        fileSystem.BuildFullFileName(path, diagnostics, name, ".txt");
        return path.GetBuffer();
    }

    static std::string ReadBytesOf(const std::string& path)
    {
        // Binary mode keeps the byte order mark and the line ends as they are on disk.
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    // Declared ahead of the file system, so the temporary folder is in place when the file system
    // is built and is destroyed after it.
    ScopedTempFolder folder{true};
    PosixFileSystem fileSystem;
};
}

TEST_F(LogFileTest, LogOpensInDiagnosticsAndReadsBack)
{
    const std::string path = LogPath();
    EXPECT_EQ(path, folder.DataHome() + "/Varnholt Games/Kestu/Diagnostics/Log-2024-03-05_14-03-09.txt");
    Output& output = capture.GetOutput();
    output.OpenLogFile(path.c_str());
    ASSERT_NE(output.LogFile(), nullptr);
    EXPECT_EQ(capture.Prints(), std::vector<std::string>{"Log Opened: " + path + "\n"});
    OUTPUT_PRINT("second line");

    DynamicString text;
    // Reads the log while it is still open. The text comes back without the byte order mark, and
    // the log must remain open for the next line.
    output.ReadLogFile(text);
    const std::string lines = "[0:00:00] Log Opened: " + path + "\n[0:00:00] second line\n";
    EXPECT_STREQ(text, lines.c_str());

    // The log goes on behind what was read.
    ASSERT_NE(output.LogFile(), nullptr);
    OUTPUT_PRINT("third line");
    output.CloseLogFile();
    EXPECT_EQ(output.LogFile(), nullptr);
    // The three bytes EF BB BF occur once, at the start. The third line follows directly, so
    // reading back neither cut the file nor moved the place where writing goes on.
    EXPECT_EQ(ReadBytesOf(path), "\xEF\xBB\xBF" + lines + "[0:00:00] third line\n");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(LogFileTest, ASecondOpenKeepsTheFirstLog)
{
    const std::string path = LogPath();
    Output& output = capture.GetOutput();
    output.OpenLogFile(path.c_str());
    File* first = output.LogFile();
    // A log is already open, so this call raises an assertion and the first file stays in use.
    output.OpenLogFile((folder / "other.txt").c_str());
    EXPECT_EQ(output.LogFile(), first);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"printLogFile == NULL"});
    output.CloseLogFile();
}

TEST_F(LogFileTest, WithoutALogNothingIsRead)
{
    DynamicString text;
    // Reading and closing without a log are both allowed. They do nothing and report nothing.
    capture.GetOutput().ReadLogFile(text);
    capture.GetOutput().CloseLogFile();
    EXPECT_STREQ(text, "");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(LogFileTest, ALogThatCannotOpenIsReportedOnce)
{
    Output& output = capture.GetOutput();
    // The folder "missing" is never created, so the file cannot be opened. One error is reported,
    // and the "Log Opened" line must not appear.
    const std::string path = folder / "missing/Log.txt";
    output.OpenLogFile(path.c_str());
    EXPECT_EQ(output.LogFile(), nullptr);
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Prints().empty());
}
