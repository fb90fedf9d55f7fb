/*
 * Draws a button from two sources: the style gives brushes, colours, layouts and sounds, and the
 * button's own definition gives its icon, text and card. Optional callbacks override the icon,
 * text, glow and card, and decide whether the button counts as active. OnRender polls the hover
 * sound and then paints underlay, icon and caption in one batch; OnRenderAfterChildren adds the
 * glow on top. The style is looked up again at each use, and drawing is skipped when there is
 * none.
 */
#include "Game/Window/Screen/ScreenButton.h"

#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/StringLanguage.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/ButtonStyleDef.h"
#include "Game/Window/Screen/ScreenBrushCallback.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenLayoutArea.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

namespace
{
FontRect ToFontRect(const Rect& rect)
{
    return FontRect(static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
                    static_cast<float>(rect.bottom));
}

// Moves both corners alike, so the size is unchanged.
Rect Offset(const Rect& rect, const Point& offset)
{
    return Rect(rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y);
}
} // namespace

ScreenButton::ScreenButton(const char* name_)
    : ScreenButton(name_, ownDef)
{
}

ScreenButton::ScreenButton(const char* name_, ScreenButtonDef& def)
    : ScreenComponent(name_, def)
    , buttonDef(def)
{
    // Right and middle clicks do not press a styled button.
    for (int32_t i = 0; i < kButtonPressTypeCount; ++i)
        DisablePressType(static_cast<ButtonPressType>(i));
    // Everything was disabled first, so a press type added to the enumeration later stays off
    // until it is enabled here.
    EnablePressType(ButtonPressType::Enter);
    EnablePressType(ButtonPressType::Left);
}

ScreenButton::~ScreenButton() = default;

// Style() is not const, hence the cast. The result is null when there is no style, so callers
// check it before use.
ButtonStyleDef* ScreenButton::ButtonStyle() const
{
    ScreenStyle* style = const_cast<ScreenButton*>(this)->Style();
    return style != nullptr ? style->Button() : nullptr;
}

// Without a callback the button is never active.
bool ScreenButton::IsActive() const
{
    return activeCallback != nullptr && activeCallback->Answer(*this);
}

void ScreenButton::SetTextCallback(const ScreenTextCallback* callback)
{
    textCallback = callback;
    // The definition holds the same fact as a flag, so callback and flag must change together;
    // passing null clears both.
    buttonDef.hasTextCallback = callback != nullptr;
}

void ScreenButton::SetIconCallback(const ScreenBrushCallback* callback)
{
    iconCallback = callback;
    buttonDef.hasIconCallback = callback != nullptr;
}

// Applies the definition's extra factor in languages other than English: a base scale of 1.5 with
// a factor of 0.8 gives 1.2. Without game settings the language is unknown and the base scale
// stands.
float ScreenButton::TextScale() const
{
    const float scale = ScreenComponent::TextScale();
    if (!buttonDef.hasNonEnglishFontScaling || g_gameSettings == nullptr)
        return scale;
    return g_gameSettings->GetLanguage() != StringLanguage::English ? scale * buttonDef.nonEnglishFontScaling : scale;
}

// Called at each render; comparing with the previous call turns the cursor's position into a
// single "entered" event.
void ScreenButton::PlayHoverSound()
{
    if (IsActive() && !soundsWhenActive)
        return;
    ButtonStyleDef* style = ButtonStyle();
    if (!ASSERT_AS(style != NULL, "buttonStyle != NULL"))
        return;
    const bool underCursor = g_rootWindow != nullptr && g_rootWindow->WindowUnderCursor() == this;
    // With the cursor outside, inside and inside again over three frames, only the second one
    // plays the sound.
    if (!wasUnderCursor && underCursor && IsEnabled())
        style->hoverSound.PlaySound2d();
    // Remembered for a disabled button too, so enabling it under a resting cursor makes no sound.
    wasUnderCursor = underCursor;
}

void ScreenButton::PlayPressedSound()
{
    // An active button is silent unless soundsWhenActive is set, the same rule as for the hover
    // sound.
    if (!pressedSoundEnabled || (IsActive() && !soundsWhenActive))
        return;
    ButtonStyleDef* style = ButtonStyle();
    if (!ASSERT_AS(style != NULL, "buttonStyle != NULL"))
        return;
    style->pressedSound.PlaySound2d();
}

void ScreenButton::OnPressed(ButtonPressType)
{
    PlayPressedSound();
}

