#include "Core/Time/DateTime.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Core/Time/ParseTimeText.h"
#include "Core/Utility/Output.h"

#include <cctype>
#include <ctime>

namespace
{
int DaysInMonth(int64_t year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 1 && DateTime::IsLeapYear(year) ? 29 : kDays[month];
}

// mktime and timegm would carry 2014-02-30 into March: a stamp like that is
// not the time the service meant.
bool AreFieldsInRange(const tm& fields)
{
    if (fields.tm_mon < 0 || fields.tm_mon > 11)
        return false;
    if (fields.tm_mday < 1 || fields.tm_mday > DaysInMonth(static_cast<int64_t>(fields.tm_year) + 1900, fields.tm_mon))
        return false;
    // A second of 60 is a leap second; it counts as the first second of the next minute.
    return fields.tm_hour >= 0 && fields.tm_hour <= 23 && fields.tm_min >= 0 && fields.tm_min <= 59 &&
           fields.tm_sec >= 0 && fields.tm_sec <= 60;
}

void FormatCalendarTime(FixedString<256>& out, const tm* fields, const char* format)
{
    if (fields == nullptr || std::strftime(out.GetBuffer(), FixedString<256>::Capacity(), format, fields) == 0)
        out = "???";
}

bool ReadTwoDigits(const char*& text, int& value)
{
    if (!std::isdigit(static_cast<unsigned char>(text[0])) || !std::isdigit(static_cast<unsigned char>(text[1])))
        return false;
    value = (text[0] - '0') * 10 + (text[1] - '0');
    text += 2;
    return true;
}

// "+hh:mm", "-hh:mm", "+hhmm" or "+hh": the zone's offset east of UTC in seconds.
bool ReadZoneOffset(const char* text, int64_t& offsetSeconds)
{
    const char sign = *text++;
    if (sign != '+' && sign != '-')
        return false;
    int hours = 0;
    int minutes = 0;
    if (!ReadTwoDigits(text, hours))
        return false;
    if (*text != '\0')
    {
        if (*text == ':')
            ++text;
        if (!ReadTwoDigits(text, minutes) || *text != '\0')
            return false;
    }
    if (hours > 23 || minutes > 59)
        return false;
    offsetSeconds = (sign == '-' ? -1 : 1) * (static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60);
    return true;
}
}

DateTime DateTime::Now()
{
    return DateTime(static_cast<int64_t>(std::time(nullptr)));
}

DateTime DateTime::FromServiceText(const char* text)
{
    if (text == nullptr || *text == '\0')
        return DateTime();

    tm fields = {};
    const char* rest = ParseTimeText(text, "%Y-%m-%dT%T", &fields);
    if (rest == nullptr || !AreFieldsInRange(fields))
        return DateTime();
    if (*rest == '.' || *rest == ',')
    {
        ++rest;
        if (!std::isdigit(static_cast<unsigned char>(*rest)))
            return DateTime();
        while (std::isdigit(static_cast<unsigned char>(*rest)))
            ++rest;
    }

    if (*rest == '\0')
    {
        // No zone: the local time of this machine, with its daylight saving as it was then.
        fields.tm_isdst = -1;
        return DateTime(static_cast<int64_t>(std::mktime(&fields)));
    }
    int64_t offsetSeconds = 0;
    if (!(rest[0] == 'Z' && rest[1] == '\0') && !ReadZoneOffset(rest, offsetSeconds))
        return DateTime();
    fields.tm_isdst = 0;
    return DateTime(static_cast<int64_t>(timegm(&fields)) - offsetSeconds);
}

void DateTime::ToUtcString(FixedString<256>& out) const
{
    const time_t seconds = static_cast<time_t>(time);
    tm fields;
    FormatCalendarTime(out, gmtime_r(&seconds, &fields), "%Y-%m-%dT%H:%M:%SZ");
}

void DateTime::ToString(FixedString<256>& out) const
{
    const time_t seconds = static_cast<time_t>(time);
    tm fields;
    FormatCalendarTime(out, localtime_r(&seconds, &fields), "%Y-%m-%d %H:%M:%S");
}

float DateTime::SecondsBetween(const DateTime& from, const DateTime& to)
{
    ASSERT(from.IsValid());
    ASSERT(to.IsValid());
    // Wraps instead of overflowing for times read from a corrupt archive.
    return static_cast<float>(static_cast<int64_t>(static_cast<uint64_t>(to.time) - static_cast<uint64_t>(from.time)));
}

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(DateTime)

template <typename Io>
void DateTime::Visit(Io& io, const char* label)
{
    io.Int64(label, time);
}
