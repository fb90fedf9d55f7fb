// Told of the changes a user makes to a styled slider's value (isDragging while the inner slider's
// thumb follows the cursor) and of the end of each drag; kept alive by its owner.
#pragma once

class ScreenSlider;

class ScreenSliderCallback
{
public:
    virtual void OnValueChanged(ScreenSlider& slider, bool isDragging) = 0;
    virtual void OnDragFinished(ScreenSlider& slider) = 0;

protected:
    ~ScreenSliderCallback() = default;
};
