// How the platform loads the external profiler library (Core/Debug/ProfilerApi.h).
#pragma once

struct ProfilerApi;

class ProfilerLibraryLoader
{
public:
    // The library's operations, or null when the library cannot be loaded or
    // does not speak kProfilerApiVersion. One library is loaded at a time.
    virtual const ProfilerApi* Load(const char* libraryName) = 0;
    // Unloads the library loaded last; nothing when none is.
    virtual void Unload() = 0;
    virtual ~ProfilerLibraryLoader() = default;
};
