// Answers how far one notch of the wheel moves a slider, instead of its fixed step; kept alive by
// its owner.
#pragma once

#include <cstdint>

class Slider;

class SliderWheelSpeedCallback
{
public:
    virtual int32_t WheelSpeed(const Slider& slider) const = 0;

protected:
    ~SliderWheelSpeedCallback() = default;
};
