// What the crash-report mode's process adds to the bundle of the program that
// crashed. It runs beside that program, without its systems: the diagnostics
// report comes from a render device of its own, made only for the report.
#pragma once

#include "Core/Debug/CrashBundleSources.h"

class ProgramCrashBundleSources final : public CrashBundleSources
{
public:
    // "dxdiag.txt" through RenderDevice::WriteDxDiagReport; a machine without a video driver
    // still gets its system, sound and input details.
    bool WriteDiagnosticsReport(const char* path) override;
    // The crashed program's setting groups are not loaded in this process: no "settings.txt".
    bool WriteAllSettings(const char* path) override;
};
