// The crash-report mode of the program: after a crash the crash handler starts the program
// again as
//   <program> -crashReport dump=<dump path> log=<log path> userFolder=<folder> upload=<address>
// (or with error=<text> in place of dump=), and the program's main hands that command line to
// Run before anything else starts. Out of the crashed process, the mode sets up what the
// crash dialog needs and reports the crash: an error text in a "MiniDump Error" box, a dump
// through the crash dialog. These are the crash handler's two reports of the Windows build
// (CrashHandler::ShowError and CrashHandler::SaveDump).
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

class CrashBundleSources;
class MiniDumpDialogForm;

class CrashReportMode
{
public:
    struct Arguments
    {
        FixedString<261> dumpPath;
        FixedString<2049> errorText;
        FixedString<261> logPath;
        FixedString<261> userFolder;
        FixedString<1025> uploadAddress;
    };

    // Whether the command line asks for the crash-report mode.
    static bool IsRequested(int argc, char** argv);
    // The entry of the mode: sets the platform up (file, time and thread systems, the
    // application object, the data system, the output to the standard error, the transfer
    // libraries, the user folder the crashed program used), reports the crash and tears it all down again.
    // sources: the caller's, or null for none. Answers the program's exit code, 0.
    static int Run(int argc, char** argv, CrashBundleSources* sources);
    // Reads the command line of the mode; false when it is not one.
    static bool ParseArguments(int argc, char** argv, Arguments& out);

    // A box with the text, captioned "MiniDump Error".
    static void ShowError(const char* text);
    // Copies the log to "log.txt" in the staging folder and runs the crash dialog over the
    // dump and the copy in the form; without the crash dialog, the output, the file system or
    // the data system, only a box with the dump's path, captioned "MiniDump Saved".
    static void SaveDump(const char* dumpPath, const char* logPath, MiniDumpDialogForm* form);
};
