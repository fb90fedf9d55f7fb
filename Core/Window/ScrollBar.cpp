#include "Core/Window/ScrollBar.h"

#include "Core/Utility/Output.h"
#include "Core/Window/ListBox.h"

ScrollBar::ScrollBar(ListBox& owner_)
    : Slider("ScrollBar")
    , owner(owner_)
{
    SetHorizontal(false);
    ASSERT_AS(WheelSpeedCallback() == NULL, "mouseWheelSpeedCallback == NULL");
    SetWheelSpeedCallback(this);
    ASSERT_AS(ValueChangedCallback() == NULL, "valueChangedCallback == NULL");
    SetValueChangedCallback(this);
    SetVisibleCallback(this);
}

ScrollBar::~ScrollBar()
{
    SetVisibleCallback(nullptr);
}

void ScrollBar::OnRender(const WindowRenderContext& context)
{
    Slider::OnRender(context);
    owner.RenderScrollBar(context, *this);
}

int32_t ScrollBar::MinThumbLength() const
{
    return owner.MinThumbLength();
}

int32_t ScrollBar::WheelSpeed(const Slider&) const
{
    return owner.WheelSpeed();
}

void ScrollBar::OnValueChanged(Slider&, bool)
{
    owner.OnScrollValueChanged(*this);
}

void ScrollBar::OnDragFinished(Slider&)
{
}

bool ScrollBar::Answer(const Window&) const
{
    return owner.IsScrollBarShown();
}
