/*
 * Crashes forked children in several ways and checks from the parent what the installed handler
 * leaves behind: the exit signal, the dump file and the arguments of the crash-report program. A
 * shell script plays that program and writes its arguments to a file the parent polls for.
 * CrashInChild must come first in each crash test, then the dump can be read at once, while the
 * script may still be running and has to be waited for. The last test installs the handler in the
 * test process itself and raises no signal.
 */
#include "CorePlatform/Posix/PosixCrashHandler.h"

#include "Core/Debug/CallstackEntry.h"
#include "Core/Debug/DebugHelpModule.h"
#include "Core/Type/DynamicVector.h"
#include "CorePlatform/Posix/LinuxDebugHelp.h"
#include "CorePlatform/Posix/MiniDump.h"
#include "Support/MiniDumpText.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Lies in the first page, which is not mapped, so a write faults. The signal test expects this
// value as the dump's address text, so the two must change together.
constexpr uintptr_t kBadAddress = 0x10;
// A descriptor the crashing program holds open, which the crash report must not inherit.
constexpr int kHeldDescriptor = 57;

__attribute__((noinline)) void CrashWithSegv()
{
    // Through a volatile copy: g++ 12 at -O2 reads a constant address as an empty array (array-bounds).
    volatile uintptr_t address = kBadAddress;
    *reinterpret_cast<volatile int*>(address) = 1;
}

__attribute__((noinline)) void CrashWithBus()
{
    // Reading a mapped page past the end of an empty file.
    char path[] = "/tmp/kestu-bus-XXXXXX";
    const int file = mkstemp(path);
    unlink(path);
    // The file has no bytes, so the mapping succeeds but its first page has nothing behind it;
    // touching it raises SIGBUS rather than SIGSEGV.
    volatile char* page = static_cast<volatile char*>(mmap(nullptr, 4096, PROT_READ, MAP_SHARED, file, 0));
    const char value = page[0];
    (void)value;
}

__attribute__((noinline)) void CrashWithIll()
{
#if defined(__x86_64__)
    // Executes an invalid instruction in this function, so the fault address is the program
    // counter. With raise the signal comes from library code instead.
    __builtin_trap();
#else
    raise(SIGILL);
#endif
}

// Volatile, so the compiler cannot see the zero and fold or drop the division.
volatile int g_divisor = 0;

// An undefined-behaviour sanitizer would step in before the processor does, so it is switched off
// for this function.
__attribute__((noinline, no_sanitize_undefined)) void CrashWithFpe()
{
#if defined(__x86_64__)
    volatile int quotient = 7 / g_divisor;
    (void)quotient;
#else
    raise(SIGFPE);
#endif
}

__attribute__((noinline)) void CrashWithAbort()
{
    abort();
}

volatile bool g_keepRecursing = true;

// Each call takes at least the 512 bytes of its block. The addition after the recursive call keeps
// it from becoming a tail call, which would loop without using up the stack, and the volatile flag
// keeps the compiler from assuming that the recursion never ends.
__attribute__((noinline)) int OverflowTheStack(int depth)
{
    volatile char block[512];
    block[0] = static_cast<char>(depth);
    if (!g_keepRecursing)
        return block[0];
    return OverflowTheStack(depth + 1) + block[0];
}

__attribute__((noinline)) void CrashWithStackOverflowOnAThread()
{
    std::thread worker([] {
        // An alternate signal stack belongs to one thread. Without one here the handler would have
        // to run on the stack that has just overflown, and could not.
        CrashHandler::SetupCallingThread();
        OverflowTheStack(0);
        CrashHandler::TeardownCallingThread();
    });
    worker.join();
}

// One way to crash and what the dump must say about it. The function's name is kept as text
// because it is looked up among the symbols of the dumped frames.
struct CrashCase
{
    const char* function;
    void (*crash)();
    int signalNumber;
    // True where the signal reports the address of the failing instruction, as SIGILL and SIGFPE
    // do; SIGSEGV and SIGBUS report the data address that was touched.
    bool hasFaultAddressAtProgramCounter;
};

// Neighbouring entries have different signals, so a dump left over from the previous case cannot
// pass for the current one. The two cases that fall back on raise are left out on other
// processors, as no instruction of theirs faults.
const CrashCase kCrashCases[] = {
    {"CrashWithSegv", CrashWithSegv, SIGSEGV, false},   {"CrashWithBus", CrashWithBus, SIGBUS, false},
#if defined(__x86_64__)
    {"CrashWithIll", CrashWithIll, SIGILL, true},       {"CrashWithFpe", CrashWithFpe, SIGFPE, true},
#endif
    {"CrashWithAbort", CrashWithAbort, SIGABRT, false},
};

