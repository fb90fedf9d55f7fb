// A progress value that a caller's clock drives up or down, optionally as a
// triangle wave between 0 and 1 (glows, pulses).
#pragma once

class TimeGate
{
public:
    // Moves progress by the time since the previous update over totalTimePeriod,
    // up while rising and down otherwise; no clamping. Times in seconds.
    void Update(float totalTimePeriod, float currentTime);
    // Update, then reflects progress into 0 .. 1, turning at either end: a
    // triangle wave of period 2 x totalTimePeriod.
    void UpdateBouncing(float totalTimePeriod, float currentTime);

    bool isRising = false;
    float progress = 0.0f;
    float lastTime = 0.0f;
};
