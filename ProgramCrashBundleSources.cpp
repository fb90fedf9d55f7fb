/*
 * Takes the diagnostics report from a separate render device; writing settings always returns
 * false.
 */
#include "ProgramCrashBundleSources.h"

#include "CorePlatform/OpenGl/GlRenderDevice.h"

bool ProgramCrashBundleSources::WriteDiagnosticsReport(const char* path)
{
    return GlRenderDevice::WriteDxDiagReportOnDeviceOfItsOwn(path);
}

bool ProgramCrashBundleSources::WriteAllSettings(const char*)
{
    return false;
}
