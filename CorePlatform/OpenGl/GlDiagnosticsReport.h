// The machine's system, display, sound and input details as a text report
// (stands in for DxDiag): gathered from Linux (uname, /proc, /sys/class/dmi/id),
// SDL's displays with their OpenGL strings, the OpenAL devices and SDL's input
// devices into containers named as the diagnostic provider names them, then
// written in the provider report's layout. A value that cannot be had is
// empty; gathering never fails. Lines end in CR LF, as the text files do.
#pragma once

#include "CorePlatform/OpenGl/GlAdapterInfo.h"
#include "CorePlatform/OpenGl/GlDiagnosticsContainer.h"

#include <string>
#include <vector>

class GlDiagnosticsReport
{
public:
    // The root container of this machine; the displays come from adapters.
    static GlDiagnosticsContainer Gather(const std::vector<GlAdapterInfo>& adapters);
    // The report of root, appended to text.
    static void Write(const GlDiagnosticsContainer& root, std::string& text);
    // Gathers and writes the report to the file through g_fileSystem; false when it did not open.
    static bool WriteToFile(const char* fileName, const std::vector<GlAdapterInfo>& adapters);
    // Leading blanks, tabs and line breaks and trailing " \t\r\n" removed.
    static std::string TrimValue(const std::string& value);
};
