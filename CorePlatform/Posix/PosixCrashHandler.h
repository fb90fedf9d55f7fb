// The crash handler on Linux (stands in for the Windows unhandled-exception filter and its
// minidump step). A fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) is caught on
// an alternate stack, in every thread that called SetupThread; the handler writes the
// minidump (MiniDump) with async-signal-safe calls only, then restarts the program in its
// crash-report mode, which offers the dump to the user out of the crashed process, and
// last lets the process end with the signal: the default action is restored and the signal
// raised again. Everything the handler needs (paths, texts, the restart's arguments) is
// prepared before any crash, when the handler is installed and whenever it is refreshed.
//
// The crash-report mode is started as
//   <program> -crashReport dump=<dump path> log=<log path> userFolder=<folder> upload=<address>
// or, when no dump could be written, with error=<text> in place of dump=: "MiniDump could
// not be created as Core systems don't exist yet." or "Failed to save: <dump path>".
#pragma once

#include "Core/Debug/CrashHandler.h"

#include <csignal>
#include <cstdint>
#include <string>

class PosixCrashHandler : public CrashHandler
{
public:
    static constexpr int32_t kFatalSignalCount = 5;
    static const int kFatalSignals[kFatalSignalCount];
    // Large enough for the unwinder and the dump writer, also under the sanitizers.
    static constexpr size_t kAlternateStackSize = 256 * 1024;
    static constexpr const char* kCrashReportOption = "-crashReport";
    static constexpr const char* kNoCoreSystemsText = "MiniDump could not be created as Core systems don't exist yet.";

    PosixCrashHandler() = default;
    // Uninstalls when still installed.
    ~PosixCrashHandler();
    PosixCrashHandler(const PosixCrashHandler&) = delete;
    PosixCrashHandler& operator=(const PosixCrashHandler&) = delete;

    // The program restarted in crash-report mode; empty for none (the dump is still written).
    void SetReportProgram(const char* path);
    // Where the crash dialog uploads the crash bundle.
    void SetUploadAddress(const char* address);

    // Prepares the crash's paths and texts, catches the fatal signals, readies the calling
    // thread and becomes g_crashHandler. Installing again only prepares anew: call it once the
    // file system, the time system and the application object exist, and after the log opened.
    void Install();
    // Gives the signals their former handling back and clears g_crashHandler.
    void Uninstall();
    bool IsInstalled() const { return isInstalled; }

    void SetupThread() override;
    void TeardownThread() override;

    // What a crash now would do: the dump's path (empty when it cannot be written) and the
    // restart's arguments after the program (index 0 is the program), for checking.
    static const char* PreparedDumpPath();
    static const char* PreparedArgument(bool isDumpWritten, int32_t index);

private:
    static void OnFatalSignal(int signalNumber, siginfo_t* info, void* context);
    void Prepare();

    std::string reportProgram;
    std::string uploadAddress;
    bool isInstalled = false;
    struct sigaction previousActions[kFatalSignalCount] = {};
};
