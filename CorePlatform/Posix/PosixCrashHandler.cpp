#include "CorePlatform/Posix/PosixCrashHandler.h"

#include "Core/File/FileSystem.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/MiniDump.h"
#include "CorePlatform/Posix/SignalSafeWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

const int PosixCrashHandler::kFatalSignals[kFatalSignalCount] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

namespace
{
constexpr size_t kTextCapacity = 4096;
constexpr int32_t kArgumentCount = 6;
// How long a second crashing thread lets the first finish its dump before ending the process.
constexpr int32_t kWaitForFirstCrashSteps = 1000;
constexpr long kWaitStepNanoseconds = 10 * 1000 * 1000;
// Where closing the inherited descriptors one by one stops, on kernels without close_range.
constexpr int kMaxClosedDescriptor = 65536;

// Everything the handler reads, prepared beforehand: it only chooses among these texts.
struct PreparedCrash
{
    char dumpPath[kTextCapacity];
    char description[kTextCapacity];
    char program[kTextCapacity];
    char dumpArgument[kTextCapacity];
    char saveFailedArgument[kTextCapacity];
    char noCoreSystemsArgument[kTextCapacity];
    char logArgument[kTextCapacity];
    char userFolderArgument[kTextCapacity];
    char uploadArgument[kTextCapacity];
};

// Two copies: a refresh fills the one not in use, then makes it the one in use.
PreparedCrash g_preparedCrashes[2];
std::atomic<PreparedCrash*> g_activeCrash{nullptr};
// The kernel id of the thread writing the dump; 0 while none does.
std::atomic<int> g_crashingThread{0};

// The program, the option, the report and the three common arguments, and the terminator.
void FillArguments(const PreparedCrash& prepared, const char* reportArgument, char* (&arguments)[kArgumentCount + 1])
{
    arguments[0] = const_cast<char*>(prepared.program);
    arguments[1] = const_cast<char*>(PosixCrashHandler::kCrashReportOption);
    arguments[2] = const_cast<char*>(reportArgument);
    arguments[3] = const_cast<char*>(prepared.logArgument);
    arguments[4] = const_cast<char*>(prepared.userFolderArgument);
    arguments[5] = const_cast<char*>(prepared.uploadArgument);
    arguments[6] = nullptr;
}

void SetText(char* destination, const char* first, const char* second)
{
    destination[0] = '\0';
    SignalSafeWriter::Append(destination, kTextCapacity, first);
    SignalSafeWriter::Append(destination, kTextCapacity, second);
}

// Starts the crash-report mode in a process of its own, which outlives this one.
void StartCrashReport(const PreparedCrash& prepared, const char* reportArgument)
{
    char* arguments[kArgumentCount + 1];
    FillArguments(prepared, reportArgument, arguments);
    const pid_t child = _Fork();
    if (child != 0)
        return;
    // The new program must not inherit the handler's blocked signals, nor the terminal's
    // signals to the dying program's group.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setsid();
    // Nor may it hold what the crashed program held open (its sockets, above all the
    // single-instance socket, which would keep a restarted game from starting).
    if (close_range(3, ~0u, 0) != 0)
    {
        for (int descriptor = 3; descriptor < kMaxClosedDescriptor; ++descriptor)
            close(descriptor);
    }
    execve(prepared.program, arguments, environ);
    _exit(127);
}

// The signal's default action comes back and the signal is raised again: once the handler
// returns (the signal is blocked in it), the process ends with the signal.
void EndWithSignal(int signalNumber)
{
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
    raise(signalNumber);
}

size_t PageSize()
{
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<size_t>(size) : 4096;
}

// The mapping of this thread's alternate stack, its lowest page a guard; null when none.
thread_local void* t_alternateStack = nullptr;
}

PosixCrashHandler::~PosixCrashHandler()
{
    if (isInstalled)
        Uninstall();
}

void PosixCrashHandler::SetReportProgram(const char* path)
{
    reportProgram = path != nullptr ? path : "";
}

void PosixCrashHandler::SetUploadAddress(const char* address)
{
    uploadAddress = address != nullptr ? address : "";
}

void PosixCrashHandler::Prepare()
{
    PreparedCrash* active = g_activeCrash.load();
    PreparedCrash& prepared = active == &g_preparedCrashes[0] ? g_preparedCrashes[1] : g_preparedCrashes[0];
    std::memset(&prepared, 0, sizeof(prepared));

    FilePath dumpPath;
    MiniDump::BuildMiniDumpPath(dumpPath);
    SetText(prepared.dumpPath, dumpPath, "");
    if (g_coreApp != nullptr)
    {
        const FixedString<256> version = g_coreApp->GetExeVersion().ToString();
        SetText(prepared.description, g_coreApp->GetProductName(), " ");
        SignalSafeWriter::Append(prepared.description, kTextCapacity, version);
    }
    if (g_fileSystem != nullptr)
    {
        FilePath program;
        SignalSafeWriter::Append(prepared.description, kTextCapacity, " ");
        SignalSafeWriter::Append(prepared.description, kTextCapacity, g_fileSystem->GetAppFullFileName(program));
    }
    SetText(prepared.program, reportProgram.c_str(), "");
    SetText(prepared.dumpArgument, "dump=", dumpPath);
    SetText(prepared.saveFailedArgument, "error=Failed to save: ", dumpPath);
    SetText(prepared.noCoreSystemsArgument, "error=", kNoCoreSystemsText);

    FilePath logPath;
    if (g_output != nullptr)
        g_output->GetLogFilePath(logPath.GetBuffer(), logPath.Capacity());
    SetText(prepared.logArgument, "log=", logPath);
    FilePath userFolder;
    if (g_fileSystem != nullptr && g_userFilePathInfo != nullptr)
        g_fileSystem->GetUserFilePath(userFolder, "");
    SetText(prepared.userFolderArgument, "userFolder=", userFolder);
    SetText(prepared.uploadArgument, "upload=", uploadAddress.c_str());

    g_activeCrash.store(&prepared);
}

