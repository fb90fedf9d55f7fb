// The look of a styled text entry: underlay and overlay, a plain font, the selection's colours, the
// text's margins and colours, and the caret's blink, width and two colours.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontId.h"
#include "Core/Window/WindowMargins.h"

#include <cstdint>

class TextEntryStyleDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
        io.Field("overlay", overlay);
        io.Field("font", font);
        io.Color("selectionAreaFillColor", selectionAreaFillColor);
        io.Color("selectionAreaBorderColor", selectionAreaBorderColor);
        io.Field("textMargins", textMargins);
        io.Color("textColorWhenNotSelected", textColorWhenNotSelected);
        io.Color("textColorWhenSelected", textColorWhenSelected);
        io.Color("hintTextColorWhenNotFocused", hintTextColorWhenNotFocused);
        io.Color("hintTextColorWhenFocused", hintTextColorWhenFocused);
        io.Color("textColorWhenDisabled", textColorWhenDisabled);
        io.Float("caretBlinkTime", caretBlinkTime);
        io.Int("caretWidth", caretWidth);
        io.Color("caretColorA", caretColorA);
        io.Color("caretColorB", caretColorB);
    }

    BrushId underlay;
    BrushId overlay;
    FontId font;
    Color selectionAreaFillColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color selectionAreaBorderColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    WindowMargins textMargins;
    Color textColorWhenNotSelected = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color textColorWhenSelected = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color hintTextColorWhenNotFocused = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color hintTextColorWhenFocused = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color textColorWhenDisabled = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // A caret that blinks twice a second and is one pixel wide, for an entry whose style is missing.
    float caretBlinkTime = 0.5f;
    int32_t caretWidth = 1;
    Color caretColorA = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color caretColorB = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
