#include "Application.h"

#include "Core/Data/DataSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/File/RunFilePruner.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/ExeVersionText.h"
#include "Core/String/StringSystem.h"
#include "Core/String/StringTokenize.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/Core.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SafePtr.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "CorePlatform/Dialog/SelectStringDialog.h"
#include "CorePlatform/OpenAl/OpenAlSoundSystem.h"
#include "CorePlatform/Posix/CrashReportMode.h"
#include "CorePlatform/Posix/ErrorDialog.h"
#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "CorePlatform/Posix/ProgramOptions.h"
#include "CorePlatform/Sdl/NativeWindow.h"
#include "CorePlatform/Sdl/SdlMainWindow.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameAnalyze.h"
#include "Game/Core/GameMetaData.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/DebugRunSwitches.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Network/ENetLibraryScope.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorServiceStartup.h"
#include "Game/Steam/Steam.h"
#include "Game/World/World.h"
#include "Game/WorldServer/WorldServer.h"
#include "ProgramCrashBundleSources.h"
#include "SystemOrder.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int32_t kMetaDataPathCount = 3;
// The crash bundle's upload, below the online service's REST base address.
constexpr const char* kCrashDumpUploadPath = "minidumps";
// Runs whose logs and diagnostics stay in the user folder, this one among them: a long stress
// test leaves hundreds of megabytes, and only the last few runs are ever looked at.
constexpr int32_t kDiagnosticsRunsKept = 10;
}

Application::~Application()
{
    // Shutdown deletes the port; this only guards a run that never reached it.
    delete completionPort;
}

const char* Application::CrashReportProgram() const
{
    // The running program's own file, even when it has been replaced on disk since it started.
    return "/proc/self/exe";
}

bool Application::CreateRenderDevice()
{
    // The device is made on the main window: without one there is none.
    if (g_mainWindow == nullptr || g_mainWindow->GetWindow() == nullptr || g_renderDevice == nullptr)
        return false;
    // The cursor
    g_renderDevice->SetWindowHandle(g_mainWindow->GetWindow());
    return g_renderDevice->ApplySettings();
}

int32_t Application::Main(int32_t argCount, char** args)
{
    // Started by the crash handler: the crashed program still holds the single-instance guard.
    if (CrashReportMode::IsRequested(argCount, args))
    {
        ProgramCrashBundleSources sources;
        return CrashReportMode::Run(argCount, args, &sources);
    }
    crashHandler.SetReportProgram(CrashReportProgram());
    crashHandler.Install();
    const int32_t result = Run(argCount, args);
    crashHandler.Uninstall();
    return result;
}

int32_t Application::Run(int32_t argCount, char** args)
{
    startTimeMs = GetMillisecondTime();
    isDumpingMetaData = ::IsDumpingMetaData(argCount, args);
    if (!AcquireSingleInstance())
        return 0;
    SetupOpenSSL();
    // The match network's library, for the whole run: its matches end in Shutdown below.
    const ENetLibraryScope enetLibrary;

    CreateCoreSystems();
    CreateMainWindow();
    SafeAssign(&g_steam, new Steam());
    // The crash dialog runs in the crash-report mode's own process, and the error dialog
    // shows no box: only the string-selection dialog needs the window.
    if (ASSERT(g_selectStringDialog != NULL))
        g_selectStringDialog->SetWindow(g_mainWindow->GetWindow());
    InstallOutputHook();
    CreatePlatformSystems(g_mainWindow);
    OpenUserFolderAndLog();
    LogExeVersion();
    PrepareCrashHandler();
    // The cloud files it starts keep the user's settings, so it runs before they load.
    if (!isDumpingMetaData && ASSERT(g_steam != NULL))
        g_steam->Setup();
    CreateRenderSystems(&renderCallbacks);
    SafeAssign(&g_soundSystem, new OpenAlSoundSystem());
    CreateGameSystems();
    ConnectGameToCore();
    SetupCompletionPort();
    RegisterSettings();
    if (ASSERT(crashReportClient.has_value()))
        crashReportClient->RegisterSettings();
    LoadSettings();
    RegisterCounters();
    TakeOneRunStackTraceSwitch();

    if (CreateRenderDevice())
    {
        ParseCommandLine(argCount, args);
        ReadMetaDataPaths();
        ChooseDataFoldersAndVersion();
        if (commandLine.WasParsed(kPrintChecksumsOption) && ASSERT(g_entityDefSystem != NULL))
            g_entityDefSystem->SetPrintChecksums(true);
        // Before any match is set up: its host and its clients take the Debug-World switches with the new game.
        if (!isDumpingMetaData && commandLine.WasParsed(kDebugSwitchesOption) && ASSERT(g_debug != NULL))
            DebugRunSwitches::TurnOn(commandLine.GetValue(kDebugSwitchesOption), g_debug->GetRenderDebugSettings(),
                                     g_debug->GetDebugWorldSettings());
        SetupCoreAndGame();
        if (!isDumpingMetaData && ASSERT(g_game != NULL))
            g_game->LoadUserFiles();
        if (!isDumpingMetaData && commandLine.WasParsed(kRunStressOption) && ASSERT(g_game != NULL))
            g_game->GetStressTest().Start();
        LogSetupTimes();
        if (isDumpingMetaData)
        {
            GameMetaData metaData;
            metaData.Dump(metaDataLogPath, metaDataOutputFolder, metaDataInputFolder);
        }
        else
        {
            RunGame();
        }
    }
    else
    {
        REPORT_ERROR("Failed to create Render Device.");
    }

    Shutdown();
    return exitCode;
}

