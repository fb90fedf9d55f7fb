#include "CorePlatform/Posix/PosixProfilerLibraryLoader.h"

#include "Core/Debug/ProfilerApi.h"
#include "Core/Utility/Output.h"

#include <dlfcn.h>

namespace
{
bool IsComplete(const ProfilerApi& api)
{
    return api.Startup != nullptr && api.Shutdown != nullptr && api.CreateContext != nullptr &&
           api.DestroyContext != nullptr && api.Open != nullptr && api.Close != nullptr && api.EnterZone != nullptr &&
           api.LeaveZone != nullptr && api.Tick != nullptr;
}
}

PosixProfilerLibraryLoader::~PosixProfilerLibraryLoader()
{
    Unload();
}

const ProfilerApi* PosixProfilerLibraryLoader::Load(const char* libraryName)
{
    Unload();
    handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        const char* reason = dlerror();
        OUTPUT_PRINT("Profiler library %s not loaded: %s", libraryName, reason != nullptr ? reason : "");
        return nullptr;
    }
    const ProfilerApiEntry entry = reinterpret_cast<ProfilerApiEntry>(dlsym(handle, kProfilerApiEntryName));
    const ProfilerApi* api = entry != nullptr ? entry(kProfilerApiVersion) : nullptr;
    if (api == nullptr || !IsComplete(*api))
    {
        OUTPUT_PRINT("Profiler library %s does not offer %s version %d", libraryName, kProfilerApiEntryName,
                     kProfilerApiVersion);
        Unload();
        return nullptr;
    }
    return api;
}

void PosixProfilerLibraryLoader::Unload()
{
    if (handle == nullptr)
        return;
    dlclose(handle);
    handle = nullptr;
}
