// A calendar time as the platform gives it: local time, sixteen-bit fields.
#pragma once

#include <cstdint>

struct SystemTime
{
    uint16_t year = 0;
    uint16_t month = 0;     // 1 to 12
    uint16_t dayOfWeek = 0; // 0 is Sunday
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;

    // "Jan" to "Dec" for 1 to 12; any other month asserts and gives "???".
    static const char* MonthToString(int32_t month);
};
