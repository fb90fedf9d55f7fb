// The platform's local calendar time, as the platform layer fills it for
// time-stamped file names.
#pragma once

#include <cstdint>

struct SystemTime
{
    uint16_t year = 0;
    uint16_t month = 0;  // 1 to 12
    uint16_t weekday = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t millisecond = 0;

    // "Jan" .. "Dec" for 1 .. 12; any other value is reported and gives "???".
    static const char* MonthToString(int32_t month);
};
