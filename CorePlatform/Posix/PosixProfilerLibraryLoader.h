// Loads the external profiler library with the dynamic loader (in place of the
// Windows library loading): dlopen of the name the profiler's setting holds
// (a path, or a name the loader searches for), then its entry
// "KestuGetProfilerApi" for kProfilerApiVersion.
#pragma once

#include "Core/Debug/ProfilerLibraryLoader.h"

class PosixProfilerLibraryLoader : public ProfilerLibraryLoader
{
public:
    PosixProfilerLibraryLoader() = default;
    ~PosixProfilerLibraryLoader() override;
    PosixProfilerLibraryLoader(const PosixProfilerLibraryLoader&) = delete;
    PosixProfilerLibraryLoader& operator=(const PosixProfilerLibraryLoader&) = delete;

    // A library already loaded is unloaded first. Why a library did not load goes to the log.
    const ProfilerApi* Load(const char* libraryName) override;
    void Unload() override;

    bool IsLoaded() const { return handle != nullptr; }

private:
    void* handle = nullptr;
};