void Application::CreateMainWindow()
{
    // A failure is reported by each step; the render device then finds no window.
    SdlMainWindow::RegisterMainWindowClass();
    SafeAssign(&g_mainWindow, new SdlMainWindow());
    g_mainWindow->Create();
}

void Application::DestroyMainWindow()
{
    delete g_mainWindow;
    g_mainWindow = nullptr;
    SdlMainWindow::UnregisterMainWindowClass();
}

bool Application::AcquireSingleInstance()
{
    singleInstance.Create(kInstanceMutexName);
    isDuplicateInstance = singleInstance.IsDuplicate();
    if (isDuplicateInstance && !isDumpingMetaData)
    {
        // Nothing exists yet to report with: the first instance brings itself to the front.
        singleInstance.AskToComeToFront();
        return false;
    }
    return true;
}

void Application::InstallOutputHook()
{
    outputHook.SetErrorBoxCallback(g_errorDialog);
    // Its address and API key are settings, empty until set: until then nothing is sent.
    crashReportClient.emplace(&crashReportTransfer);
    crashReportClient->Start();
    outputHook.SetCrashReportSender(&*crashReportClient);
    if (ASSERT(g_output != NULL))
        g_output->AddHook(&outputHook);
}

void Application::OpenUserFolderAndLog()
{
    if (!ASSERT(g_coreApp != NULL) || !ASSERT(g_fileSystem != NULL) || !ASSERT(g_userFilePathInfo != NULL))
        return;
    const char* productName = g_coreApp->GetProductName();
    UserFilePathInfo& info = *g_userFilePathInfo;
    info.mode = UserFilePathInfo::kModeLocalAppData;
    info.rootFolderName = kUserRootFolderName;
    if (isDuplicateInstance)
        info.appFolderName.Format(kDuplicateAppFolderFormat, productName);
    else
        info.appFolderName = productName;

    FilePath userFolder;
    OUTPUT_PRINT("UserFilePath = %s", g_fileSystem->GetUserFilePath(userFolder, ""));

    FilePath diagnosticsFolder;
    g_fileSystem->GetUserFilePath(diagnosticsFolder, "Diagnostics");
    RunFilePruner::Prune(diagnosticsFolder, g_coreApp->GetTimeStamp(), kDiagnosticsRunsKept);
    // Two runs may start within the same second: the later one's log goes beside the earlier's,
    // numbered, rather than over it.
    FixedString<256> logName("Log-%s", g_coreApp->GetTimeStamp());
    FilePath logPath;
    g_fileSystem->BuildFullFileName(logPath, diagnosticsFolder, logName, ".txt");
    for (int32_t n = 1; g_fileSystem->FileExists(logPath) && n < kMaxLogsOfOneSecond; ++n)
    {
        logName.Format("Log-%s_%d", g_coreApp->GetTimeStamp(), n);
        g_fileSystem->BuildFullFileName(logPath, diagnosticsFolder, logName, ".txt");
    }
    g_output->OpenLogFile(logPath);

    if (singleInstance.FailureText()[0] != '\0')
        REPORT_ERROR("Single-instance guard not created: %s", singleInstance.FailureText());
}

