#include "Game/Window/Screen/ScreenTextEntry.h"

#include "Core/Render/ColorId.h"
#include "Core/Render/Font/Font.h"
#include "Core/Window/TextEntryAppearance.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Screen/TextEntryStyleDef.h"

namespace
{
Color AtEntryAlpha(Color color, float alpha)
{
    color.a *= alpha;
    return color;
}
} // namespace

ScreenTextEntry::ScreenTextEntry(const char* name_)
    : ScreenComponent(name_, def)
{
}

ScreenTextEntry::~ScreenTextEntry() = default;

TextEntryStyleDef* ScreenTextEntry::EntryStyle() const
{
    ScreenStyle* style = const_cast<ScreenTextEntry*>(this)->Style();
    return style != nullptr ? style->TextEntry() : nullptr;
}

Rect ScreenTextEntry::GetTextArea() const
{
    const TextEntryStyleDef* style = EntryStyle();
    if (style == nullptr)
        return Area();
    return style->textMargins.ShrinkRect(Area(), LayoutScale());
}

float ScreenTextEntry::MeasureText(const char16_t* text, int32_t count) const
{
    TextEntryStyleDef* style = EntryStyle();
    const Font* font = style != nullptr ? style->font.GetFont() : nullptr;
    return font != nullptr ? font->MeasureWideTextWidth(text, count, TextScale()) : 0.0f;
}

float ScreenTextEntry::GetKerning(char16_t previous, char16_t next) const
{
    TextEntryStyleDef* style = EntryStyle();
    const Font* font = style != nullptr ? style->font.GetFont() : nullptr;
    return font != nullptr ? static_cast<float>(font->GetKerning(previous, next, TextScale())) : 0.0f;
}

float ScreenTextEntry::CaretBlinkPeriod() const
{
    const TextEntryStyleDef* style = EntryStyle();
    return style != nullptr ? style->caretBlinkTime : TextEntryStyleDef().caretBlinkTime;
}

int32_t ScreenTextEntry::CaretWidth() const
{
    const TextEntryStyleDef* style = EntryStyle();
    return style != nullptr ? style->caretWidth : TextEntryStyleDef().caretWidth;
}

void ScreenTextEntry::OnFocusGained()
{
    ScreenComponent::OnFocusGained();
    SetSelection(0, TextLength());
}

void ScreenTextEntry::OnRender(const WindowRenderContext& context)
{
    ScreenComponent::OnRender(context);
    TextEntryStyleDef* style = EntryStyle();
    if (style == nullptr)
        return;
    const float alpha = Alpha();
    TextEntryAppearance appearance;
    if (IsEnabled())
    {
        appearance.textColor = AtEntryAlpha(style->textColorWhenNotSelected, alpha);
        appearance.selectedTextColor = AtEntryAlpha(style->textColorWhenSelected, alpha);
        appearance.hintColor = AtEntryAlpha(style->hintTextColorWhenNotFocused, alpha);
        appearance.focusedHintColor = AtEntryAlpha(style->hintTextColorWhenFocused, alpha);
    }
    else
    {
        const Color disabled = AtEntryAlpha(style->textColorWhenDisabled, alpha);
        appearance.textColor = appearance.selectedTextColor = disabled;
        appearance.hintColor = appearance.focusedHintColor = disabled;
    }
    appearance.selectionFillColor = AtEntryAlpha(style->selectionAreaFillColor, alpha);
    appearance.selectionBorderColor = AtEntryAlpha(style->selectionAreaBorderColor, alpha);
    appearance.caretColorA = AtEntryAlpha(style->caretColorA, alpha);
    appearance.caretColorB = AtEntryAlpha(style->caretColorB, alpha);
    appearance.underlay = style->underlay.GetBrush();
    appearance.overlay = style->overlay.GetBrush();
    appearance.font = style->font.GetFont();
    appearance.textScale = TextScale();
    appearance.caretWidth = style->caretWidth;
    appearance.hintText = def.hintText.GetText();
    Render(context, appearance);
    RenderDebugOutline(context, GetTextArea(), Color::FromColorId(ColorId::Red));
}
