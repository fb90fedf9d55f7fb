/*
 * Keeps one float value in step with an inner slider that works in whole percent and an optional
 * text entry. Whichever way a new value arrives, it is clamped to the bounds, stored, and written
 * by SyncChildren to the children other than the one it came from. User input also tells the
 * callback, while SetValue and reading the definition do not. The bounds may be reversed, which
 * makes the slider run downwards.
 */
#include "Game/Window/Screen/ScreenSlider.h"

#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Window/Screen/ScreenSliderCallback.h"
#include "Game/Window/Screen/SliderStyleDef.h"

#include <cmath>

namespace
{
// Truncates toward zero: 15 at scale 1.5 is 22.5 and gives 22. The limits are applied before the
// cast because converting a double outside the int32_t range is undefined.
int32_t ScaledBySliderStyle(int32_t value, float scale)
{
    const double scaled = static_cast<double>(value) * scale;
    return scaled > INT32_MAX ? INT32_MAX : (scaled < INT32_MIN ? INT32_MIN : static_cast<int32_t>(scaled));
}

int32_t ClampedSliderEdge(int64_t edge)
{
    return edge > INT32_MAX ? INT32_MAX : (edge < INT32_MIN ? INT32_MIN : static_cast<int32_t>(edge));
}
} // namespace

// def is handed the text entry's own definition, so innerTextEntry has to be initialized before
// it.
ScreenSlider::ScreenSlider(const char* name_)
    : ScreenComponent(name_, def)
    , innerTextEntry("InnerTextEntry")
    , def(innerTextEntry.GetDef(), *this)
    , innerSlider(*this)
{
    // OnAreaChanged places the entry, so its layout is marked as set by code.
    innerTextEntry.GetDef().isLayoutSetByCode = true;
    innerSlider.SetValueChangedCallback(this);
    AddChild(innerSlider);
}

ScreenSlider::~ScreenSlider()
{
    // The children are members, so the callbacks to this slider are withdrawn and the children
    // detached before they are destroyed.
    innerTextEntry.SetCommittedCallback(nullptr);
    innerSlider.SetValueChangedCallback(nullptr);
    RemoveAllChildren();
}

SliderStyleDef* ScreenSlider::SliderStyle()
{
    ScreenStyle* style = Style();
    return style != nullptr ? style->Slider() : nullptr;
}

void ScreenSlider::OnDefRead()
{
    // Refused once here, so that no value, percentage or text is ever made of them.
    for (float* bound : {&def.minValue, &def.maxValue, &def.defaultValue})
    {
        if (!std::isfinite(*bound))
        {
            REPORT_ERROR("ScreenSlider %s: a bound or default that is no finite number is read as 0", Name());
            *bound = 0.0f;
        }
    }
    // The parent check keeps a second read of the definition from adding the entry twice.
    if (def.hasTextEntry && innerTextEntry.Parent() == nullptr)
    {
        innerTextEntry.SetCommittedCallback(this);
        AddChild(innerTextEntry);
    }
    value = ClampValue(def.defaultValue);
    SyncChildren(nullptr);
}

float ScreenSlider::ClampValue(float newValue) const
{
    // With a minimum of 10 and a maximum of 0, low is 0 and high is 10, so 12 is held as 10.
    const float low = def.minValue < def.maxValue ? def.minValue : def.maxValue;
    const float high = def.minValue < def.maxValue ? def.maxValue : def.minValue;
    return newValue < low ? low : (newValue > high ? high : newValue);
}

void ScreenSlider::SetValue(float newValue)
{
    value = ClampValue(newValue);
    SyncChildren(nullptr);
}

void ScreenSlider::SyncChildren(const Window* cause)
{
    // The child that caused the change is left as it is, so a typed text is not reformatted under
    // the user.
    if (cause != &innerSlider)
    {
        // Equal bounds hold one value, shown at the start.
        const double range = static_cast<double>(def.maxValue) - def.minValue;
        // Measured from minValue even when the bounds are reversed: from 10 down to 0, the value
        // 7.5 is 100 * -2.5 / -10, or 25 percent.
        double percent = range != 0.0 ? 100.0 * (static_cast<double>(value) - def.minValue) / range : 0.0;
        // Only bounds set by code can make it undefined.
        percent = std::isfinite(percent) ? percent : 0.0;
        // Set silently, because OnValueChanged would compute the value back from the truncated
        // percentage: between 0 and 3, a value of 1 gives 33 percent, which would come back as
        // 0.99.
        innerSlider.SetValueSilently(
            percent > INT32_MAX ? INT32_MAX : (percent < INT32_MIN ? INT32_MIN : static_cast<int32_t>(percent)));
    }
    if (cause != &innerTextEntry && def.hasTextEntry)
    {
        int32_t precision = textPrecision;
        if (!ASSERT_AS(precision >= 0, "textPrecision >= 0"))
            precision = 0;
        innerTextEntry.SetTextUtf8(Float::ToStringWithPrecision(value, precision).GetBuffer());
    }
}

