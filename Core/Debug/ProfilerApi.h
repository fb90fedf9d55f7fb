// The operations of an external profiler library, which the profiler loads at
// run time when a library is named in its setting. A library exports
//     extern "C" const ProfilerApi* KestuGetProfilerApi(int32_t version);
// and answers null for a version it does not speak. Every operation may be
// called from the thread that opened the context only.
#pragma once

#include <cstdint>

extern "C"
{
    struct ProfilerApi
    {
        // 0 on success.
        int32_t (*Startup)();
        void (*Shutdown)();
        // A context that works inside the caller's arena of arenaSize bytes; null on failure.
        void* (*CreateContext)(void* arena, int32_t arenaSize);
        void (*DestroyContext)(void* context);
        // Opens the capture: to the file at target when toFile is not 0, else to
        // the profiler server at the host named by target. 0 on success, otherwise
        // the library's error code.
        int32_t (*Open)(void* context, const char* applicationName, const char* buildInfo, int32_t toFile,
                        const char* target);
        void (*Close)(void* context);
        void (*EnterZone)(void* context, const char* name);
        void (*LeaveZone)(void* context);
        // Ends one frame of the capture and starts the next.
        void (*Tick)(void* context);
    };
}

constexpr int32_t kProfilerApiVersion = 2;
constexpr const char* kProfilerApiEntryName = "KestuGetProfilerApi";
using ProfilerApiEntry = const ProfilerApi* (*)(int32_t version);
