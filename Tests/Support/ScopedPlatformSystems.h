// The platform's file system, time system, thread system and application object installed
// as the program's own for one test scope (g_fileSystem, g_timeSystem, g_threadSystem,
// g_coreApp), with the registry of pools the files come from, over a fresh user folder; the
// former ones come back afterwards.
#pragma once

#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"
#include "CorePlatform/Posix/PosixTimeSystem.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

class ScopedPlatformSystems
{
public:
    ScopedPlatformSystems()
        : previousFileSystem(g_fileSystem)
        , previousTimeSystem(g_timeSystem)
        , previousThreadSystem(g_threadSystem)
        , previousCoreApp(g_coreApp)
    {
        g_fileSystem = &fileSystem;
        g_timeSystem = &timeSystem;
        g_threadSystem = &threadSystem;
        g_coreApp = &coreApp;
    }

    ~ScopedPlatformSystems()
    {
        g_coreApp = previousCoreApp;
        g_threadSystem = previousThreadSystem;
        g_timeSystem = previousTimeSystem;
        g_fileSystem = previousFileSystem;
    }

    ScopedPlatformSystems(const ScopedPlatformSystems&) = delete;
    ScopedPlatformSystems& operator=(const ScopedPlatformSystems&) = delete;

    // The temporary folder; its "data" folder holds the user folder.
    const ScopedTempFolder& Folder() const { return folder; }
    std::string UserFolder(const char* name)
    {
        FilePath path;
        return fileSystem.GetUserFilePath(path, name);
    }

    PoolRegistryScope pools;
    ScopedTempFolder folder{true};
    PosixFileSystem fileSystem;
    PosixTimeSystem timeSystem;
    PosixThreadSystem threadSystem;
    LinuxCoreApp coreApp;

private:
    FileSystem* previousFileSystem;
    TimeSystem* previousTimeSystem;
    ThreadSystem* previousThreadSystem;
    CoreApp* previousCoreApp;
};
