// Fuzz entry of the crash-report mode's command line: the input, split at its zero bytes,
// is the argument list after the program's name (the first word usually the mode's
// option). Whenever the mode is asked for, every field holds the value of the last
// argument that names it, or for a value longer than the field a part from its start.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzCrashReportArguments(const uint8_t* data, size_t size);
