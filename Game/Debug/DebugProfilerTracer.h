// The hook for a profiler trace: with "isProfilerTracerEnabled" on, the program's set-up opens a
// text file named after the run's start in the user's "Diagnostics" folder and its teardown closes
// it. Nothing writes into it, so the empty file left behind tells when the run began. The setting
// is never added to the setting system: it starts off at every run. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"

class File;

class DebugProfilerTracer
{
public:
    DebugProfilerTracer();
    // The teardown must have closed the file ("file == NULL").
    ~DebugProfilerTracer();
    DebugProfilerTracer(const DebugProfilerTracer&) = delete;
    DebugProfilerTracer& operator=(const DebugProfilerTracer&) = delete;

    // Once, at set-up: "Profilers-<start time stamp>.txt" when the setting is on; the opening is
    // logged whether or not it succeeded.
    void Open();
    // At teardown; nothing when no file is open.
    void Close();
    bool IsOpen() const { return file != nullptr; }

    Setting<bool> isProfilerTracerEnabled;

private:
    File* file = nullptr;
};
