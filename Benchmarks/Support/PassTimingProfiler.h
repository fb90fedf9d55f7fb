// The profiler's zones timed pass by pass for a frame benchmark: the profiler is connected to a
// library of the benchmark's own, whose zones note their wall time by name. At each zone's end the
// device is finished (glFinish), so that the rasteriser's work, which a software driver does at a
// flush, lands in the zone whose draws asked for it, not in the zone that flushed. A zone's time
// holds the zones within it. Finishing at every zone slows the frame a little: the frames measured
// for their own time run with the profiler disconnected.
#pragma once

#include "Core/Debug/Profiler.h"
#include "Core/Debug/ProfilerApi.h"
#include "Core/Debug/ProfilerLibraryLoader.h"
#include "Core/Utility/Setting.h"

#include <chrono>
#include <cstdint>
#include <epoxy/gl.h>
#include <map>
#include <string>
#include <vector>

class PassTimingProfiler : private ProfilerLibraryLoader
{
public:
    PassTimingProfiler()
        : previous(g_profiler)
    {
        g_profiler = &profiler;
        profiler.SetLibraryLoader(this);
        profiler.GetLibrarySetting().SetValue(SettingString("PassTimingProfiler"));
    }

    ~PassTimingProfiler()
    {
        profiler.Teardown();
        g_profiler = previous;
    }

    PassTimingProfiler(const PassTimingProfiler&) = delete;
    PassTimingProfiler& operator=(const PassTimingProfiler&) = delete;

    // Times the zones from here until Stop.
    void Start()
    {
        if (!profiler.IsConnected())
            profiler.Toggle(false);
    }
    void Stop()
    {
        if (profiler.IsConnected())
            profiler.Toggle(false);
    }
    bool IsConnected() const { return profiler.IsConnected(); }

    // Each zone's whole time in milliseconds over the frames timed, by name.
    const std::map<std::string, double>& Milliseconds() const { return milliseconds; }

private:
    const ProfilerApi* Load(const char*) override
    {
        static const ProfilerApi api = {
            [] { return int32_t(0); },
            [] {},
            [](void*, int32_t) -> void* { return active; },
            [](void*) {},
            [](void*, const char*, const char*, int32_t, const char*) { return int32_t(0); },
            [](void*) {},
            [](void* context, const char* name) { static_cast<PassTimingProfiler*>(context)->Enter(name); },
            [](void* context) { static_cast<PassTimingProfiler*>(context)->Leave(); },
            [](void*) {},
        };
        active = this;
        return &api;
    }
    void Unload() override { active = nullptr; }

    void Enter(const char* name)
    {
        glFinish();
        open.push_back({name, std::chrono::steady_clock::now()});
    }

    void Leave()
    {
        if (open.empty())
            return;
        glFinish();
        const Zone zone = open.back();
        open.pop_back();
        milliseconds[zone.name] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zone.start).count();
    }

    struct Zone
    {
        const char* name;
        std::chrono::steady_clock::time_point start;
    };

    // The one profiler connected to this library: the operations carry no pointer of their own
    // until the context is made.
    static inline PassTimingProfiler* active = nullptr;

    Profiler* previous;
    Profiler profiler;
    std::vector<Zone> open;
    std::map<std::string, double> milliseconds;
};
