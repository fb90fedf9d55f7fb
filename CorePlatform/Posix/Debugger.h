// Whether a debugger traces the process, and a break into it.
#pragma once

#include <cstdint>

// The tracer's process id from the text of /proc/self/status ("TracerPid:"), 0 when none.
int32_t ParseTracerPid(const char* statusText);
bool IsDebuggerAttached();
// Stops in the attached debugger; without one, does nothing (a trap would end the process).
void BreakIntoDebugger();
