// A Steam wrapper set up over a FakeOnlinePlatform for one test scope, with the log and the game
// signals recorded and the program clock driven by hand.
#pragma once

#include "Support/FakeOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedSteam.h"
#include "Support/ScopedTestClock.h"

#include <algorithm>
#include <string>
#include <vector>

class FakeSteamScope
{
public:
    explicit FakeSteamScope(bool isSetUp = true)
        : scopedSteam(platform, isSetUp)
    {
    }

    Steam& GetSteam() { return scopedSteam.steam; }
    // How many log lines are exactly the text.
    int32_t LineCount(const std::string& line) const
    {
        const std::vector<std::string> lines = output.PrintedLines();
        return static_cast<int32_t>(std::count(lines.begin(), lines.end(), line));
    }
    std::vector<GameSignalType> SignalTypes() const { return slots.Types(); }
    // Runs the frame's callbacks after moving the clock on.
    void RunFrame(uint32_t milliseconds = 16)
    {
        clock.Advance(milliseconds);
        GetSteam().RunCallbacks();
    }

    ScopedTestClock clock;
    OutputCapture output;
    RecordingGameSlots slots;
    FakeOnlinePlatform platform;

private:
    ScopedSteam scopedSteam;
};
