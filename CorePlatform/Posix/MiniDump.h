// The minidump of a crash (stands in for the dump the Windows debug-help library writes):
// a text file of our own, written from the fatal-signal handler with async-signal-safe
// calls only. It holds the signal, the faulting address, the registers, the frames of the
// crashing thread as module and offset, the process's threads and its loaded modules (a copy
// of /proc/self/maps). The dump is named "%s_v%s" of the product name and version, made a
// time-stamped name from the program file's last write time in local time, with ".dmp", in
// the user folder's "Diagnostics" folder: every crash of one build writes to the same file
// and replaces the dump before it.
//
// Layout, one item a line, each ending "\n":
//   KESTU MINIDUMP 1
//   program: <description>
//   signal: <number> <name>
//   code: <signal code>
//   address: <faulting address, "0x" and 16 digits> (or "none" for a signal without one)
//   process: <id>
//   thread: <id of the crashing thread>
//   registers: <count>, then "<name> <value>" each
//   frames: <count>, then "<index> <address> <module>+<offset in the module>" each, innermost first
//   threads: <count>, then "<id> <name>" each
//   modules:, then the memory map's lines
//   end
#pragma once

#include "Core/File/FileSystem.h"

#include <csignal>
#include <cstdint>

class MiniDump
{
public:
    static constexpr int32_t kMaxFrameCount = 256;
    static constexpr const char* kTitle = "KESTU MINIDUMP 1";

    // The dump's path; false (and empty) while the file system, the time system or the
    // application object does not exist yet.
    static bool BuildMiniDumpPath(FilePath& out);
    // Does once, outside any handler, what the first write would otherwise do in it (the
    // unwinder loads itself on first use).
    static void Prepare();
    // Writes the dump of the signal to path, replacing any file there. description: one line
    // about the program. context: the handler's ucontext_t. False when the file could not be
    // created or written whole. Async-signal-safe.
    static bool WriteDumpFile(const char* path, const char* description, int signalNumber, const siginfo_t* info,
                              const void* context);
    // "SIGSEGV" and the like; "signal" for others.
    static const char* GetSignalName(int signalNumber);
};
