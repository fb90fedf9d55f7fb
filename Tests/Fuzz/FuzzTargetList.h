// Every fuzz entry function by name; the name is also the folder of its corpus,
// Tests/Fuzz/Corpus/<name>/, and the program Fuzz<name> that `make fuzz` builds.
#pragma once

#include <cstddef>
#include <cstdint>

struct FuzzTarget
{
    const char* name;
    void (*function)(const uint8_t* data, size_t size);
};

extern const FuzzTarget kFuzzTargets[];
extern const int32_t kFuzzTargetCount;
