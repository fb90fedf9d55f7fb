/*
 * Connects to an external profiler library on demand and passes zones and frame marks on to it.
 * Toggle loads the library, starts it, creates a context inside an arena allocated here and opens
 * the capture; a failure at any step goes through Disconnect, which undoes just the steps that
 * were reached. BeginScope, EndScope and Tick do nothing until the capture is open.
 */
#include "Core/Debug/Profiler.h"

#include "BuildInfo.h"
#include "Core/Debug/ProfilerApi.h"
#include "Core/Debug/ProfilerLibraryLoader.h"
#include "Core/File/FileSystem.h"
#include "Core/Time/TimeSystem.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingSystem.h"

Profiler* g_profiler = nullptr;

namespace
{
// The host of the profiler server when the capture does not go to a file.
constexpr const char* kLocalServer = "localhost";

// Without a file system the path is the bare file name, with no folder in front.
void BuildCaptureFilePath(FilePath& path)
{
    SystemTime time;
    if (g_timeSystem != nullptr)
        g_timeSystem->GetLocalTime(time);
    const FixedString<256> name("Profile-%s", MakeTimeStamp(time).GetBuffer());
    if (!ASSERT(g_fileSystem != NULL))
    {
        path = name.GetBuffer();
        return;
    }
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, "Diagnostics");
    g_fileSystem->BuildFullFileName(path, folder, name, nullptr);
}
}

Profiler::Profiler()
    : librarySetting(new Setting<SettingString>("Library", "Profiler", ""))
{
}

Profiler::~Profiler()
{
    // Both checks run before either result is tested, so a leftover arena and a leftover context
    // are each reported.
    const bool isArenaFree = ASSERT(arena == NULL);
    const bool isContextFree = ASSERT(context == NULL);
    // Still connected: the report is made, and the capture is closed all the same.
    if (!isArenaFree || !isContextFree)
        Disconnect();
    delete librarySetting;
}

void Profiler::RegisterSettings()
{
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->AddSetting(librarySetting);
}

void Profiler::UnregisterSettings()
{
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->RemoveSetting(librarySetting);
}

void Profiler::BeginScope(const char* name)
{
    if (isConnected && context != nullptr)
        api->EnterZone(context, name);
}

void Profiler::EndScope()
{
    if (isConnected && context != nullptr)
        api->LeaveZone(context);
}

void Profiler::Tick()
{
    if (isConnected && context != nullptr)
        api->Tick(context);
}

void Profiler::Toggle(bool toFile)
{
    // A connected profiler disconnects whatever toFile says; changing the target takes a second
    // call.
    if (isConnected)
    {
        Disconnect();
        return;
    }

    // An empty name means no profiler: nothing is loaded.
    const char* libraryName = librarySetting->GetValue();
    const ProfilerApi* loaded = nullptr;
    if (libraryLoader != nullptr && libraryName[0] != '\0')
        loaded = libraryLoader->Load(libraryName);
    // api is still null here, so after a failed Startup the Disconnect below unloads the library
    // without calling Shutdown.
    if (loaded == nullptr || loaded->Startup() != 0)
    {
        REPORT_ERROR("Unable to load Telemetry");
        Disconnect();
        return;
    }
    api = loaded;

    arena = TryNewArray<char>(kArenaSize);
    // A failed arena allocation leaves context null, so the one test below catches both failures.
    if (arena != nullptr)
        context = api->CreateContext(arena, kArenaSize);
    if (context == nullptr)
    {
        REPORT_ERROR("Unable to load Telemetry");
        Disconnect();
        return;
    }

    FilePath target(kLocalServer);
    if (toFile)
        BuildCaptureFilePath(target);
    const int32_t result = api->Open(context, KESTU_PRODUCT_NAME, __DATE__ " " __TIME__, toFile ? 1 : 0, target);
    if (result != 0)
    {
        REPORT_ERROR("Profiler could not connect to the server. Error Code: %d", result);
        Disconnect();
        return;
    }
    // Set only once Open has succeeded, because Disconnect closes the capture on the strength of
    // this flag.
    isConnected = true;
}

void Profiler::Teardown()
{
    Disconnect();
}

// Releases in the reverse order of Toggle and may be called in any state, also twice. The context
// goes before the arena it works in, and Shutdown is called before Unload because the operations
// behind api belong to the library.
void Profiler::Disconnect()
{
    if (context != nullptr)
    {
        // A context that never opened has nothing to close.
        if (isConnected)
            api->Close(context);
        api->DestroyContext(context);
        context = nullptr;
    }
    if (api != nullptr)
    {
        api->Shutdown();
        api = nullptr;
    }
    if (libraryLoader != nullptr)
        libraryLoader->Unload();
    delete[] arena;
    arena = nullptr;
    isConnected = false;
}