void PosixCrashHandler::Install()
{
    // The unwinder loads itself on first use, which must not happen in the handler.
    MiniDump::Prepare();
    Prepare();
    if (!isInstalled)
    {
        ASSERT(g_crashHandler == NULL);
        struct sigaction action
        {
        };
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        // A fault inside the handler ends the process at once instead of entering it again.
        sigemptyset(&action.sa_mask);
        for (int signalNumber : kFatalSignals)
            sigaddset(&action.sa_mask, signalNumber);
        for (int32_t i = 0; i < kFatalSignalCount; ++i)
        {
            if (sigaction(kFatalSignals[i], &action, &previousActions[i]) != 0)
                REPORT_ERROR("Failed to catch signal %d: %s", kFatalSignals[i], std::strerror(errno));
        }
        isInstalled = true;
        g_crashHandler = this;
    }
    SetupThread();
}

void PosixCrashHandler::Uninstall()
{
    if (!isInstalled)
        return;
    for (int32_t i = 0; i < kFatalSignalCount; ++i)
        sigaction(kFatalSignals[i], &previousActions[i], nullptr);
    TeardownThread();
    isInstalled = false;
    if (g_crashHandler == this)
        g_crashHandler = nullptr;
}

void PosixCrashHandler::SetupThread()
{
    if (t_alternateStack != nullptr)
        return;
    const size_t page = PageSize();
    void* memory = mmap(nullptr, kAlternateStackSize + page, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED)
    {
        REPORT_ERROR("Failed to make the crash handler's stack: %s", std::strerror(errno));
        return;
    }
    // An overflow of the handler's own stack faults instead of overwriting memory below it.
    mprotect(memory, page, PROT_NONE);
    stack_t stack{};
    stack.ss_sp = static_cast<char*>(memory) + page;
    stack.ss_size = kAlternateStackSize;
    if (sigaltstack(&stack, nullptr) != 0)
    {
        REPORT_ERROR("Failed to set the crash handler's stack: %s", std::strerror(errno));
        munmap(memory, kAlternateStackSize + page);
        return;
    }
    t_alternateStack = memory;
}

void PosixCrashHandler::TeardownThread()
{
    if (t_alternateStack == nullptr)
        return;
    const size_t page = PageSize();
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == static_cast<char*>(t_alternateStack) + page)
    {
        stack_t disabled{};
        disabled.ss_flags = SS_DISABLE;
        sigaltstack(&disabled, nullptr);
    }
    munmap(t_alternateStack, kAlternateStackSize + page);
    t_alternateStack = nullptr;
}

const char* PosixCrashHandler::PreparedDumpPath()
{
    const PreparedCrash* prepared = g_activeCrash.load();
    return prepared != nullptr ? prepared->dumpPath : "";
}

const char* PosixCrashHandler::PreparedArgument(bool isDumpWritten, int32_t index)
{
    const PreparedCrash* prepared = g_activeCrash.load();
    if (prepared == nullptr || index < 0 || index >= kArgumentCount)
        return "";
    const char* report = prepared->dumpPath[0] == '\0' ? prepared->noCoreSystemsArgument
                         : isDumpWritten               ? prepared->dumpArgument
                                                       : prepared->saveFailedArgument;
    char* arguments[kArgumentCount + 1];
    FillArguments(*prepared, report, arguments);
    return arguments[index];
}

void PosixCrashHandler::OnFatalSignal(int signalNumber, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    const int self = static_cast<int>(syscall(SYS_gettid));
    int expected = 0;
    if (!g_crashingThread.compare_exchange_strong(expected, self))
    {
        // Another thread is writing its dump: give it time to finish (its end ends this
        // thread too), then end. A crash of the dump's own thread ends at once.
        for (int32_t i = 0; i < kWaitForFirstCrashSteps && expected != self; ++i)
        {
            const timespec step{0, kWaitStepNanoseconds};
            nanosleep(&step, nullptr);
        }
        EndWithSignal(signalNumber);
        errno = savedErrno;
        return;
    }

    const PreparedCrash* prepared = g_activeCrash.load();
    if (prepared != nullptr)
    {
        const char* report = prepared->noCoreSystemsArgument;
        if (prepared->dumpPath[0] != '\0')
        {
            report = MiniDump::WriteDumpFile(prepared->dumpPath, prepared->description, signalNumber, info, context)
                         ? prepared->dumpArgument
                         : prepared->saveFailedArgument;
        }
        if (prepared->program[0] != '\0')
            StartCrashReport(*prepared, report);
    }
    EndWithSignal(signalNumber);
    errno = savedErrno;
}
