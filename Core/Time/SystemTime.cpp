/*
 * Maps a one-based month number to a static English abbreviation, so the returned pointer stays
 * valid and needs no freeing.
 */
#include "Core/Time/SystemTime.h"

#include "Core/Utility/Output.h"

const char* SystemTime::MonthToString(int32_t month)
{
    static const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month >= 1 && month <= 12)
        return kMonthNames[month - 1];
    ASSERT(false);
    return "???";
}
