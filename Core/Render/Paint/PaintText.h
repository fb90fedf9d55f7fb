// A queued text: the layout rectangle, the font, scale, style and effects. The text's buffer is
// kept by its pool slot from frame to frame and grows only for a longer text.
#pragma once

#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/PaintTextParams.h"

#include <string>

class Font;

struct PaintText
{
    FontRect rect;
    std::string text;
    // Not owned; a text without a font draws nothing.
    Font* font = nullptr;
    float scale = 1.0f;
    FontStyle style;
    PaintTextParams params;
};
