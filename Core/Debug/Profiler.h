// Named zones around the program's expensive operations, fed to an external
// profiler library when one is named in the setting "Library" of the group
// "Profiler" and can be loaded at run time. The profiler starts disconnected
// and is switched only by Toggle; disconnected, it costs nothing but the test
// of its flag. Zones are opened and closed on the main thread.
#pragma once

#include <cstdint>

struct ProfilerApi;
class ProfilerLibraryLoader;
template <int N>
class FixedString;
template <typename T>
class Setting;

class Profiler
{
public:
    static constexpr int32_t kArenaSize = 2097152;

    Profiler();
    // Must be disconnected by now (Teardown).
    ~Profiler();
    Profiler(const Profiler&) = delete;
    Profiler& operator=(const Profiler&) = delete;

    // The setting naming the library: a path or a name the platform's loader searches for.
    void RegisterSettings();
    void UnregisterSettings();
    Setting<FixedString<256>>& GetLibrarySetting() { return *librarySetting; }

    // The platform's loader; not owned. Without one no library can be loaded.
    void SetLibraryLoader(ProfilerLibraryLoader* loader) { libraryLoader = loader; }

    // Connects when disconnected: loads the library and opens a capture to a
    // file "Profile-<time stamp>" in the user folder's "Diagnostics" folder
    // (toFile) or to the profiler server on this machine. Disconnects when connected.
    void Toggle(bool toFile);
    // Disconnects and releases everything.
    void Teardown();

    bool IsConnected() const { return isConnected; }

    void BeginScope(const char* name);
    void EndScope();
    // Marks the end of a frame, so a capture shows one frame per pass of the idle loop.
    void Tick();

private:
    void Disconnect();

    bool isConnected = false;
    char* arena = nullptr;
    void* context = nullptr;
    const ProfilerApi* api = nullptr;
    ProfilerLibraryLoader* libraryLoader = nullptr;
    Setting<FixedString<256>>* librarySetting;
};

extern Profiler* g_profiler;
