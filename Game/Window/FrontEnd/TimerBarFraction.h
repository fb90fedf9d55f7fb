// What a timer bar shows: the share of its time still to run, 0 (empty) to 1 (full), answered by
// the dialog that owns the bar.
#pragma once

class TimerBarFraction
{
public:
    virtual float RemainingFraction() const = 0;

protected:
    ~TimerBarFraction() = default;
};
