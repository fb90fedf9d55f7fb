#include "Game/Window/Screen/ScreenSliderThumb.h"

#include "Game/Window/Screen/ScreenSlider.h"
#include "Game/Window/Screen/SliderStyleDef.h"

ScreenSliderThumb::ScreenSliderThumb(ScreenSlider& owner_)
    : Slider("InnerSlider")
    , owner(owner_)
{
    SetRange(0, 100);
}

ScreenSliderThumb::~ScreenSliderThumb() = default;

void ScreenSliderThumb::OnRender(const WindowRenderContext& context)
{
    Slider::OnRender(context);
    const SliderStyleDef* style = owner.SliderStyle();
    if (style == nullptr)
        return;
    Render(context, style->underlay.GetBrush(), style->thumbUnderlay.GetBrush(), style->thumbIcon.GetBrush(), -1);
}

void ScreenSliderThumb::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    owner.FillGameInfoCard(card, cursor);
}

int32_t ScreenSliderThumb::MinThumbLength() const
{
    const SliderStyleDef* style = owner.SliderStyle();
    return style != nullptr ? style->thumbWidth : 0;
}
