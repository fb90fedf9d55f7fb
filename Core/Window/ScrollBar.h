// The vertical slider a list box owns to scroll its items: its wheel step, minimum thumb, drawing
// and visibility are the list box's, and every change of its value moves the list box's items.
#pragma once

#include "Core/Window/Slider.h"
#include "Core/Window/SliderValueCallback.h"
#include "Core/Window/SliderWheelSpeedCallback.h"
#include "Core/Window/WindowFlagCallback.h"

class ListBox;

class ScrollBar : public Slider,
                  private SliderWheelSpeedCallback,
                  private SliderValueCallback,
                  private WindowFlagCallback
{
public:
    explicit ScrollBar(ListBox& owner);
    ~ScrollBar() override;

    // The drag's update, then the list box draws it.
    void OnRender(const WindowRenderContext& context) override;
    int32_t MinThumbLength() const override;

    ListBox& Owner() const { return owner; }

private:
    int32_t WheelSpeed(const Slider& slider) const override;
    void OnValueChanged(Slider& slider, bool isDragging) override;
    void OnDragFinished(Slider& slider) override;
    bool Answer(const Window& window) const override;

    ListBox& owner;
};
