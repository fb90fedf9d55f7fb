// Told of every change of a slider's value (isDragging while the thumb follows the cursor) and of
// the end of each drag; kept alive by its owner, never by the slider.
#pragma once

class Slider;

class SliderValueCallback
{
public:
    virtual void OnValueChanged(Slider& slider, bool isDragging) = 0;
    virtual void OnDragFinished(Slider& slider) = 0;

protected:
    ~SliderValueCallback() = default;
};
