#include "Core/Time/TimeOfDay.h"

#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

#include <cmath>

TimeOfDay::TimeOfDay(float totalSeconds)
{
    minutes = std::floor(totalSeconds / 60.0f);
    seconds = totalSeconds - minutes * 60.0f;
    // Rounding can leave a whole minute in the remainder; carry it rather than show ":60".
    if (seconds >= 60.0f)
    {
        OUTPUT_PRINT("seconds were over 60.f : seconds: %f original seconds: %f", static_cast<double>(seconds),
                     static_cast<double>(totalSeconds));
        seconds -= 60.0f;
        minutes += 1.0f;
    }
    hours = std::floor(minutes / 60.0f);
    minutes -= hours * 60.0f;
    if (minutes >= 60.0f)
    {
        OUTPUT_PRINT("minutes were over 60.f : minutes: %f original seconds: %f", static_cast<double>(minutes),
                     static_cast<double>(totalSeconds));
        minutes -= 60.0f;
        hours += 1.0f;
    }
    // The same as taking 24 away until at most 24 remain, but without looping
    // for ever on a value so large that 24 is below its precision.
    if (hours > 24.0f)
    {
        hours = std::fmod(hours, 24.0f);
        if (hours == 0.0f)
            hours = 24.0f;
    }
}

void TimeOfDay::ToString(FixedString<256>& out) const
{
    out.Format("%01.0f:%02.0f:%02.0f", static_cast<double>(hours), static_cast<double>(minutes),
               static_cast<double>(seconds));
}

void TimeOfDay::ToSecondsString(FixedString<256>& out, bool oneDecimal) const
{
    const float totalSeconds = (hours * 60.0f + minutes) * 60.0f + seconds;
    out.Format(oneDecimal ? "%2.1f" : "%2.0f", static_cast<double>(totalSeconds));
}