void Application::PrepareCrashHandler()
{
    if (ASSERT(g_coreApp != NULL))
    {
        FixedString<256> restBaseAddress;
        g_coreApp->LoadResourceString(restBaseAddress, LinuxCoreApp::kRestBaseAddressString);
        const FixedString<1025> uploadAddress("%s%s", restBaseAddress.GetBuffer(), kCrashDumpUploadPath);
        crashHandler.SetUploadAddress(uploadAddress);
    }
    // Installed once more, now that the user folder, the log and the version are known.
    crashHandler.Install();
}

void Application::LogExeVersion()
{
    if (!ASSERT(g_coreApp != NULL))
        return;
    // The minidump of a crash names the version with the same text.
    g_exeVersionText = g_coreApp->GetExeVersion().ToString();
    OUTPUT_PRINT("ExeVersion = %s", g_exeVersionText.GetBuffer());
    if (ASSERT(g_mainWindow != NULL))
        g_mainWindow->SetTitle(g_coreApp->GetProductName());
}

void Application::ConnectGameToCore()
{
    if (!ASSERT(g_game != NULL))
        return;
    // Every flush of the output reaches the worlds' log files too.
    if (ASSERT(g_output != NULL))
        g_output->SetFlushListener(g_game);
    // Crash reports name the match, its tick and the player.
    if (crashReportClient.has_value())
        crashReportClient->SetTagProvider(g_game);
}

void Application::SetupCompletionPort()
{
    completionPort = new AsioCompletionPort();
    completionPort->Setup();
    if (ASSERT(g_qorClient != NULL))
        g_qorClient->CreateConnection(*completionPort);
}

void Application::LoadSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    if (ASSERT(g_game != NULL))
        g_settingSystem->SetArchiver(&g_game->GetSettingArchiver());
    g_settingSystem->LoadSettings();
}

void Application::SetupSteamUser()
{
    if (!ASSERT(g_steam != NULL) || !ASSERT(g_gameSettings != NULL))
        return;
    const bool useOverrides = g_gameSettings->UseSteamOverrides.GetValue();
    g_steam->SetupUser(useOverrides ? g_gameSettings->SteamUserIdOverride.GetValue().GetBuffer() : "",
                       useOverrides ? g_gameSettings->SteamPlayerNameOverride.GetValue().GetBuffer() : "");
    // Before the string table loads, so that it loads in the picked language.
    if (g_gameSettings->shouldAutoPickLanguage.GetValue())
        g_gameSettings->SetAutoPickedLanguage(ToStringLanguage(g_steam->GetLanguage()));
}

void Application::LoadStringTable()
{
    if (ASSERT(g_gameSettings != NULL) && ASSERT(g_stringSystem != NULL))
        g_stringSystem->LoadLanguage(g_gameSettings->GetLanguage());
}

void Application::ParseCommandLine(int32_t argCount, const char* const* args)
{
    AddProgramOptions(commandLine);
    // A failed parse has printed the usage; the run goes on with the options that were met.
    if (!commandLine.Parse(argCount, args))
        return;
    // Refused here, with the usage, before anything is set up: nothing else uses the lobby, and a
    // dump never asks about it.
    if (!isDumpingMetaData && commandLine.WasParsed(kConnectLobbyOption) &&
        !IsLobbyIdText(commandLine.GetValue(kConnectLobbyOption)))
    {
        std::printf("Invalid Command Line Argument value: -%s needs a lobby id other than 0, not '%s'\n",
                    kConnectLobbyOption, commandLine.GetValue(kConnectLobbyOption));
        commandLine.PrintUsage();
    }
}

