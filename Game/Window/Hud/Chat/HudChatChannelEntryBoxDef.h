// The look of a chat channel's entry box ("entryBoxDef" of the channel window's definition): its
// underlay, font and text margins, the caret's blink, width and colours, and the colours of the
// selection and of the text.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowMargins.h"

#include <cstdint>

class HudChatChannelEntryBoxDef : public Archivable
{
public:
    // Seconds and pixels that a definition may give.
    static constexpr float kMaxBlinkTime = 60.0f;
    static constexpr int32_t kMaxCaretWidth = 64;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("underlay", underlay);
        io.Object("font", font);
        io.Field("textMargins", textMargins);
        io.Float("caretBlinkTime", caretBlinkTime, 0.0f, kMaxBlinkTime);
        io.Int("caretWidth", caretWidth, 0, kMaxCaretWidth);
        io.Color("caretColorA", caretColorA);
        io.Color("caretColorB", caretColorB);
        io.Color("selectionAreaFillColor", selectionAreaFillColor);
        io.Color("selectionAreaBorderColor", selectionAreaBorderColor);
        io.Color("textColorWhenNotSelected", textColorWhenNotSelected);
        io.Color("textColorWhenSelected", textColorWhenSelected);
    }

    BrushId underlay;
    FontRef font;
    WindowMargins textMargins;
    float caretBlinkTime = 0.5f;
    int32_t caretWidth = 1;
    Color caretColorA = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color caretColorB = Color(1.0f, 1.0f, 1.0f, 0.0f);
    Color selectionAreaFillColor = Color(1.0f, 1.0f, 1.0f, 0.25f);
    Color selectionAreaBorderColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    Color textColorWhenNotSelected = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color textColorWhenSelected = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
