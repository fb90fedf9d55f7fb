// One run of the program (stands in for WinMain and Main): puts the crash handler in place,
// refuses a second ordinary instance, builds every system in the order of SystemOrder, opens
// the log in the user folder, parses the command line, chooses the normal run or the
// meta-data dump, runs it and tears everything down again. A program started by the crash
// handler to report a crash runs the crash-report mode instead. Everything here runs on the
// main thread; the only other threads it starts itself are the crash-report client's worker
// and the workers of the completion port.
#pragma once

#include "Core/Debug/RaygunClient.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/ExeVersion.h"
#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Posix/CommandLine.h"
#include "CorePlatform/Posix/PosixCrashHandler.h"
#include "CorePlatform/Posix/PosixOutputHook.h"
#include "CorePlatform/Posix/PosixSingleInstance.h"
#include "ProgramRenderCallbacks.h"

#include <cstdint>
#include <optional>

class AsioCompletionPort;

class Application
{
public:
    static constexpr const char* kInstanceMutexName = "Application Instance Mutex (MVael-Win32)";
    static constexpr const char* kUserRootFolderName = "Varnholt Games";
    static constexpr const char* kDuplicateAppFolderFormat = "%s - DupExe";
    static constexpr const char* kDefaultMetaDataInputFolder = "..";
    static constexpr uint32_t kComeToFrontCheckIntervalMs = 200;
    // Runs started within one second whose logs are kept apart.
    static constexpr int32_t kMaxLogsOfOneSecond = 100;

    Application() = default;
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The whole run; returns the process's exit code. args[0] is the program's path.
    int32_t Main(int32_t argCount, char** args);

    bool IsDumpingMetaData() const { return isDumpingMetaData; }
    bool IsDuplicateInstance() const { return isDuplicateInstance; }
    const char* MetaDataInputFolder() const { return metaDataInputFolder; }
    const char* MetaDataOutputFolder() const { return metaDataOutputFolder; }
    const char* MetaDataLogPath() const { return metaDataLogPath; }

protected:
    // Creates the render device from its settings; false ends start-up, and the program
    // shuts down without parsing its options or setting anything up.
    virtual bool CreateRenderDevice();
    // The program the crash handler starts in crash-report mode; empty for none.
    virtual const char* CrashReportProgram() const;
    // Each pass of the frame loop, beside its frames: answers a second copy's request to come to
    // the front.
    virtual void OnIdle();
    const ProgramRenderCallbacks& GetRenderCallbacks() const { return renderCallbacks; }
    // Null outside the run.
    const RaygunClient* GetCrashReportClient() const
    {
        return crashReportClient.has_value() ? &*crashReportClient : nullptr;
    }

private:
    // Steps of Main, in the order it takes them.
    int32_t Run(int32_t argCount, char** args);
    bool AcquireSingleInstance();
    void CreateMainWindow();
    void DestroyMainWindow();
    void InstallOutputHook();
    void OpenUserFolderAndLog();
    void PrepareCrashHandler();
    void LogExeVersion();
    // The game object as the output's flush listener and the crash reports' tag provider.
    void ConnectGameToCore();
    void SetupCompletionPort();
    // The game object's store of the settings installed, and every group read.
    void LoadSettings();
    // Crash reports carry a stack trace in this run as the settings say; the stored switch is off
    // until the run ends in order.
    void TakeOneRunStackTraceSwitch();
    void ParseCommandLine(int32_t argCount, const char* const* args);
    void ReadMetaDataPaths();
    void ChooseDataFoldersAndVersion();
    void LogSetupTimes();
    // The user's identity from Steam or the settings' overrides, and the language it picks.
    void SetupSteamUser();
    // In the language of the settings.
    void LoadStringTable();
    void RunGame();
    void TakeComeToFrontRequests();
    // What the run did, at its end: the frame loop's time, frames and steps (and the stress test
    // host's tick); with "logLastFrameDrawsAtExit", one last frame's picture and draws.
    void LogRunFigures();
    void Shutdown();

    uint32_t startTimeMs = 0;
    uint32_t lastComeToFrontCheckMs = 0;
    // How long the frame loop ran; 0 when it did not.
    uint32_t frameLoopMs = 0;
    bool isDumpingMetaData = false;
    bool isDuplicateInstance = false;
    PosixCrashHandler crashHandler;
    // What the render device draws each frame with, from its creation to its end.
    ProgramRenderCallbacks renderCallbacks;
    PosixSingleInstance singleInstance;
    CurlRestTransfer crashReportTransfer;
    // Lives from the output hook's installation to the end of the shutdown.
    std::optional<RaygunClient> crashReportClient;
    PosixOutputHook outputHook;
    AsioCompletionPort* completionPort = nullptr;
    CommandLine commandLine;
    FixedString<256> metaDataInputFolder;
    FixedString<256> metaDataOutputFolder;
    FixedString<256> metaDataLogPath;
    ExeVersion gameVersion;
    int32_t exitCode = 0;
};
