// Every fuzz entry function by name, in the order of Tests/Fuzz/FuzzTargets.txt
// (the table is generated from that list).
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
