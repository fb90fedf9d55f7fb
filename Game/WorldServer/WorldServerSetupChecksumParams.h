// How the host validates the clients' worlds against its own: every interval ticks, at the start,
// at a rejoin, quick or full, saving its world each time, and whether a client may ask for one.
#pragma once

#include <cstdint>

struct WorldServerSetupChecksumParams
{
    // Commands travel every this many ticks, and a client validates when it runs the validation
    // command: an interval that is no multiple of it would never line up.
    static constexpr int32_t kSendCommandsTickInterval = 5;

    // The configured interval lowered to a multiple of kSendCommandsTickInterval, with a warning
    // when it had to be lowered; below 1 no validation is scheduled.
    void SetInterval(int32_t configured);

    int32_t interval = 0;
    bool first = false;
    bool rejoin = false;
    bool quick = false;
    bool save = false;
    bool canForce = false;
};