void Application::ReadMetaDataPaths()
{
    metaDataInputFolder = kDefaultMetaDataInputFolder;
    metaDataOutputFolder.Clear();
    metaDataLogPath.Clear();
    if (!isDumpingMetaData)
        return;
    // The run may be a dump because the text appears inside another option's value; the
    // option's own value is then empty.
    const CommandLineArgument* argument = commandLine.FindArgument(kDumpMetaDataOption);
    const FixedString<256> value(argument != nullptr ? argument->value.GetBuffer() : "");
    FixedString<256> parts[kMetaDataPathCount];
    int32_t partCount = 0;
    FixedString<256> text(value);
    for (StringTokenize tokens(text.GetBuffer(), ";"); tokens.HasToken(); tokens.Next())
    {
        if (partCount < kMetaDataPathCount)
            parts[partCount] = tokens.GetToken();
        ++partCount;
    }
    if (partCount != kMetaDataPathCount)
    {
        REPORT_ERROR("Failed to parse <indir>;<outdir> values from : %s", value.GetBuffer());
        return;
    }
    metaDataInputFolder = parts[0];
    metaDataOutputFolder = parts[1];
    metaDataLogPath = parts[2];
}

void Application::ChooseDataFoldersAndVersion()
{
    if (!ASSERT(g_dataSystem != NULL) || !ASSERT(g_coreApp != NULL))
        return;
    if (commandLine.WasParsed(kHasPackagesOption))
    {
        gameVersion = ParseVersionFromWorkingDirectory();
        g_dataSystem->SetupPackages(gameVersion);
    }
    else
    {
        g_dataSystem->SetupFileSystem(metaDataInputFolder);
        gameVersion = g_coreApp->GetExeVersion();
    }
    // gameVersion is also the one the online-service log-in expects (RunGame).
}

void Application::LogSetupTimes()
{
    const uint32_t setupMilliseconds = GetMillisecondTime() - startTimeMs;
    OUTPUT_PRINT("Time to setup game : %d ms", static_cast<int32_t>(setupMilliseconds));
    if (ASSERT(g_dataSystem != NULL))
    {
        OUTPUT_PRINT("DataSystem read took %d ms (%d files)", g_dataSystem->GetTotalOpenMilliseconds(),
                     g_dataSystem->GetClosedArchiveCount());
    }
}

void Application::RunGame()
{
    // Steam identity and its language
    SetupSteamUser();
    LoadStringTable();
    // The crash reports' user
    if (crashReportClient.has_value() && ASSERT(g_steam != NULL))
        crashReportClient->SetUserIdentifier(static_cast<int64_t>(g_steam->GetUserId()));
    // Online-service log-in; the lobby option was checked with the command line. Without a
    // configured service it fails here, and the front end says so.
    if (g_qorClient != nullptr && g_gameSettings != nullptr)
        QorServiceStartup::Start(*g_qorClient, g_qorRestClient, *g_gameSettings, gameVersion.ToString().GetBuffer());
    // Until the window closes; an interrupt or termination signal closes it too.
    if (!ASSERT(g_mainWindow != NULL))
        return;
    g_mainWindow->SetIdleTask([this] { OnIdle(); });
    const uint32_t loopStartMs = GetMillisecondTime();
    exitCode = g_mainWindow->IdleProc();
    frameLoopMs = GetMillisecondTime() - loopStartMs;
    g_mainWindow->SetIdleTask(nullptr);
}

void Application::OnIdle()
{
    TakeComeToFrontRequests();
}

void Application::TakeComeToFrontRequests()
{
    // The loop passes thousands of times a second; a person starting a second copy waits
    // happily for a few frames, so the socket is looked at a few times a second only.
    const uint32_t now = GetMillisecondTime();
    if (now - lastComeToFrontCheckMs < kComeToFrontCheckIntervalMs)
        return;
    lastComeToFrontCheckMs = now;
    // A second copy started beside this one asks for this window instead of opening its own.
    if (singleInstance.TakeComeToFrontRequests() > 0 && ASSERT(g_coreApp != NULL))
        g_coreApp->BringToFront();
}

void Application::TakeOneRunStackTraceSwitch()
{
    if (!ASSERT(g_debug != NULL))
        return;
    const bool includeStackTrace = g_debug->TakeOneRunStackTraceSwitch();
    if (ASSERT(crashReportClient.has_value()))
        crashReportClient->SetIncludeStackTrace(includeStackTrace);
}

