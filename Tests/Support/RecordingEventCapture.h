// An event capture that keeps the commands and checksum times its world records.
#pragma once

#include "Game/Debug/EventCapture.h"

#include <cstdint>
#include <utility>
#include <vector>

class RecordingEventCapture : public EventCapture
{
public:
    void RecordCommandExecuted(int32_t playerIndex, int32_t commandId) override
    {
        commands.emplace_back(playerIndex, commandId);
    }
    void RecordChecksumTime(uint32_t) override { ++checksumCount; }

    // (player index, command id) of each executed command.
    std::vector<std::pair<int32_t, int32_t>> commands;
    int32_t checksumCount = 0;
};
