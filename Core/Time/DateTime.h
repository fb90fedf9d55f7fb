// An absolute calendar time in whole seconds since 1 January 1970 UTC, as the
// online service's records and the crash reports carry it. 0 means no time.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

template <int N>
class FixedString;

class DateTime : public ArchivableField
{
public:
    DateTime() = default;
    explicit DateTime(int64_t secondsSince1970)
        : time(secondsSince1970)
    {
    }

    // The current calendar time of the system clock.
    static DateTime Now();

    // A time stamp of the online service, "%Y-%m-%dT%H:%M:%S" with optional
    // fractional seconds (dropped) and a zone: "Z" is UTC, "+hh:mm", "-hh:mm",
    // "+hhmm" or "+hh" an offset from it, and no zone at all local time. An
    // empty text, a date that does not parse in full or a field out of its
    // calendar range gives an invalid time.
    static DateTime FromServiceText(const char* text);

    // Of the proleptic Gregorian calendar.
    static bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

    // to - from in seconds; both must be valid.
    static float SecondsBetween(const DateTime& from, const DateTime& to);

    // "%Y-%m-%dT%H:%M:%SZ" in UTC; "???" when the time has no calendar form.
    void ToUtcString(FixedString<256>& out) const;
    // "%Y-%m-%d %H:%M:%S" in local time; "???" when the time has no calendar form.
    void ToString(FixedString<256>& out) const;

    bool IsValid() const { return time != 0; }
    int64_t GetTime() const { return time; }

    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;

    bool operator==(const DateTime& other) const { return time == other.time; }

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
    int64_t time = 0;
};
