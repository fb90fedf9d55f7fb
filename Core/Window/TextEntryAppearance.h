// How a text entry is drawn, handed to TextEntry::Render by the window that styles it: the two
// brushes, the font and its scale, the colours of the text, the selection, the hint and the caret,
// the caret's width and the hint shown while the entry is empty.
#pragma once

#include "Core/Render/Color.h"

#include <cstdint>

class Brush;
class Font;

struct TextEntryAppearance
{
    // Not owned; null draws nothing.
    Brush* underlay = nullptr;
    Brush* overlay = nullptr;
    Font* font = nullptr;
    float textScale = 1.0f;
    Color textColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color selectedTextColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color hintColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color focusedHintColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color selectionFillColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color selectionBorderColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color caretColorA = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color caretColorB = Color(1.0f, 1.0f, 1.0f, 1.0f);
    int32_t caretWidth = 1;
    // UTF-8; null or empty for none.
    const char* hintText = nullptr;
};