void ScreenSlider::TellValueChanged(bool isDragging)
{
    if (valueChangedCallback != nullptr)
        valueChangedCallback->OnValueChanged(*this, isDragging);
}

void ScreenSlider::OnValueChanged(Slider& slider, bool isDragging)
{
    // Between -50 and 50, 25 percent gives -50 + 100 * 25 / 100, or -25.
    const double percent = slider.Value();
    value = ClampValue(
        static_cast<float>(def.minValue + (static_cast<double>(def.maxValue) - def.minValue) * percent / 100.0));
    // The callback runs before the sync. If it calls SetValue, the sync that follows shows that
    // newer value in the text entry.
    TellValueChanged(isDragging);
    SyncChildren(&innerSlider);
}

void ScreenSlider::OnDragFinished(Slider&)
{
    if (valueChangedCallback != nullptr)
        valueChangedCallback->OnDragFinished(*this);
}

void ScreenSlider::OnCommitted(TextEntry& entry)
{
    char text[TextEntry::kUtf8BufferSize];
    entry.GetTextUtf8(text, TextEntry::kUtf8BufferSize);
    float parsed = 0.0f;
    // A number too large for a float, an infinity or no number at all is no value to hold.
    if (!ASSERT_AS(Float::FromString(FloatFormat::Default, text, parsed) && std::isfinite(parsed),
                   "Parse(s, FloatFormat::Default)"))
        parsed = 0.0f;
    // Text that was refused counts as 0 and is still clamped, so with bounds of 10 and 20 it
    // becomes 10.
    value = ClampValue(parsed);
    TellValueChanged(false);
    SyncChildren(&innerTextEntry);
}

bool ScreenSlider::OnMouseDoubleClicked(const MouseButtonEvent&)
{
    // A double click returns to the default, which is clamped too; no child is the cause, so both
    // are updated.
    value = ClampValue(def.defaultValue);
    TellValueChanged(false);
    SyncChildren(nullptr);
    return true;
}

void ScreenSlider::OnAreaChanged()
{
    // The label takes the left, the text entry the right, and the slider what remains. With an
    // area from 0 to 400 at scale 1, a label width of 100, an entry width of 60 and a margin of
    // 10, the entry spans 340 to 400 and the slider 100 to 330.
    const Rect area = Area();
    const float scale = LayoutScale();
    const SliderStyleDef* style = SliderStyle();
    int32_t right = area.right;
    if (def.hasTextEntry)
    {
        // Subtracted in 64 bits so that extreme widths cannot overflow. An entry wider than the
        // area is cut to start at the area's left edge.
        int32_t entryLeft =
            ClampedSliderEdge(static_cast<int64_t>(area.right) - ScaledBySliderStyle(def.textEntryWidth, scale));
        entryLeft = entryLeft < area.left ? area.left : entryLeft;
        innerTextEntry.SetArea(Rect(entryLeft, area.top, area.right, area.bottom));
        const int32_t margin = style != nullptr ? ScaledBySliderStyle(style->textEntryMargin, scale) : 0;
        right = ClampedSliderEdge(static_cast<int64_t>(entryLeft) - margin);
        right = right < area.left ? area.left : right;
    }
    int32_t left = area.left;
    if (def.hasLabel)
    {
        left = ClampedSliderEdge(static_cast<int64_t>(area.left) + ScaledBySliderStyle(def.labelWidth, scale));
        left = left > area.right ? area.right : left;
    }
    innerSlider.SetArea(Rect(left, area.top, right, area.bottom));
}

void ScreenSlider::OnRender(const WindowRenderContext& context)
{
    SliderStyleDef* style = SliderStyle();
    // Without a style the label is not drawn, though OnAreaChanged still reserves its width.
    if (style == nullptr || !def.hasLabel)
        return;
    const Rect area = Area();
    const Rect labelRect(
        area.left, area.top,
        ClampedSliderEdge(static_cast<int64_t>(area.left) + ScaledBySliderStyle(def.labelWidth, LayoutScale())),
        area.bottom);
    // This is a copy, so fading by the window's alpha leaves the style's colour unchanged.
    Color color = style->labelFont.fontStyle.textDefaultColor;
    color.a *= Alpha();
    RenderTextWithEffects(labelRect, style->labelFont, context, def.labelText.GetText(), PaintTextParams(color));
}
