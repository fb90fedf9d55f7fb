#include "Core/Window/Slider.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/SliderValueCallback.h"
#include "Core/Window/SliderWheelSpeedCallback.h"
#include "Core/Window/WindowRenderContext.h"

#include <cmath>

namespace
{
// Toward zero, held inside the 32-bit range (and 0 for no number), so that no geometry of any
// size converts out of range.
int32_t TruncateToSliderInt(double number)
{
    if (!(number == number))
        return 0;
    if (number >= 2147483647.0)
        return INT32_MAX;
    if (number <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(number);
}

int32_t ClampToSliderInt(int64_t number)
{
    return number > INT32_MAX ? INT32_MAX : (number < INT32_MIN ? INT32_MIN : static_cast<int32_t>(number));
}

int32_t SliderWidth(const Rect& rect)
{
    return ClampToSliderInt(static_cast<int64_t>(rect.right) - rect.left);
}

int32_t SliderHeight(const Rect& rect)
{
    return ClampToSliderInt(static_cast<int64_t>(rect.bottom) - rect.top);
}
} // namespace

Slider::Slider(const char* name_)
    : Window(name_)
{
}

Slider::~Slider() = default;

bool Slider::IsHorizontal() const
{
    return isHorizontal != 0;
}

void Slider::SetRange(int32_t newMinValue, int32_t newMaxValue)
{
    minValue = newMinValue;
    maxValue = newMaxValue;
}

int32_t Slider::ClampValue(int32_t newValue) const
{
    const int64_t top = static_cast<int64_t>(maxValue) - thumbValueSize;
    const int32_t high = ClampToSliderInt(top > minValue ? top : minValue);
    ASSERT_AS(minValue <= high, "min <= max");
    return newValue < minValue ? minValue : (newValue > high ? high : newValue);
}

void Slider::SetValue(int32_t newValue, bool dragging)
{
    const int32_t clamped = ClampValue(newValue);
    if (clamped == value)
        return;
    value = clamped;
    if (valueChangedCallback != nullptr)
        valueChangedCallback->OnValueChanged(*this, dragging);
}

void Slider::SetValueSilently(int32_t newValue)
{
    value = ClampValue(newValue);
}

Rect Slider::ThumbRect() const
{
    const Rect area = Area();
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= 0)
        return area;
    const bool horizontal = IsHorizontal();
    const int32_t length = horizontal ? SliderWidth(area) : SliderHeight(area);
    const int32_t proportional = TruncateToSliderInt(
        static_cast<double>(length) * (static_cast<double>(thumbValueSize) / static_cast<double>(range)));
    const int32_t minimum =
        TruncateToSliderInt(static_cast<double>(MinThumbLength()) * static_cast<double>(LayoutScale()));
    const int32_t low = minimum < length ? minimum : length;
    const int32_t high = minimum > length ? minimum : length;
    int32_t thumbLength = proportional < low ? low : (proportional > high ? high : proportional);
    // A negative minimum from a style makes no negative thumb.
    thumbLength = thumbLength < 0 ? 0 : thumbLength;
    const int64_t added = static_cast<int64_t>(thumbLength) - proportional;
    const int64_t extra = added > 0 ? added : 0;
    const int64_t travel = length - extra > 0 ? length - extra : 0;
    const int32_t offset =
        TruncateToSliderInt(static_cast<double>(travel) * static_cast<double>(static_cast<int64_t>(value) - minValue) /
                            static_cast<double>(range));
    if (horizontal)
    {
        const int32_t left = ClampToSliderInt(static_cast<int64_t>(area.left) + offset);
        return Rect(left, area.top, ClampToSliderInt(static_cast<int64_t>(left) + thumbLength), area.bottom);
    }
    const int32_t top = ClampToSliderInt(static_cast<int64_t>(area.top) + offset);
    return Rect(area.left, top, area.right, ClampToSliderInt(static_cast<int64_t>(top) + thumbLength));
}

