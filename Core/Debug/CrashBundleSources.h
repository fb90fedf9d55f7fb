// What the crash bundle takes from systems the crash dialog does not own; the program's
// entry supplies it to the crash-report mode. A file an operation does not write is left
// out of the bundle.
#pragma once

class CrashBundleSources
{
public:
    // "dxdiag.txt": the render device's diagnostics report, written at path. False when
    // there is none.
    virtual bool WriteDiagnosticsReport(const char* path) = 0;
    // "settings.txt": every setting group, as the setting system writes them all, at path.
    virtual bool WriteAllSettings(const char* path) = 0;

protected:
    ~CrashBundleSources() = default;
};
