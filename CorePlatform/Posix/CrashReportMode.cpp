/*
 * Reports a crash from a process started for that purpose. Run builds the platform objects on its
 * own stack, publishes them through global pointers, reads the name=value arguments, and then
 * either shows an error text or hands the dump and log to the crash dialog. SaveDump decides by
 * those globals whether the dialog can run or a plain message box must do. Everything is undone
 * before Run returns, with the pool registry last because the other objects depend on it.
 */
#include "CorePlatform/Posix/CrashReportMode.h"

#include "Core/Data/DataSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/String/StringLib.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "CorePlatform/Posix/MiniDumpDialog.h"
#include "CorePlatform/Posix/PosixCrashHandler.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "CorePlatform/Posix/PosixOutputHook.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"
#include "CorePlatform/Posix/PosixTimeSystem.h"
#include "CorePlatform/Posix/ZenityMiniDumpDialogForm.h"

#include <csignal>
#include <cstring>

namespace
{
constexpr int32_t kPoolRegistryCapacity = 16;

// The text after "name=" when the argument is one; null otherwise.
const char* ValueOf(const char* argument, const char* name)
{
    // The "=" must follow the name directly: "dump=/tmp/a" gives "/tmp/a" for "dump", while
    // "dumps=x" gives null. "dump=" gives an empty text, not null. A match over the whole length
    // proves that the character after it can be read.
    const size_t length = std::strlen(name);
    if (std::strncmp(argument, name, length) != 0 || argument[length] != '=')
        return nullptr;
    return argument + length + 1;
}
}

bool CrashReportMode::IsRequested(int argc, char** argv)
{
    // Only the first argument counts; the option in a later position does not start the mode.
    return argc > 1 && argv[1] != nullptr && AreStringsEqual(argv[1], PosixCrashHandler::kCrashReportOption);
}

bool CrashReportMode::ParseArguments(int argc, char** argv, Arguments& out)
{
    // Cleared first, so the caller gets empty fields even when the answer is false.
    out = Arguments();
    if (!IsRequested(argc, argv))
        return false;
    // Starts after the program path and the mode's own option. When a name is repeated, the last
    // value stays.
    for (int i = 2; i < argc; ++i)
    {
        const char* argument = argv[i];
        const char* value = nullptr;
        if ((value = ValueOf(argument, "dump")) != nullptr)
            out.dumpPath = value;
        else if ((value = ValueOf(argument, "error")) != nullptr)
            out.errorText = value;
        else if ((value = ValueOf(argument, "log")) != nullptr)
            out.logPath = value;
        else if ((value = ValueOf(argument, "userFolder")) != nullptr)
            out.userFolder = value;
        else if ((value = ValueOf(argument, "upload")) != nullptr)
            out.uploadAddress = value;
        else
            OUTPUT_PRINT("Unknown crash report argument: %s", argument);
    }
    return true;
}

void CrashReportMode::ShowError(const char* text)
{
    ZenityMiniDumpDialogForm::ShowMessageBox("MiniDump Error", text, true);
}

void CrashReportMode::SaveDump(const char* dumpPath, const char* logPath, MiniDumpDialogForm* form)
{
    // Run leaves g_fileSystem null when no user folder was given, so that case ends here too, with
    // a box naming the dump.
    if (g_miniDumpDialog == nullptr || g_output == nullptr || g_fileSystem == nullptr || g_dataSystem == nullptr)
    {
        ZenityMiniDumpDialogForm::ShowMessageBox("MiniDump Saved", dumpPath, false);
        return;
    }
    // The dialog offers a copy: the log the crashed program left stays as it is.
    FilePath copiedLog;
    if (logPath != nullptr && logPath[0] != '\0' && g_fileSystem->FileExists(logPath))
    {
        FilePath stagingFolder;
        g_fileSystem->GetUserFilePath(stagingFolder, MiniDumpDialog::kStagingFolder);
        g_fileSystem->BuildFullFileName(copiedLog, stagingFolder, "log.txt", nullptr);
        // A failed copy is not fatal: the dialog then runs over the dump with an empty log path,
        // just as when there is no log.
        if (!g_fileSystem->CopyFile(logPath, copiedLog))
            copiedLog.Clear();
    }
    g_miniDumpDialog->RunModal(dumpPath, copiedLog, form);
}

int CrashReportMode::Run(int argc, char** argv, CrashBundleSources* sources)
{
    // A progress window closed by the user must not end this process through its pipe.
    std::signal(SIGPIPE, SIG_IGN);
    // The registry of pools outlives everything below: the files come from pools.
    DynamicVector<Pool*> pools;
    pools.SetMaxCount(kPoolRegistryCapacity, false);
    g_pools = &pools;
    {
        // The output comes up before the arguments are parsed, so that an unknown argument can be
        // reported.
        Output output;
        PosixOutputHook outputHook;
        g_output = &output;
        output.AddHook(&outputHook);

        Arguments arguments;
        ParseArguments(argc, argv, arguments);

        PosixTimeSystem timeSystem;
        g_timeSystem = &timeSystem;
        PosixThreadSystem threadSystem;
        g_threadSystem = &threadSystem;
        threadSystem.SetMainThreadId(PosixThreadSystem::CallingThreadId());
        // The crashed program's user folder, wherever its start-up had put it.
        UserFilePathInfo userFilePathInfo;
        userFilePathInfo.mode = UserFilePathInfo::kModeRootPath;
        userFilePathInfo.rootPath = arguments.userFolder;
        g_userFilePathInfo = &userFilePathInfo;
        PosixFileSystem fileSystem;
        // Without a user folder the file system stays unpublished, which sends SaveDump to its
        // plain message box.
        g_fileSystem = arguments.userFolder.IsEmpty() ? nullptr : &fileSystem;
        LinuxCoreApp coreApp;
        g_coreApp = &coreApp;
        DataSystem dataSystem;
        g_dataSystem = &dataSystem;
        // Set up before the dialog is created and torn down after it is destroyed, so the dialog
        // never exists without it.
        SetupOpenSSL();
        MiniDumpDialog::Create(arguments.uploadAddress, sources);

        // An error text takes precedence; a dump path given along with it is not used.
        if (!arguments.errorText.IsEmpty())
        {
            ShowError(arguments.errorText);
        }
        else
        {
            // Lives on this stack frame, which lasts until the dialog has returned. When zenity is
            // not available the dialog gets null as its form.
            ZenityMiniDumpDialogForm zenityForm;
            SaveDump(arguments.dumpPath, arguments.logPath,
                     ZenityMiniDumpDialogForm::IsAvailable() ? &zenityForm : nullptr);
        }

        MiniDumpDialog::Destroy();
        TeardownOpenSSL();
        // The globals are cleared while the objects still exist. Their destructors run at the end
        // of the block and therefore find these pointers null, so they must not rely on them.
        g_dataSystem = nullptr;
        g_coreApp = nullptr;
        g_fileSystem = nullptr;
        g_userFilePathInfo = nullptr;
        g_threadSystem = nullptr;
        g_timeSystem = nullptr;
        // The hook is declared after the output and so destroyed before it; removing it keeps the
        // output from holding on to a dead hook.
        output.RemoveHook(&outputHook);
        g_output = nullptr;
    }
    // Cleared only after the block has destroyed the objects that use the pools.
    g_pools = nullptr;
    return 0;
}
