// The log of the test profiler library (Tests/Plugins/TestProfilerLibrary.cpp), reached
// through a handle of our own on the same library.
#pragma once

#include "Support/TestPaths.h"

#include <dlfcn.h>
#include <string>

class TestProfilerLibraryLog
{
public:
    TestProfilerLibraryLog()
        : handle(dlopen(TestPaths::ProfilerLibrary(), RTLD_NOW | RTLD_LOCAL))
    {
        if (handle != nullptr)
        {
            read = reinterpret_cast<const char* (*)()>(dlsym(handle, "KestuTestProfilerLog"));
            clear = reinterpret_cast<void (*)()>(dlsym(handle, "KestuTestProfilerClearLog"));
        }
    }
    ~TestProfilerLibraryLog()
    {
        if (handle != nullptr)
            dlclose(handle);
    }
    bool IsReady() const { return read != nullptr && clear != nullptr; }
    std::string Read() const { return read(); }
    void Clear() const { clear(); }

private:
    void* handle;
    const char* (*read)() = nullptr;
    void (*clear)() = nullptr;
};