void Application::LogRunFigures()
{
    const int32_t frames = g_renderDevice != nullptr ? g_renderDevice->GetFrameCount() : 0;
    const uint32_t steps = g_core != nullptr ? g_core->GetStepCount() : 0;
    OUTPUT_PRINT("Frame loop ran %.1f s: %d frames drawn, %u steps run", static_cast<double>(frameLoopMs) / 1000.0,
                 frames, steps);
    if (g_game != nullptr)
        g_game->LogWindowFigures();
    if (g_game != nullptr && g_game->GetStressTest().IsRunning() && g_game->GetStressTest().GetServer() != nullptr)
    {
        WorldServer& server = *g_game->GetStressTest().GetServer();
        OUTPUT_PRINT("StressTest host ran %d ticks", server.IsGameStarted() ? server.GetServerWorld().GetTick() : 0);
    }
    if (g_debug == nullptr || !g_debug->logLastFrameDrawsAtExit.GetValue() || frameLoopMs == 0)
        return;
    // The picture is drawn as one more frame, whose draws are then the last frame's.
    if (g_renderDevice != nullptr && g_fileSystem != nullptr && g_coreApp != nullptr)
    {
        FilePath folder;
        g_fileSystem->GetUserFilePath(folder, Debug::kDiagnosticsFolderName);
        const FixedString<256> name("LastFrame-%s", g_coreApp->GetTimeStamp());
        FilePath path;
        g_fileSystem->BuildFullFileName(path, folder, name, ".bmp");
        if (g_renderDevice->SaveScreenShot(path))
            OUTPUT_PRINT("Last frame saved: %s", path.GetBuffer());
        else
            OUTPUT_PRINT("Last frame not saved: %s", path.GetBuffer());
    }
    renderCallbacks.LogDraws();
}

void Application::Shutdown()
{
    LogRunFigures();
    // Only an orderly end gets here: after a crash the stored switch stays off.
    if (g_debug != nullptr)
        g_debug->RestoreOneRunStackTraceSwitch();
    if (g_selectStringDialog != nullptr)
        g_selectStringDialog->SetWindow(nullptr);
    if (g_gameAnalyze != nullptr)
        g_gameAnalyze->WriteReport();
    SendGameSignal(GameSignal(GameSignalType::ApplicationClosing));
    if (g_game != nullptr)
        g_game->SaveUserFiles();
    // Logs out while Steam and the port still run; its connection goes with it.
    if (g_qorClient != nullptr)
        g_qorClient->Shutdown();
    // After the user files: no cloud file may be open any more.
    if (g_steam != nullptr)
        g_steam->Teardown();
    if (g_game != nullptr)
        g_game->GetStressTest().Teardown();
    // The online-service REST worker: a transfer in flight ends as failed, the queue is dropped.
    if (g_qorRestClient != nullptr)
        g_qorRestClient->StopWorker();
    TeardownCoreAndGame();
    if (g_dataSystem != nullptr)
        g_dataSystem->TeardownProvider();
    UnregisterCounters();
    UnregisterSettings();
    if (crashReportClient.has_value())
        crashReportClient->UnregisterSettings();
    if (g_settingSystem != nullptr)
        g_settingSystem->SetArchiver(nullptr);

    if (g_output != nullptr)
        g_output->CloseLogFile();
    if (completionPort != nullptr)
        completionPort->Teardown();
    if (g_output != nullptr)
        g_output->SetFlushListener(nullptr);
    if (crashReportClient.has_value())
        crashReportClient->SetTagProvider(nullptr);

    DestroyGameSystems();
    delete g_soundSystem;
    g_soundSystem = nullptr;
    DestroyRenderSystems();
    DestroyPlatformSystems();
    // The window goes once nothing holds it any more: the render device, the input system, the special keys.
    DestroyMainWindow();

    // Only the first hook is removed: a hook added later and still present stays active.
    if (g_output != nullptr)
        g_output->RemoveHook(&outputHook);
    if (crashReportClient.has_value())
        crashReportClient->Stop();

    DestroyCoreSystems();
    delete g_steam;
    g_steam = nullptr;
    TeardownOpenSSL();
    delete completionPort;
    completionPort = nullptr;
    outputHook.SetCrashReportSender(nullptr);
    crashReportClient.reset();
}
