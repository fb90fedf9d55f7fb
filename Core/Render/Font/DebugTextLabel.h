// A line of developer text on the screen, over a black backing the size of the text, each drawn
// and flushed at once by the 2D quad batch (outside the painter's queue, for debug overlays).
#pragma once

#include <cstdint>

class Font;
struct Color;
struct Point;

// text's top-left corner at at; rowHeight is the backing's height; backingOpacity its alpha.
void RenderDebugTextLabel(Font& font, const Point& at, int32_t rowHeight, const char* text, const Color& color,
                          float backingOpacity);
