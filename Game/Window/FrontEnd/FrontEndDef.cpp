/*
 * Reads and writes the front end's definition through one shared member list, and turns durations
 * and times of day into text with the formats held in strings. The clock text takes two steps: the
 * public overload without a time gathers the local time and the twelve-hour choice from global
 * objects, then hands both to the overload that does the formatting. The formatting methods are
 * const and change nothing but out.
 */
#include "Game/Window/FrontEnd/FrontEndDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Time/SystemTime.h"
#include "Core/Time/TimeSystem.h"
#include "Game/Core/GameSettings.h"

#include <cstdio>
#include <cstring>

// Read and Write both go through Visit, so a key added there serves both directions. The
// template's body is in this file, so only code here can instantiate it.
DEFINE_READ_WRITE_THROUGH_VISIT(FrontEndDef)

template <typename Io>
void FrontEndDef::Visit(Io& io)
{
    // The key is a literal separate from the member, so renaming a member leaves the archive key
    // as it was.
    io.Point("layoutResolution", layoutResolution);
    io.Point("minimumResolution", minimumResolution);
    io.Object("strings", strings);
    io.Object("chatData", chatData);
    io.Object("currencyData", currencyData);
    io.Field("gameAssemblySucceededSound", gameAssemblySucceededSound);
    io.Field("gameAssemblyFailedSound", gameAssemblyFailedSound);
}

void FrontEndDef::FormatElapsedTime(DynamicString& out, float seconds) const
{
    float value = seconds / 60.0f;
    const StringId* singular = &strings.minutesAgoSingularFormat;
    const StringId* plural = &strings.minutesAgoPluralFormat;
    // Units climb one step at a time, and value always holds the amount in the unit last chosen.
    // 5400 seconds are 90 minutes, then 1.5 hours, which is below 24 and stays in hours. The limit
    // is tested on the unrounded value, so 3570 seconds (59.5 minutes) remain minutes even though
    // they print as "60".
    if (!(value < 60.0f))
    {
        value /= 60.0f;
        singular = &strings.hoursAgoSingularFormat;
        plural = &strings.hoursAgoPluralFormat;
        if (!(value < 24.0f))
        {
            value /= 24.0f;
            singular = &strings.daysAgoSingularFormat;
            plural = &strings.daysAgoPluralFormat;
            if (!(value < 30.0f))
            {
                value /= 30.0f;
                singular = &strings.monthsAgoSingularFormat;
                plural = &strings.monthsAgoPluralFormat;
            }
        }
    }
    char number[64];
    // The 0 is the precision taken by the asterisk, so the text is a rounded whole number.
    // Singular or plural is decided from this text rather than from value, which keeps the wording
    // in step with the number shown: 1.2 prints "1" and is singular, 1.7 prints "2" and 0.3 prints
    // "0", both plural.
    std::snprintf(number, sizeof(number), "%.*f", 0, static_cast<double>(value));
    out.Clear();
    (std::strcmp(number, "1") == 0 ? singular : plural)->Format(out, number);
}

void FrontEndDef::FormatClockTime(DynamicString& out) const
{
    SystemTime time;
    if (g_timeSystem != nullptr)
        g_timeSystem->GetLocalTime(time);
    // The null test comes first, so missing settings give the twelve-hour clock without being
    // dereferenced.
    const bool twelveHourClock = g_gameSettings == nullptr || g_gameSettings->useTwelveHourClock.GetValue();
    FormatClockTime(out, time, twelveHourClock);
}

void FrontEndDef::FormatClockTime(DynamicString& out, const SystemTime& time, bool twelveHourClock) const
{
    int32_t hour = time.hour;
    if (twelveHourClock)
    {
        // 0 becomes 12, 1 to 12 stay as they are, 13 becomes 1 and 23 becomes 11.
        if (hour == 0)
            hour = 12;
        else if (hour > 12)
            hour -= 12;
    }
    char hourText[16];
    char minuteText[16];
    // The hour has no leading zero but the minute has two digits, so 21:05 on the twelve-hour
    // clock gives "9" and "05".
    std::snprintf(hourText, sizeof(hourText), "%d", hour);
    std::snprintf(minuteText, sizeof(minuteText), "%02d", static_cast<int32_t>(time.minute));
    out.Clear();
    strings.timeFormat.Format(out, hourText, minuteText);
}
