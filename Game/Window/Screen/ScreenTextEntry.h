// The styled text entry: the core entry's text area, measuring, kerning and blink answered from
// its TextEntry style, its text drawn in the style's colours (all of them the disabled colour
// while disabled, each at the window's alpha) with a hint from the definition while it is empty.
// Gaining the focus selects the whole text with the caret at its end.
#pragma once

#include "Core/Window/TextEntry.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenTextEntryDef.h"

#include <cstdint>

class TextEntryStyleDef;

class ScreenTextEntry : public ScreenComponent<TextEntry>
{
public:
    explicit ScreenTextEntry(const char* name);
    ~ScreenTextEntry() override;

    void OnRender(const WindowRenderContext& context) override;
    void OnFocusGained() override;
    // The area inside the style's "textMargins" at the layout scale, never turned inside out.
    Rect GetTextArea() const override;
    // In the style's font at the text scale; 0 without a font.
    float MeasureText(const char16_t* text, int32_t count) const override;
    float GetKerning(char16_t previous, char16_t next) const override;
    float CaretBlinkPeriod() const override;

    int32_t CaretWidth() const;

    ScreenTextEntryDef& GetDef() { return def; }

private:
    // Null without a style.
    TextEntryStyleDef* EntryStyle() const;

    ScreenTextEntryDef def;
};