bool PosixCrashHandlerEndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A file that does not exist gives no lines, which is how a report that never started shows up.
std::vector<std::string> PosixCrashHandlerReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

// The systems are built after the capture and destroyed before it, so what they print while
// shutting down is still captured.
class PosixCrashHandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A stand-in for the crash-report mode: it records its arguments.
        script = systems.folder / "report.sh";
        argumentsPath = systems.folder / "arguments.txt";
        inheritedPath = systems.folder / "inherited.txt";
        // The script looks for the held descriptor first and writes the arguments last, under a
        // temporary name that mv then replaces. Once the arguments file exists it is therefore
        // whole, and the descriptor check is over too. The stream is a temporary that closes at
        // the end of the statement, so the script is fully written before a child can run it.
        std::ofstream(script) << "#!/bin/sh\nif [ -e /proc/$$/fd/" << kHeldDescriptor << " ]; then echo held > '"
                              << inheritedPath << "'; fi\nprintf '%s\\n' \"$@\" > '" << argumentsPath << ".part'\nmv '"
                              << argumentsPath << ".part' '" << argumentsPath << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        ASSERT_TRUE(MiniDump::BuildMiniDumpPath(dumpPath));
    }

    // Runs crash in a child that installed the handler (with or without the core systems)
    // and answers how the child ended.
    int CrashInChild(void (*crash)(), bool withCoreSystems = true)
    {
        // Removes the answer of an earlier crash, which the wait would otherwise take for the new
        // one.
        std::filesystem::remove(argumentsPath);
        const pid_t child = fork();
        if (child == 0)
        {
            // The child is meant to die by a signal, so core files are switched off to keep them
            // from piling up.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            if (!withCoreSystems)
            {
                // Only the child's copy of these pointers changes; after fork the parent's memory
                // is its own, and its systems stay in place.
                g_fileSystem = nullptr;
                g_timeSystem = nullptr;
                g_coreApp = nullptr;
            }
            PosixCrashHandler handler;
            handler.SetReportProgram(script.c_str());
            handler.SetUploadAddress("http://127.0.0.1:9/api/minidumps");
            handler.Install();
            crash();
            // Reached only when the crash did not happen. The child then ends normally, which
            // fails the caller's WIFSIGNALED check, and _exit skips the exit handlers and static
            // destructors inherited from the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The raw wait status, to be read with WIFSIGNALED and WTERMSIG.
        return status;
    }

    // The arguments the crash-report mode was started with; empty when it was not, in time.
    std::vector<std::string> WaitForReportArguments()
    {
        // The child's death does not mean the script has finished, so this polls every 5 ms for at
        // most 10 seconds on a clock that time changes do not move.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(argumentsPath) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(5ms);
        return PosixCrashHandlerReadLines(argumentsPath);
    }

    // The function of the program at a module offset: frame 0 holds the faulting program
    // counter itself, the others return addresses.
    std::string FunctionAt(uint64_t offset, bool isReturnAddress)
    {
        LinuxDebugHelp help;
        if (!help.Initialize(""))
            return std::string();
        DynamicVector<DebugHelpModule> modules;
        help.ListModules(modules);
        for (const DebugHelpModule& module : modules)
        {
            if (!AreStringsEqual(module.moduleName, "KestuTests"))
                continue;
            CallstackEntry entry;
            // A return address already lies past its call, while frame 0 points at the instruction
            // itself and is moved on by one, so that both kinds reach GetSymbol in the same form.
            // Offset 0x1200 becomes base + 0x1201 for frame 0 and base + 0x1200 for the others.
            const uint64_t address = module.baseAddress + offset + (isReturnAddress ? 0 : 1);
            return help.GetSymbol(address, entry) ? std::string(entry.undecoratedFullName) : std::string();
        }
        return std::string();
    }

    // Whether one of the dump's first frames lies in the named function of the test.
    bool NamesFunction(const MiniDumpText& dump, const std::string& function)
    {
        // The opening bracket ends the name, so a longer function name with the same beginning
        // does not match.
        const std::string name = "(anonymous namespace)::" + function + "(";
        for (size_t i = 0; i < dump.frames.size() && i < 12; ++i)
        {
            if (!PosixCrashHandlerEndsWith(dump.frames[i].module, "/KestuTests"))
                continue;
            // rfind from position 0 compares the beginning only. The crashing function need not be
            // frame 0: for abort, library frames come before it.
            if (FunctionAt(dump.frames[i].offset, i != 0).rfind(name, 0) == 0)
                return true;
        }
        return false;
    }

    OutputCapture capture;
    ScopedPlatformSystems systems;
    std::string script;
    std::string argumentsPath;
    std::string inheritedPath;
    FilePath dumpPath;
};
} // namespace

