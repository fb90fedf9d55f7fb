// The inner slider of a styled slider ("InnerSlider"): 0 to 100, its minimum thumb the style's
// "thumbWidth" (unscaled), drawn by the scroll bar painter with the style's track, thumb and grip,
// and its tooltip the styled slider's.
#pragma once

#include "Core/Window/Slider.h"

#include <cstdint>

class ScreenSlider;

class ScreenSliderThumb : public Slider
{
public:
    explicit ScreenSliderThumb(ScreenSlider& owner);
    ~ScreenSliderThumb() override;

    // The drag's update, then the drawing.
    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    int32_t MinThumbLength() const override;

private:
    ScreenSlider& owner;
};
