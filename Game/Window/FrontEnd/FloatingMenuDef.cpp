#include "Game/Window/FrontEnd/FloatingMenuDef.h"

#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>

namespace
{
// A scale that is not above zero (or not a number) lays out unscaled rather than dividing by it.
float UsableScale(float scale)
{
    return scale > 0.0f ? scale : 1.0f;
}

int32_t ScaledUnits(int64_t units, float scale)
{
    const double pixels = static_cast<double>(units) * static_cast<double>(UsableScale(scale));
    return static_cast<int32_t>(std::clamp(pixels, 0.0, 1.0e9));
}
} // namespace

Rect FloatingMenuDef::MenuArea(const Point& cursor, int32_t actionCount, float scale, const Rect& parentArea) const
{
    const int64_t heightUnits = static_cast<int64_t>(std::max(actionCount, 0)) * buttonHeight + buttonEdgeMargins.top +
                                buttonEdgeMargins.bottom;
    const int32_t height = ScaledUnits(heightUnits, scale);
    const int32_t width = ScaledUnits(menuWidth, scale);
    int32_t left = cursor.x + cursorOffset.x;
    int32_t top = cursor.y + cursorOffset.y;
    if (top + height > parentArea.bottom)
        top = cursor.y - cursorOffset.y - height;
    if (left + width > parentArea.right)
        left -= left + width - parentArea.right;
    return Rect(left, top, left + width, top + height);
}

Rect FloatingMenuDef::ButtonArea(int32_t index, int32_t menuPixelWidth, float scale) const
{
    const int32_t menuUnits = static_cast<int32_t>(
        std::lround(static_cast<double>(menuPixelWidth) / static_cast<double>(UsableScale(scale))));
    const int32_t width = std::max(menuUnits - buttonEdgeMargins.left - buttonEdgeMargins.right, 0);
    const int32_t top = buttonEdgeMargins.top + index * buttonHeight;
    return Rect(buttonEdgeMargins.left, top, buttonEdgeMargins.left + width, top + buttonHeight);
}

const char* FloatingMenuDef::ButtonText(FloatingMenuAction action) const
{
    const int32_t index = static_cast<int32_t>(action);
    if (!ASSERT_AS(buttonDefs.IsIndexValid(index), "_buttonDefs.IsIndexValid(action)"))
        return "";
    const char* text = buttonDefs[index].text.GetText();
    return text != nullptr ? text : "";
}

Brush* FloatingMenuDef::ButtonIcon(FloatingMenuAction action) const
{
    const int32_t index = static_cast<int32_t>(action);
    if (!ASSERT_AS(buttonDefs.IsIndexValid(index), "_buttonDefs.IsIndexValid(action)"))
        return nullptr;
    return buttonDefs[index].icon.GetBrush();
}