TEST_F(PosixCrashHandlerTest, EachFatalSignalLeavesADumpAndStartsTheCrashReport)
{
    for (const CrashCase& crashCase : kCrashCases)
    {
        SCOPED_TRACE(crashCase.function);
        const int status = CrashInChild(crashCase.crash);
        // The process ended with its own signal.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), crashCase.signalNumber);

        // The dump of this crash replaced the one before: same name, this signal.
        const MiniDumpText dump = MiniDumpText::Read(dumpPath.GetBuffer());
        ASSERT_TRUE(dump.isRead);
        EXPECT_TRUE(dump.isComplete);
        EXPECT_EQ(dump.fields.at("signal"),
                  std::to_string(crashCase.signalNumber) + " " + MiniDump::GetSignalName(crashCase.signalNumber));
        const std::string description = std::string(systems.coreApp.GetProductName()) + " " +
                                        systems.coreApp.GetExeVersion().ToString().GetBuffer() + " ";
        // Only the beginning is compared: product, version and the space after them. What follows
        // is left open.
        EXPECT_EQ(dump.fields.at("program").rfind(description, 0), 0u) << dump.fields.at("program");
        if (crashCase.signalNumber == SIGSEGV)
        {
            EXPECT_EQ(dump.fields.at("address"), "0x0000000000000010");
        }
        else if (crashCase.signalNumber == SIGABRT)
        {
            EXPECT_EQ(dump.fields.at("address"), "none");
        }
        else
        {
            EXPECT_NE(dump.fields.at("address"), "0x0000000000000000");
        }
        ASSERT_FALSE(dump.frames.empty());
        if (crashCase.hasFaultAddressAtProgramCounter)
        {
            // strtoull with base 16 accepts the "0x" in front.
            EXPECT_EQ(std::strtoull(dump.fields.at("address").c_str(), nullptr, 16), dump.frames[0].address);
        }
#if defined(__x86_64__)
        ASSERT_EQ(dump.registers.count("rip"), 1u);
        EXPECT_EQ(dump.registers.at("rip"), dump.frames[0].address);
#endif
        EXPECT_TRUE(NamesFunction(dump, crashCase.function));
        // The crash functions run on the child's main thread, whose thread id equals the process
        // id on Linux.
        EXPECT_EQ(dump.fields.at("thread"), dump.fields.at("process"));
        // A thread's line starts with its id and a space; the space keeps 123 from matching a line
        // for 1234.
        bool crashingThreadListed = false;
        for (const std::string& thread : dump.threads)
            crashingThreadListed = crashingThreadListed || thread.rfind(dump.fields.at("thread") + " ", 0) == 0;
        EXPECT_TRUE(crashingThreadListed);
        bool programListed = false;
        for (const std::string& module : dump.modules)
            programListed = programListed || PosixCrashHandlerEndsWith(module, "/KestuTests");
        EXPECT_TRUE(programListed);

        const std::vector<std::string> arguments = WaitForReportArguments();
        // Five arguments in a fixed order, without the program name, since the script's "$@"
        // leaves that out. The log entry stays in its place even when it has no value.
        const std::vector<std::string> expected = {
            PosixCrashHandler::kCrashReportOption, std::string("dump=") + dumpPath.GetBuffer(),
            "log=", "userFolder=" + systems.UserFolder(""), "upload=http://127.0.0.1:9/api/minidumps"};
        EXPECT_EQ(arguments, expected);
    }
}

TEST_F(PosixCrashHandlerTest, AThreadWithItsOwnStackOverflownIsCaught)
{
    const int status = CrashInChild(CrashWithStackOverflowOnAThread);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const MiniDumpText dump = MiniDumpText::Read(dumpPath.GetBuffer());
    ASSERT_TRUE(dump.isComplete);
    // The worker crashed, not the main thread, so the two ids must differ.
    EXPECT_NE(dump.fields.at("thread"), dump.fields.at("process"));
    // The capture is full of the recursion; the handler's own frames are left out of it.
    EXPECT_GT(dump.frames.size(), static_cast<size_t>(MiniDump::kMaxFrameCount) / 2);
    EXPECT_LE(dump.frames.size(), static_cast<size_t>(MiniDump::kMaxFrameCount));
    EXPECT_TRUE(NamesFunction(dump, "OverflowTheStack"));
    EXPECT_EQ(WaitForReportArguments().size(), 5u);
}

