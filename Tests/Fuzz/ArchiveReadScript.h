// Drives an archive that reads bytes from outside through a script of typed
// reads, the way definitions, saved states and settings visit their fields,
// and checks what every reader promises whatever the bytes: buffers stay
// terminated inside their capacity, counts stay within the data left, nesting
// stays bounded and the bytes left never grow.
#pragma once

#include "Fuzz/FuzzInput.h"

#include <cstdint>

class Archive;

class ArchiveReadScript
{
public:
    explicit ArchiveReadScript(Archive& archive);

    // Runs the script to its end, or until a check fails.
    void Run(FuzzInput& script);

private:
    bool RunStep(FuzzInput& script);
    bool ReadBufferString(FuzzInput& script, const char* label);
    bool ReadCount(FuzzInput& script, const char* label);
    bool ReadLocation();

    Archive& archive;
    int32_t lastRemaining;
};
