/*
 * Turns the definition's layout units into rectangles and looks up each action's caption and icon.
 * MenuArea works in the parent's pixels, while ButtonArea converts the menu's pixel width back to
 * units and answers relative to the menu. Both use the same margins and button height, so the
 * stacked buttons fill the height computed for them.
 */
#include "Game/Window/FrontEnd/FloatingMenuDef.h"

#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>

namespace
{
// A scale that is not above zero (or not a number) lays out unscaled rather than dividing by it.
float UsableScale(float scale)
{
    // A NaN fails the comparison too and becomes 1.
    return scale > 0.0f ? scale : 1.0f;
}

int32_t ScaledUnits(int64_t units, float scale)
{
    const double pixels = static_cast<double>(units) * static_cast<double>(UsableScale(scale));
    // The cast drops the fraction: 33 units at 1.25 are 41.25, giving 41 pixels. Negative sizes
    // become 0.
    return static_cast<int32_t>(std::clamp(pixels, 0.0, 1.0e9));
}

// Far beyond any screen, yet with room to add one such value to another in 32 bits.
int64_t ClampedMenuPixel(int64_t value)
{
    // Two such values add up to at most 2000000000, below the 32-bit maximum of 2147483647.
    constexpr int64_t kLimit = 1000000000;
    return std::clamp<int64_t>(value, -kLimit, kLimit);
}
} // namespace

Rect FloatingMenuDef::MenuArea(const Point& cursor, int32_t actionCount, float scale, const Rect& parentArea) const
{
    // In 64 bits and clamped: the definition's numbers come from a file and may be anything.
    const int64_t heightUnits = static_cast<int64_t>(std::max(actionCount, 0)) * buttonHeight + buttonEdgeMargins.top +
                                buttonEdgeMargins.bottom;
    const int64_t height = ScaledUnits(heightUnits, scale);
    const int64_t width = ScaledUnits(menuWidth, scale);
    int64_t left = static_cast<int64_t>(cursor.x) + cursorOffset.x;
    int64_t top = static_cast<int64_t>(cursor.y) + cursorOffset.y;
    // With cursor y 1000, offset 10, height 200 and parent bottom 1080, 1010 + 200 passes the
    // edge, so top becomes 1000 - 10 - 200 = 790. The parent's top is not checked.
    if (top + height > parentArea.bottom)
        top = static_cast<int64_t>(cursor.y) - cursorOffset.y - height;
    if (left + width > parentArea.right)
        left = parentArea.right - width;
    // Clamped before the size is added, so the right and bottom edges start from the corner
    // actually returned.
    left = ClampedMenuPixel(left);
    top = ClampedMenuPixel(top);
    return Rect(static_cast<int32_t>(left), static_cast<int32_t>(top),
                static_cast<int32_t>(ClampedMenuPixel(left + width)),
                static_cast<int32_t>(ClampedMenuPixel(top + height)));
}

Rect FloatingMenuDef::ButtonArea(int32_t index, int32_t menuPixelWidth, float scale) const
{
    // Rounding recovers the units that the pixel cast shortened: 41 pixels at 1.25 are 32.8,
    // giving 33 again.
    const int64_t menuUnits =
        std::llround(static_cast<double>(menuPixelWidth) / static_cast<double>(UsableScale(scale)));
    const int64_t width = std::max<int64_t>(menuUnits - buttonEdgeMargins.left - buttonEdgeMargins.right, 0);
    const int64_t left = ClampedMenuPixel(buttonEdgeMargins.left);
    const int64_t top =
        ClampedMenuPixel(static_cast<int64_t>(buttonEdgeMargins.top) + static_cast<int64_t>(index) * buttonHeight);
    return Rect(static_cast<int32_t>(left), static_cast<int32_t>(top),
                static_cast<int32_t>(ClampedMenuPixel(left + width)),
                static_cast<int32_t>(ClampedMenuPixel(top + buttonHeight)));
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
