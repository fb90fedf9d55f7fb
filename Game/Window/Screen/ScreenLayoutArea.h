// A style's layout of a part (an icon, a caption, a glow) inside a widget's area at its layout
// scale. Styles leave out the parts a widget of theirs does not draw; such a part takes the whole
// area, where its empty brush or text draws nothing.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Window/WindowLayout.h"

inline Rect ScreenLayoutArea(const WindowLayout& layout, const Rect& area, float scale)
{
    return layout.isValid ? layout.CalculateArea(area, scale) : area;
}
