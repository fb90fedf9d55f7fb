/*
 * Draws one text in the window's area, asking GetText and TextColor for it at each render. Both
 * are virtual, so a derived label can change the words or the colour and leave the drawing as it
 * is. The callbacks are borrowed pointers and must outlive their use here.
 */
#include "Game/Window/Screen/ScreenLabel.h"

#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Screen/LabelStyleDef.h"
#include "Game/Window/Screen/ScreenColorCallback.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

ScreenLabel::ScreenLabel(const char* name_)
    : ScreenComponent(name_, def)
{
}

ScreenLabel::~ScreenLabel() = default;

bool ScreenLabel::IgnoresMouse(const Point&) const
{
    // The info card is the one thing the label needs the cursor for.
    return infoCardCallback == nullptr;
}

void ScreenLabel::SetTextCallback(const ScreenTextCallback* callback)
{
    textCallback = callback;
    // The definition tests this flag when it reads or writes its keys, so it must change together
    // with the pointer.
    def.hasTextCallback = callback != nullptr;
}

void ScreenLabel::GetText(char* buffer, int32_t capacity) const
{
    ScreenTextCallback::Fill(textCallback, *this, def.text, buffer, capacity);
}

Color ScreenLabel::TextColor() const
{
    // Opaque white is what the callback starts from, and what remains when there is neither a
    // callback nor a style.
    Color color(1.0f, 1.0f, 1.0f, 1.0f);
    if (textColorCallback != nullptr)
        textColorCallback->FillColor(*this, color);
    else if (const LabelStyleDef* style = def.style.Label(); style != nullptr)
        color = IsEnabled() ? style->font.fontStyle.textDefaultColor : style->textColorWhenDisabled;
    // Applies to a callback's colour too: alpha 0.8 in a window at 0.5 is drawn at 0.4.
    color.a *= Alpha();
    return color;
}

void ScreenLabel::OnRender(const WindowRenderContext& context)
{
    LabelStyleDef* style = def.style.Label();
    // Without a style there is no font, so nothing is drawn, even with a text callback.
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    char text[kTextCapacity];
    GetText(text, kTextCapacity);
    const Rect& area = Area();
    const FontRect rect(static_cast<float>(area.left), static_cast<float>(area.top), static_cast<float>(area.right),
                        static_cast<float>(area.bottom));
    PaintTextParams effects(TextColor());
    context.painter->PaintTextWithEffects(effects, style->font.fontId.GetFont(), text, TextScale(), rect,
                                          style->font.fontStyle);
}

void ScreenLabel::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    if (infoCardCallback != nullptr)
        infoCardCallback->FillGameInfoCard(*this, card, cursor);
}
