// A duration split into hours, minutes and seconds for display (match clocks,
// search times, game lengths). The seconds keep their fraction.
#pragma once

template <int N>
class FixedString;

class TimeOfDay
{
public:
    TimeOfDay() = default;
    // Whole minutes and hours by flooring; hours above 24 lose 24 until they are at most 24.
    explicit TimeOfDay(float totalSeconds);

    // "h:mm:ss" ("%01.0f:%02.0f:%02.0f"); the fields are rounded as printed, so 59.6 seconds show as 60.
    void ToString(FixedString<256>& out) const;
    // The whole duration in seconds, "%2.1f" with oneDecimal and "%2.0f" without.
    void ToSecondsString(FixedString<256>& out, bool oneDecimal) const;

    float seconds = 0.0f;
    float minutes = 0.0f;
    float hours = 0.0f;
};
