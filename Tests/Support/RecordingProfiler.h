// A connected profiler installed as g_profiler while it lives, whose library is an in-process
// stand-in keeping the name of every zone entered, in order: shows which scoped operations ran and
// in what order. One at a time; main thread only.
#pragma once

#include "Core/Debug/Profiler.h"
#include "Core/Debug/ProfilerApi.h"
#include "Core/Debug/ProfilerLibraryLoader.h"
#include "Core/Utility/Setting.h"

#include <string>
#include <vector>

class RecordingProfiler
{
public:
    RecordingProfiler()
        : previous(g_profiler)
    {
        Recorded() = &zones;
        g_profiler = &profiler;
        profiler.SetLibraryLoader(&loader);
        profiler.GetLibrarySetting().SetValue("recording");
        profiler.Toggle(false);
    }
    ~RecordingProfiler()
    {
        profiler.Teardown();
        g_profiler = previous;
        Recorded() = nullptr;
    }
    RecordingProfiler(const RecordingProfiler&) = delete;
    RecordingProfiler& operator=(const RecordingProfiler&) = delete;

    bool IsConnected() const { return profiler.IsConnected(); }

    // The zones entered whose names end in suffix, in order.
    std::vector<std::string> ZonesEndingIn(const char* suffix) const
    {
        std::vector<std::string> found;
        const std::string end(suffix);
        for (const std::string& zone : zones)
            if (zone.size() >= end.size() && zone.compare(zone.size() - end.size(), end.size(), end) == 0)
                found.push_back(zone);
        return found;
    }

private:
    static std::vector<std::string>*& Recorded()
    {
        static std::vector<std::string>* recorded = nullptr;
        return recorded;
    }

    class Loader : public ProfilerLibraryLoader
    {
    public:
        const ProfilerApi* Load(const char*) override { return &kApi; }
        void Unload() override {}
    };

    static constexpr ProfilerApi kApi = {
        [] { return 0; },
        [] {},
        [](void* arena, int32_t) { return arena; },
        [](void*) {},
        [](void*, const char*, const char*, int32_t, const char*) { return 0; },
        [](void*) {},
        [](void*, const char* name) {
            if (Recorded() != nullptr)
                Recorded()->emplace_back(name);
        },
        [](void*) {},
        [](void*) {},
    };

    std::vector<std::string> zones;
    Profiler* previous;
    Loader loader;
    Profiler profiler;
};
