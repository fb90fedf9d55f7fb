#include "Game/Window/Screen/ScreenToggleBox.h"

#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Game/Window/Screen/ScreenToggleBoxCallback.h"
#include "Game/Window/Screen/ToggleBoxStyleDef.h"

#include <cmath>

namespace
{
int32_t TruncatedToggleOffset(double value)
{
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value));
}
} // namespace

ScreenToggleBox::ScreenToggleBox(const char* name_)
    : ScreenComponent(name_, def)
{
}

ScreenToggleBox::~ScreenToggleBox() = default;

ToggleBoxStyleDef* ScreenToggleBox::ToggleStyle() const
{
    ScreenStyle* style = const_cast<ScreenToggleBox*>(this)->Style();
    return style != nullptr ? style->ToggleBox() : nullptr;
}

void ScreenToggleBox::OnToggled()
{
}

bool ScreenToggleBox::IsAnimated(const ToggleBoxStyleDef& style)
{
    if (!style.isAnimated)
        return false;
    // An endless time would never end the slide.
    if (style.animationTime >= 0.0f && std::isfinite(style.animationTime))
        return true;
    // Once for each read of the libraries, not on every frame.
    const int32_t generation = g_screenLibrary != nullptr ? g_screenLibrary->Generation() : -1;
    if (generation != reportedTimeGeneration || generation == -1)
    {
        ASSERT_AS(style.animationTime >= 0.f, "style.ToggleBox().animationTime >= 0.f");
        reportedTimeGeneration = generation;
    }
    return false;
}

void ScreenToggleBox::OnPressed(ButtonPressType)
{
    isOn = !isOn;
    OnToggled();
    if (toggledCallback != nullptr)
        toggledCallback->OnToggled(*this);
    ToggleBoxStyleDef* style = ToggleStyle();
    if (style == nullptr || !IsAnimated(*style))
    {
        animationRemaining = 0.0f;
        return;
    }
    const float time = style->animationTime;
    // A slide that is running turns back from where the knob is.
    if (animationRemaining > 0.0f && animationRemaining < time)
        animationRemaining = time - animationRemaining;
    else
        animationRemaining = time;
}

void ScreenToggleBox::LayOut(const ToggleBoxStyleDef& style, float scale, bool isAnimated)
{
    const Rect area = Area();
    int64_t trackLeft = area.left;
    if (def.hasLabel)
    {
        trackLeft =
            static_cast<int64_t>(area.left) + TruncatedToggleOffset(static_cast<double>(def.labelWidth) * scale);
        if (trackLeft > area.right)
            trackLeft = area.right;
    }
    const int32_t left = static_cast<int32_t>(trackLeft);
    const double knobWidth = static_cast<double>(style.sliderWidth) * scale;
    const double track = static_cast<double>(area.right) - left;
    if (track <= knobWidth)
    {
        knobRect = Rect(left, area.top, area.right, area.bottom);
    }
    else
    {
        const double travel = track - knobWidth;
        double offset = 0.0;
        if (isAnimated && animationRemaining != 0.0f && style.animationTime > 0.0f)
            offset = static_cast<double>(animationRemaining) / style.animationTime * travel;
        if (isOn)
            knobRect = Rect(TruncatedToggleOffset(area.right - offset - knobWidth), area.top,
                            TruncatedToggleOffset(area.right - offset), area.bottom);
        else
            knobRect = Rect(TruncatedToggleOffset(left + offset), area.top,
                            TruncatedToggleOffset(left + offset + knobWidth), area.bottom);
    }
    const int32_t adjustWidth = TruncatedToggleOffset(static_cast<double>(style.underlaySizeAdjust.width) * scale);
    const int32_t adjustHeight = TruncatedToggleOffset(static_cast<double>(style.underlaySizeAdjust.height) * scale);
    const int32_t top = TruncatedToggleOffset(static_cast<double>(area.top) + adjustHeight);
    const int32_t bottom = TruncatedToggleOffset(static_cast<double>(area.bottom) - adjustHeight);
    // The knob's width in whole pixels halved, as an integer.
    const int64_t halfKnobPixels = (static_cast<int64_t>(knobRect.right) - knobRect.left) / 2;
    const int32_t middle = TruncatedToggleOffset(static_cast<double>(knobRect.left + halfKnobPixels));
    onRect = Rect(TruncatedToggleOffset(static_cast<double>(left) + adjustWidth), top, middle, bottom);
    offRect = Rect(middle, top, TruncatedToggleOffset(static_cast<double>(area.right) - adjustWidth), bottom);
}