int32_t Slider::ValueAtPoint(const Point& point, int32_t offset) const
{
    const Rect area = Area();
    const bool horizontal = IsHorizontal();
    const int32_t start = horizontal ? area.left : area.top;
    const int32_t length = horizontal ? SliderWidth(area) : SliderHeight(area);
    const int32_t p = horizontal ? point.x : point.y;
    if (length <= 0)
        return 0;
    const double fraction = static_cast<double>(static_cast<int64_t>(p) - start) / static_cast<double>(length);
    const int64_t v = static_cast<int64_t>(minValue) +
                      TruncateToSliderInt(fraction * static_cast<double>(static_cast<int64_t>(maxValue) - minValue)) +
                      offset;
    const int64_t low = minValue < maxValue ? minValue : maxValue;
    const int64_t high = minValue < maxValue ? maxValue : minValue;
    return static_cast<int32_t>(v < low ? low : (v > high ? high : v));
}

bool Slider::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    const Rect thumb = ThumbRect();
    const bool horizontal = IsHorizontal();
    const int32_t p = horizontal ? event.cursorX : event.cursorY;
    const int32_t thumbStart = horizontal ? thumb.left : thumb.top;
    const int32_t thumbEnd = horizontal ? thumb.right : thumb.bottom;
    if (p < thumbStart || p > thumbEnd)
        SetValue(ValueAtPoint(event.Cursor(), 0), false);
    isDragging = true;
    dragOffset = dragTarget != nullptr
                     ? ClampToSliderInt(static_cast<int64_t>(dragTarget->Value()) - ValueAtPoint(event.Cursor(), 0))
                     : 0;
    return true;
}

void Slider::OnRender(const WindowRenderContext& context)
{
    if (isDragging)
        SetValue(ValueAtPoint(context.Cursor(), dragOffset), true);
}

bool Slider::PreviewMouseButtonReleased(const MouseButtonEvent&)
{
    if (!isDragging)
        return false;
    if (valueChangedCallback != nullptr)
        valueChangedCallback->OnDragFinished(*this);
    isDragging = false;
    dragOffset = 0;
    return false;
}

bool Slider::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    int32_t step = mouseWheelSpeedCallback != nullptr ? mouseWheelSpeedCallback->WheelSpeed(*this) : wheelStep;
    // Away from the user moves a vertical slider up, toward its minimum.
    if (!IsHorizontal())
        step = step == INT32_MIN ? INT32_MAX : -step;
    const int64_t moved =
        static_cast<int64_t>(value) + TruncateToSliderInt(static_cast<double>(step) * static_cast<double>(event.delta));
    SetValue(ClampToSliderInt(moved), false);
    return true;
}

void Slider::Render(const WindowRenderContext& context, Brush* trackBrush, Brush* thumbBrush, Brush* gripBrush,
                    int32_t gripLength) const
{
    if (!ASSERT(context.painter != NULL))
        return;
    const float scale = LayoutScale();
    const Color white(1.0f, 1.0f, 1.0f, Alpha());
    const BrushState trackState = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(
        PaintBrush(Area(), white, trackBrush, static_cast<int32_t>(trackState), scale, PaintBrush::kModeWithRotation));
    const Rect thumb = ThumbRect();
    BrushState state = InteractionState(thumb, context, IsEnabled());
    if (isDragging)
        state = BrushState::Pressed;
    if (thumbBrush != nullptr)
        context.painter->PaintBrush(
            PaintBrush(thumb, white, thumbBrush, static_cast<int32_t>(state), scale, PaintBrush::kModeWithRotation));
    Rect grip = thumb;
    if (gripLength != -1)
    {
        const int32_t height = TruncateToSliderInt(static_cast<double>(scale) * gripLength);
        const int32_t top = thumb.top + SliderHeight(thumb) / 2 - height / 2;
        grip = Rect(thumb.left, top, thumb.right, top + height);
    }
    context.painter->PaintBrush(
        PaintBrush(grip, white, gripBrush, static_cast<int32_t>(state), scale, PaintBrush::kModeWithRotation));
}
