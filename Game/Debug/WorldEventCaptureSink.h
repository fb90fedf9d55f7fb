// What a world writes into the event capture of its owner: the commands it executes and the time
// its checksums take. The owner decides when the capture is open; a world without one writes
// nothing.
#pragma once

#include <cstdint>

class WorldEventCaptureSink
{
public:
    // The world executed a queued command of the player (-1 for the host's own).
    virtual void RecordCommandExecuted(int32_t playerIndex, int32_t commandId) = 0;
    // A world checksum took so many milliseconds.
    virtual void RecordChecksumTime(uint32_t milliseconds) = 0;

protected:
    ~WorldEventCaptureSink() = default;
};
