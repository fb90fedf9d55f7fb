// An integer value between a minimum and a maximum shown by a thumb that covers thumbValueSize of
// the range: a press outside the thumb jumps to the point, a press anywhere starts a drag that keeps
// the grab offset and follows the cursor once per rendered frame until any release, and the wheel
// steps it (a vertical slider toward its minimum for a wheel moved away from the user). Abstract:
// a derived window gives the minimum thumb length and draws through Render. Main thread only.
#pragma once

#include "Core/Window/Window.h"

#include <cstdint>

class Brush;
class SliderValueCallback;
class SliderWheelSpeedCallback;

class Slider : public Window
{
public:
    explicit Slider(const char* name);
    ~Slider() override;

    // The drag's update.
    void OnRender(const WindowRenderContext& context) override;
    // The jump and the drag's start.
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    // The drag's end, on every release anywhere.
    bool PreviewMouseButtonReleased(const MouseButtonEvent& event) override;
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    // Unscaled pixels.
    virtual int32_t MinThumbLength() const = 0;
    virtual bool IsHorizontal() const;

    // Clamped to [min, max(min, max - thumbValueSize)]; the callback is told of a change.
    void SetValue(int32_t newValue, bool isDragging);
    void SetValueSilently(int32_t newValue);
    // Plain stores: the owner sets the value again after changing them.
    void SetRange(int32_t newMinValue, int32_t newMaxValue);
    void SetThumbValueSize(int32_t size) { thumbValueSize = size; }
    void SetWheelStep(int32_t step) { wheelStep = step; }
    void SetPageSize(int32_t size) { pageSize = size; }
    void SetHorizontal(bool flag) { isHorizontal = flag ? 1 : 0; }
    // Not owned; null removes it.
    void SetValueChangedCallback(SliderValueCallback* callback) { valueChangedCallback = callback; }
    void SetWheelSpeedCallback(const SliderWheelSpeedCallback* callback) { mouseWheelSpeedCallback = callback; }
    // The slider whose value anchors the drag offset; null for none.
    void SetDragTarget(Slider* target) { dragTarget = target; }
    SliderValueCallback* ValueChangedCallback() const { return valueChangedCallback; }
    const SliderWheelSpeedCallback* WheelSpeedCallback() const { return mouseWheelSpeedCallback; }

    int32_t MinValue() const { return minValue; }
    int32_t MaxValue() const { return maxValue; }
    int32_t Value() const { return value; }
    int32_t ThumbValueSize() const { return thumbValueSize; }
    int32_t WheelStep() const { return wheelStep; }
    int32_t PageSize() const { return pageSize; }
    bool IsDragging() const { return isDragging; }
    int32_t DragOffset() const { return dragOffset; }

    // The whole area for an empty range.
    Rect ThumbRect() const;
    // 0 for a slider without length.
    int32_t ValueAtPoint(const Point& point, int32_t offset) const;

    // The track over the area, the thumb in its interaction state (Pressed while dragging) and the
    // grip: gripLength high and centred on the thumb, or the thumb itself for -1. Null brushes
    // draw nothing.
    void Render(const WindowRenderContext& context, Brush* trackBrush, Brush* thumbBrush, Brush* gripBrush,
                int32_t gripLength) const;

private:
    int32_t ClampValue(int32_t newValue) const;

    int32_t isHorizontal = 1;
    SliderValueCallback* valueChangedCallback = nullptr;
    const SliderWheelSpeedCallback* mouseWheelSpeedCallback = nullptr;
    int32_t minValue = 0;
    int32_t maxValue = 0;
    int32_t value = 0;
    int32_t thumbValueSize = 0;
    int32_t wheelStep = 1;
    int32_t pageSize = 1;
    Slider* dragTarget = this;
    bool isDragging = false;
    int32_t dragOffset = 0;
};