TEST_F(PosixCrashHandlerTest, TheCrashReportHoldsNoneOfTheProgramsFiles)
{
    const int status = CrashInChild([] {
        const int file = open("/dev/null", O_RDONLY);
        // dup2 leaves close-on-exec off on the new descriptor, so it would stay open in the
        // started report unless the handler sees to it.
        dup2(file, kHeldDescriptor);
        CrashWithAbort();
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    // Must come before the check below: until the script has finished, a missing file proves
    // nothing.
    ASSERT_EQ(WaitForReportArguments().size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(inheritedPath));
}

TEST_F(PosixCrashHandlerTest, BeforeTheCoreSystemsExistNoDumpIsWritten)
{
    const int status = CrashInChild(CrashWithSegv, false);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    // The path was worked out by the parent in SetUp, where the core systems exist, so it names
    // the place where a dump would have gone.
    EXPECT_FALSE(std::filesystem::exists(dumpPath.GetBuffer()));
    const std::vector<std::string> arguments = WaitForReportArguments();
    ASSERT_EQ(arguments.size(), 5u);
    // The error text takes the place of the "dump=" argument, so the count stays at five.
    EXPECT_EQ(arguments[1], "error=MiniDump could not be created as Core systems don't exist yet.");
}

TEST_F(PosixCrashHandlerTest, ADumpThatCannotBeSavedIsReportedWithItsPath)
{
    // A folder in the dump's place cannot be written as a file.
    std::filesystem::create_directories(dumpPath.GetBuffer());
    const int status = CrashInChild(CrashWithAbort);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const std::vector<std::string> arguments = WaitForReportArguments();
    ASSERT_EQ(arguments.size(), 5u);
    EXPECT_EQ(arguments[1], std::string("error=Failed to save: ") + dumpPath.GetBuffer());
}

TEST_F(PosixCrashHandlerTest, InstallingPreparesAndUninstallingRestores)
{
    struct sigaction before
    {
    };
    // Asks for the present handler without changing it, for comparison once the handler object is
    // gone.
    sigaction(SIGSEGV, nullptr, &before);
    {
        PosixCrashHandler handler;
        handler.SetReportProgram("/opt/kestu/KestuClient");
        handler.SetUploadAddress("https://example.invalid/api/minidumps");
        handler.Install();
        EXPECT_EQ(g_crashHandler, &handler);
        EXPECT_STREQ(PosixCrashHandler::PreparedDumpPath(), dumpPath.GetBuffer());
        // Index 0 is the program itself, so positions are one higher than in the script's list:
        // "upload=" is 5 here and 4 there.
        EXPECT_STREQ(PosixCrashHandler::PreparedArgument(true, 0), "/opt/kestu/KestuClient");
        EXPECT_STREQ(PosixCrashHandler::PreparedArgument(true, 1), "-crashReport");
        EXPECT_EQ(std::string(PosixCrashHandler::PreparedArgument(true, 2)),
                  std::string("dump=") + dumpPath.GetBuffer());
        EXPECT_STREQ(PosixCrashHandler::PreparedArgument(true, 5), "upload=https://example.invalid/api/minidumps");

        stack_t stack{};
        // With no new stack given, sigaltstack only reports the one in use on this thread.
        ASSERT_EQ(sigaltstack(nullptr, &stack), 0);
        EXPECT_EQ(stack.ss_flags & SS_DISABLE, 0);
        EXPECT_EQ(stack.ss_size, PosixCrashHandler::kAlternateStackSize);

        // A refresh after the log opened picks the log's path up.
        handler.SetUploadAddress("https://example.invalid/other");
        // Install runs a second time on the same object. It must not take its own handler for the
        // one to restore, or the comparison at the end would fail.
        handler.Install();
        EXPECT_STREQ(PosixCrashHandler::PreparedArgument(true, 5), "upload=https://example.invalid/other");
    }
    EXPECT_EQ(g_crashHandler, nullptr);
    struct sigaction after
    {
    };
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
    EXPECT_TRUE(capture.IsClean());
}