void ScreenToggleBox::OnRender(const WindowRenderContext& context)
{
    ToggleBoxStyleDef* style = ToggleStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const bool isAnimated = IsAnimated(*style);
    if (isAnimated && animationRemaining != 0.0f)
    {
        animationRemaining -= context.frame.elapsedSeconds;
        if (animationRemaining <= 0.0f)
            animationRemaining = 0.0f;
    }
    else if (!isAnimated)
    {
        animationRemaining = 0.0f;
    }
    const float scale = LayoutScale();
    LayOut(*style, scale, isAnimated);
    Painter& painter = *context.painter;
    const Rect area = Area();
    if (def.hasLabel)
    {
        const Rect labelRect(area.left, area.top,
                             TruncatedToggleOffset(area.left + static_cast<double>(def.labelWidth) * scale),
                             area.bottom);
        painter.PaintText(style->labelFont.fontId.GetFont(), def.labelText.GetText(), TextScale(), FontRect(labelRect),
                          style->labelFont.fontStyle);
    }
    const bool isSliding = animationRemaining != 0.0f;
    const int32_t state = static_cast<int32_t>(IsEnabled() ? BrushState::Normal : BrushState::Disabled);
    if (isSliding || isOn)
        painter.PaintBrush(
            PaintBrush(onRect, WindowColor(), style->onIcon.GetBrush(), state, scale, PaintBrush::kModeWithRotation));
    if (isSliding || !isOn)
        painter.PaintBrush(
            PaintBrush(offRect, WindowColor(), style->offIcon.GetBrush(), state, scale, PaintBrush::kModeWithRotation));
    painter.PaintBrush(
        PaintBrush(knobRect, WindowColor(), style->sliderIcon.GetBrush(), state, scale, PaintBrush::kModeWithRotation));
    if (isSliding)
        return;
    Color color =
        !IsEnabled() ? style->textColorWhenDisabled : (isOn ? style->textColorWhenOn : style->textColorWhenOff);
    color.a *= Alpha();
    const int32_t halfKnob = TruncatedToggleOffset(static_cast<double>(style->sliderWidth) * scale / 2.0);
    Rect textRect = isOn ? onRect : offRect;
    if (isOn)
        textRect.right = TruncatedToggleOffset(static_cast<double>(textRect.right) - halfKnob);
    else
        textRect.left = TruncatedToggleOffset(static_cast<double>(textRect.left) + halfKnob);
    // Too narrow beside the knob: over it.
    if (static_cast<double>(textRect.right) - textRect.left <= static_cast<double>(style->sliderWidth) * scale)
        textRect = knobRect;
    textRect.bottom = TruncatedToggleOffset(static_cast<double>(textRect.bottom) - 2);
    const char* text = isOn ? style->textWhenOn.GetText() : style->textWhenOff.GetText();
    painter.PaintTextWithEffects(PaintTextParams(color), style->font.fontId.GetFont(), text, TextScale(),
                                 FontRect(textRect), style->font.fontStyle);
}

void ScreenToggleBox::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    if (!def.hasSimpleCardDef)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(simpleCardAnchorType, Area());
    GameInfoCardRenderer::RenderSimpleCard(def.simpleCardDef,
                                           {renderer, GameInfoCardTitleType::Standard, simpleCardInputId});
}
