// A duration split into hours, minutes and seconds for display (match clocks,
// search times, game lengths). The seconds keep their fraction.
#pragma once

class TimeOfDay
{
public:
    TimeOfDay() = default;
    // Whole minutes and hours by flooring; hours above 24 lose 24 until they are at most 24.
    explicit TimeOfDay(float totalSeconds);

    float seconds = 0.0f;
    float minutes = 0.0f;
    float hours = 0.0f;
};
