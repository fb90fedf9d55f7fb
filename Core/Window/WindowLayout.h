// Where a window sits in its parent: the anchored sides, the margins to them and its size, in
// unscaled pixels. The record as window definitions archive it; a read marks it valid.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Window/WindowAnchors.h"
#include "Core/Window/WindowMargins.h"

class WindowLayout : public Archivable
{
public:
    // "anchors", "margins", "size".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The window's rectangle in the parent's at the layout scale: margins and size scaled and
    // truncated toward zero, then placed by the anchored sides. A layout not read yet is reported
    // and placed all the same; sides outside the sixteen are reported and give the empty rectangle.
    Rect CalculateArea(const Rect& parentArea, float scale) const;
    // The same with the horizontal values (left and right margins, width) scaled by one factor and
    // the vertical ones by the other.
    Rect CalculateAreaScaled(const Rect& parentArea, float horizontalScale, float verticalScale) const;
    // A corner-anchored layout placed with that corner at the point (an empty parent there).
    Rect CalculateAreaAtPoint(const Point& point, float scale) const;
    // The unscaled left margin when left is anchored plus the right margin when right is.
    int32_t HorizontalMarginSum() const;

    bool operator==(const WindowLayout& other) const
    {
        return isValid == other.isValid && anchors == other.anchors && margins == other.margins && size == other.size;
    }

    // False until read from data or filled by code.
    bool isValid = false;
    WindowAnchors anchors;
    WindowMargins margins;
    // Width and height.
    Point size;

private:
    template <typename Io>
    void Visit(Io& io);
};
