// One character of a bitmap font: where its image lies on its page, where it is placed against the
// pen and how far it moves the pen, and the kerning that follows it.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

struct GlyphKerningPair
{
    // The character that follows.
    uint32_t second = 0;
    // Pixels of the font file's size added to the advance before it.
    int16_t amount = 0;
};

struct Glyph
{
    // True for every glyph read from a file.
    bool isValid = false;
    // The pixel rectangle on the page.
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    // Placement of the rectangle against the pen and the line's top.
    int16_t xoffset = 0;
    int16_t yoffset = 0;
    int16_t xadvance = 0;
    uint8_t page = 0;
    uint8_t channel = 0;
    DynamicVector<GlyphKerningPair> kerning;
};
