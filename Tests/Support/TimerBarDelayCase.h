// A timer-bar dialog's button delay as a test walks it on the program's test clock: the delay the
// definition holds, then after each step's advance the remaining fraction the dialog must report
// (and its bar must be drawn at).
#pragma once

#include <cstdint>
#include <vector>

struct TimerBarStep
{
    uint32_t advanceMilliseconds;
    float fraction;
};

struct TimerBarDelayCase
{
    float delay;
    std::vector<TimerBarStep> steps;
};
