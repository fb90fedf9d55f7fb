// The optional record of a match's timings and traffic that a host or a client keeps, as a world
// sees it: the world notes each command it executes and each checksum it computes.
#pragma once

#include <cstdint>

class EventCapture
{
public:
    // A command of the player (-1 for the host's own) run by the world.
    virtual void RecordCommandExecuted(int32_t playerIndex, int32_t commandId) = 0;
    // A world checksum took so many milliseconds.
    virtual void RecordChecksumTime(uint32_t milliseconds) = 0;

protected:
    ~EventCapture() = default;
};
