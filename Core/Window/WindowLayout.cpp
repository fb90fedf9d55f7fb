/*
 * Computes a window's rectangle from its parent's, using anchors, margins and size. The public
 * methods narrow down to CalculateAreaScaled, which scales the margins and size per axis and lets
 * Place choose the formula for the anchored sides. Anchoring one side of an axis places the window
 * by its size, anchoring both generally stretches it between the margins, and anchoring neither
 * centres it. Values stay in 64 bits until the final clamp, so extreme data cannot overflow on the
 * way.
 */
#include "Core/Window/WindowLayout.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

#include <cstdint>

DEFINE_READ_WRITE_THROUGH_VISIT(WindowLayout)

template <typename Io>
void WindowLayout::Visit(Io& io)
{
    io.Field("anchors", anchors);
    io.Field("margins", margins);
    io.Point("size", size);
    // Only reading marks the layout valid; writing leaves the mark as it was.
    if (io.IsReading())
        isValid = true;
}

namespace
{
// value x scale truncated toward zero, held inside the 32-bit range (data may hold any value).
int64_t ScaleTruncated(int32_t value, float scale)
{
    // A double holds every 32-bit integer exactly. 15 x 1.5 is 22.5 and gives 22; -15 gives -22.
    const double scaled = static_cast<double>(value) * static_cast<double>(scale);
    // Only NaN differs from itself. It has to be caught here, as it would pass both range checks
    // and its conversion to an integer is undefined.
    if (!(scaled == scaled))
        return 0;
    if (scaled >= 2147483647.0)
        return 2147483647;
    if (scaled <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int64_t>(scaled);
}

int32_t ClampToInt32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int64_t MaxOf(int64_t a, int64_t b)
{
    return a > b ? a : b;
}

// The arithmetic is done in 64 bits so that no margin read from data overflows it.
Rect Place(WindowAnchors::Sides sides, const Rect& parent, int64_t ml, int64_t mt, int64_t mr, int64_t mb, int64_t w,
           int64_t h)
{
    using Sides = WindowAnchors::Sides;
    // Widened before any subtraction, since the distance between two 32-bit edges may itself not
    // fit in 32 bits.
    const int64_t pl = parent.left;
    const int64_t pt = parent.top;
    const int64_t pr = parent.right;
    const int64_t pb = parent.bottom;
    // Both halves truncate toward zero, as C++ integer division does.
    const int64_t centreX = pl + (pr - pl) / 2 - w / 2;
    // For a parent from 0 to 101 and a height of 50 this is 0 + 50 - 25 = 25, so the window spans
    // 25 to 75.
    const int64_t centreY = pt + (pb - pt) / 2 - h / 2;
    int64_t x0 = 0;
    int64_t y0 = 0;
    int64_t x1 = 0;
    int64_t y1 = 0;
    switch (sides)
    {
    case Sides::None:
        x0 = centreX, y0 = centreY, x1 = x0 + w, y1 = y0 + h;
        break;
    case Sides::Left:
        x0 = pl + ml, y0 = centreY, x1 = x0 + w, y1 = y0 + h;
        break;
    case Sides::Right:
        x0 = pr - mr - w, y0 = centreY, x1 = pr - mr, y1 = y0 + h;
        break;
    case Sides::Top:
        x0 = centreX, y0 = pt + mt, x1 = x0 + w, y1 = y0 + h;
        break;
    case Sides::Bottom:
        x0 = centreX, y0 = pb - mb - h, x1 = x0 + w, y1 = pb - mb;
        break;
    // For a parent from 0 to 200 with both margins 10, x runs from -10 to 190; LeftTopRight would
    // start at 10.
    case Sides::LeftRight:
        // The left margin moves the edge outward here; the shipped window files are laid out so.
        x0 = pl - ml, y0 = centreY, x1 = MaxOf(pr - mr, x0), y1 = MaxOf(y0 + h, y0);
        break;
    case Sides::TopBottom:
        x0 = centreX, y0 = pt + mt, x1 = MaxOf(x0 + w, x0), y1 = MaxOf(pb - mb, y0);
        break;
    case Sides::TopLeft:
        x0 = pl + ml, y0 = pt + mt, x1 = x0 + w, y1 = y0 + h;
        break;
    case Sides::TopRight:
        x0 = pr - mr - w, y0 = pt + mt, x1 = x0 + w, y1 = y0 + h;
        break;
    // MaxOf keeps the rectangle from turning inside out: in a parent 100 wide with both margins
    // 60, the right edge would be 40, left of x0 at 60, so it becomes 60 and the width zero.
    case Sides::LeftTopRight:
        x0 = pl + ml, y0 = pt + mt, x1 = MaxOf(pr - mr, x0), y1 = MaxOf(y0 + h, y0);
        break;
    case Sides::BottomLeft:
        x0 = pl + ml, y0 = pb - mb - h, x1 = x0 + w, y1 = pb - mb;
        break;
    case Sides::BottomRight:
        x0 = pr - mr - w, y0 = pb - mb - h, x1 = x0 + w, y1 = y0 + h;
        break;
    case Sides::LeftRightBottom:
        x0 = pl + ml, y0 = pb - mb - h, x1 = MaxOf(pr - mr, x0), y1 = MaxOf(pb - mb, y0);
        break;
    case Sides::LeftTopBottom:
        x0 = pl + ml, y0 = pt + mt, x1 = MaxOf(x0 + w, x0), y1 = MaxOf(pb - mb, y0);
        break;
    case Sides::TopRightBottom:
        x0 = pr - mr - w, y0 = pt + mt, x1 = MaxOf(pr - mr, x0), y1 = MaxOf(pb - mb, y0);
        break;
    // Both axes are stretched, so the size plays no part.
    case Sides::All:
        x0 = pl + ml, y0 = pt + mt, x1 = MaxOf(pr - mr, x0), y1 = MaxOf(pb - mb, y0);
        break;
    // A number outside the enum yields a default Rect here, although the flag queries treat it as
    // None.
    default:
        ASSERT(false);
        return Rect();
    }
    return Rect(ClampToInt32(x0), ClampToInt32(y0), ClampToInt32(x1), ClampToInt32(y1));
}
} // namespace

Rect WindowLayout::CalculateArea(const Rect& parentArea, float scale) const
{
    return CalculateAreaScaled(parentArea, scale, scale);
}

Rect WindowLayout::CalculateAreaScaled(const Rect& parentArea, float horizontalScale, float verticalScale) const
{
    ASSERT(isValid);
    // Only margins and size are scaled; the parent area is taken as already in final units. At
    // scale 2 a left margin of 10 moves the edge by 20.
    return Place(anchors.sides, parentArea, ScaleTruncated(margins.left, horizontalScale),
                 ScaleTruncated(margins.top, verticalScale), ScaleTruncated(margins.right, horizontalScale),
                 ScaleTruncated(margins.bottom, verticalScale), ScaleTruncated(size.x, horizontalScale),
                 ScaleTruncated(size.y, verticalScale));
}

Rect WindowLayout::CalculateAreaAtPoint(const Point& point, float scale) const
{
    // The point acts as a parent of zero size, which suits only corner anchors: stretching would
    // have no room. At (100, 50), with margins of 5 and a size of 20 x 10, TopLeft gives 105, 55
    // to 125, 65 and BottomRight gives 75, 35 to 95, 45.
    ASSERT(anchors.sides == WindowAnchors::Sides::TopLeft || anchors.sides == WindowAnchors::Sides::TopRight ||
           anchors.sides == WindowAnchors::Sides::BottomRight || anchors.sides == WindowAnchors::Sides::BottomLeft);
    return CalculateArea(Rect(point.x, point.y, point.x, point.y), scale);
}

int32_t WindowLayout::HorizontalMarginSum() const
{
    // Counts the unscaled margins of anchored sides only: Left with margins 10 and 20 gives 10.
    // Two margins of 2000000000 exceed 32 bits, hence the wide sum and the clamp.
    const int64_t sum = (anchors.HasLeft() ? static_cast<int64_t>(margins.left) : 0) +
                        (anchors.HasRight() ? static_cast<int64_t>(margins.right) : 0);
    return ClampToInt32(sum);
}
