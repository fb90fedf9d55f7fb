// The numbers a pip count shows: its completed and in-progress pips of its total.
#pragma once

#include <cstdint>

struct PipCountValues
{
    int32_t completed = 0;
    int32_t inProgress = 0;
    int32_t total = 0;

    bool IsValid() const { return completed + inProgress <= total; }
};