void ScreenButton::OnRender(const WindowRenderContext& context)
{
    PlayHoverSound();
    ButtonStyleDef* style = ButtonStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const float scale = LayoutScale();
    Rect underlayArea = Area();
    Rect iconArea = ScreenLayoutArea(style->iconLayout, Area(), scale);
    Rect textArea = ScreenLayoutArea(style->textLayout, Area(), scale);
    // Taken from the unshifted area, so the pressed offsets below move only the picture and cannot
    // carry the button out from under the cursor.
    const BrushState state = InteractionState(Area(), context, IsEnabled());
    if (state == BrushState::Pressed)
    {
        underlayArea = Offset(underlayArea, style->underlayOffsetWhenPressed);
        iconArea = Offset(iconArea, style->iconOffsetWhenPressed);
        textArea = Offset(textArea, style->textOffsetWhenPressed);
    }
    // The buffer lives on the stack until the batch has been handed to the painter at the end of
    // this function.
    char text[kTextCapacity];
    GetText(text, kTextCapacity);
    PaintTextParams effects(TextColor());
    effects.hasDropShadowColor = true;
    effects.dropShadowColor = DropShadowColor();

    // Filled from back to front: underlay, icon, then caption.
    PaintBatch batch(context.painter, "ScreenButton");
    batch.AddBrush(PaintBrush(underlayArea, WindowColor(), UnderlayBrush(), static_cast<int32_t>(state), scale,
                              PaintBrush::kModeWithRotation));
    batch.AddBrush(PaintBrush(iconArea, WindowColor(), IconBrush(), static_cast<int32_t>(state), scale,
                              PaintBrush::kModeWithRotation));
    batch.AddTextWithEffects(effects, style->font.fontId.GetFont(), text, TextScale(), ToFontRect(textArea),
                             style->font.fontStyle);
    context.painter->PaintBatch(batch);
}

// Drawn after the children so that the glow lies over them.
void ScreenButton::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ButtonStyleDef* style = ButtonStyle();
    if (style == nullptr)
        return;
    Brush* glow = GlowBrush();
    if (glow != nullptr)
        RenderBrushInRect(context, glow, ScreenLayoutArea(style->glowOverlayLayout, Area(), LayoutScale()));
}

// With a glow callback set, IsGlowing never looks at the flag, so a manual change would have no
// effect; it is reported and dropped.
void ScreenButton::SetGlowing(bool flag)
{
    if (glowCallback != nullptr)
    {
        REPORT_ERROR("Attempted to manually change shouldGlow for %s, when it has a glowCallback set", Name());
        return;
    }
    glowing = flag;
}

bool ScreenButton::IsGlowing() const
{
    return glowCallback != nullptr ? glowCallback->Answer(*this) : glowing;
}

Brush* ScreenButton::GlowBrush()
{
    ButtonStyleDef* style = ButtonStyle();
    if (style == nullptr)
        return nullptr;
    const bool glows = IsGlowing();
    // The program clock, so that every glowing button is on the same frame.
    return glows ? style->glowOverlay.GetFrameBrush(RealTime::GetSeconds()) : nullptr;
}

Brush* ScreenButton::UnderlayBrush()
{
    ButtonStyleDef* style = ButtonStyle();
    if (style == nullptr)
        return nullptr;
    return IsActive() ? style->underlayWhenActive.GetBrush() : style->underlay.GetBrush();
}

// The callback's answer is final: a null from it does not fall back to the definition's icon.
Brush* ScreenButton::IconBrush()
{
    return iconCallback != nullptr ? iconCallback->AnswerBrush(*this) : buttonDef.icon.GetBrush();
}

void ScreenButton::GetText(char* buffer, int32_t capacity) const
{
    ScreenTextCallback::Fill(textCallback, *this, buttonDef.text, buffer, capacity);
}

// Picks the style's colour by state, with disabled ahead of active, and opaque white when there is
// no style.
Color ScreenButton::TextColor() const
{
    const ButtonStyleDef* style = ButtonStyle();
    if (style == nullptr)
        return Color(1.0f, 1.0f, 1.0f, 1.0f);
    const bool enabled = IsEnabled();
    Color color = style->textColor;
    if (enabled && IsActive())
        color = style->textColorWhenActive;
    if (!enabled)
        color = style->textColorWhenDisabled;
    // Fades the caption with the window: a style alpha of 0.5 at a window alpha of 0.5 gives 0.25.
    color.a *= Alpha();
    return color;
}

// Chooses in the same order as TextColor, so caption and shadow always come from the same state.
Color ScreenButton::DropShadowColor() const
{
    const ButtonStyleDef* style = ButtonStyle();
    if (style == nullptr)
        return Color(1.0f, 1.0f, 1.0f, 1.0f);
    const bool enabled = IsEnabled();
    if (!enabled)
        return style->dropShadowColorWhenDisabled;
    return IsActive() ? style->dropShadowColorWhenActive : style->dropShadowColor;
}

// Sets only where and in what form the card appears; its contents come from the definition's
// simpleCardDef. The flag is what makes FillGameInfoCard use it.
void ScreenButton::SetSimpleCard(GameInfoCardAnchorType anchorType, GameInfoCardTitleType titleType, int32_t inputId)
{
    buttonDef.hasSimpleCardDef = true;
    simpleCardAnchorType = anchorType;
    simpleCardTitleType = titleType;
    simpleCardInputId = inputId;
}

// An info card callback takes over completely, even when a simple card was set. With neither, the
// card is left untouched.
void ScreenButton::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    if (infoCardCallback != nullptr)
    {
        infoCardCallback->FillGameInfoCard(*this, card, cursor);
        return;
    }
    if (!buttonDef.hasSimpleCardDef)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(simpleCardAnchorType, Area());
    GameInfoCardRenderer::RenderSimpleCard(buttonDef.simpleCardDef, {renderer, simpleCardTitleType, simpleCardInputId});
}
