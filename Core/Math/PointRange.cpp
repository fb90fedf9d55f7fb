/*
 * Builds, compares, cuts, archives and checksums rectangles of grid cells. The stored form is a
 * first cell and a count, so a last cell is worked out as start + length - 1, and a count from two
 * corners needs the 1 added back. The constructor, Max and Intersect assert a size above zero,
 * while the public fields can be set without that check.
 */
#include "Core/Math/PointRange.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// One axis of Intersect: the overlap of [start, start + length) with
// [otherStart, otherStart + otherLength), or false when they share no cell.
bool IntersectAxis(int32_t& start, int32_t& length, int32_t otherStart, int32_t otherLength)
{
    int32_t newStart = start;
    int32_t newLength = length;
    const int32_t last = start + length - 1;
    const int32_t otherLast = otherStart + otherLength - 1;
    if (last > otherLast)
        newLength -= last - otherLast;
    if (otherStart > newStart)
    {
        newLength -= otherStart - newStart;
        newStart = otherStart;
    }
    // Cells 2 to 6 cut by 4 to 13 lose two at the front and leave 4 to 6. Ranges that share no
    // cell bring the length to 0 or below, and start and length are written only after this test,
    // so they stay as they were.
    if (newLength < 1)
        return false;
    start = newStart;
    length = newLength;
    return true;
}
}

PointRange::PointRange(const Point& anchor_, const Size& size_)
    : anchor(anchor_)
    , size(size_)
{
    AssertSize();
}

PointRange PointRange::FromCentreAndRadius(const Point& centre, int32_t radius)
{
    ASSERT_AS(radius >= 0, "_radius >= 0");
    PointRange range;
    range.anchor = Point(centre.x - radius, centre.y - radius);
    // Radius 2 about x = 10 gives anchor 8 and 5 cells, 8 to 12.
    range.size = Size(2 * radius + 1, 2 * radius + 1);
    return range;
}

PointRange PointRange::FromCorners(const Point& maxCorner, const Point& minCorner)
{
    // The larger corner comes first; corners passed the other way round give a size below 1, which
    // the constructor asserts.
    return PointRange(minCorner, Size(maxCorner.x - minCorner.x + 1, maxCorner.y - minCorner.y + 1));
}

DEFINE_READ_WRITE_THROUGH_VISIT(PointRange)

template <typename Io>
void PointRange::Visit(Io& io)
{
    io.Point("anchor", anchor);
    io.Size("size", size);
}

void PointRange::GetChecksum(int32_t& checksum) const
{
    const int32_t anchorValues[2] = {anchor.x, anchor.y};
    const int32_t sizeValues[2] = {size.width, size.height};
    checksum = static_cast<int32_t>(ComputeFletcher32(anchorValues, 2) + ComputeFletcher32(sizeValues, 2));
}

Point PointRange::Max() const
{
    AssertSize();
    return Point(anchor.x + size.width - 1, anchor.y + size.height - 1);
}

bool PointRange::Contains(const Point& p) const
{
    return anchor.x <= p.x && p.x < anchor.x + size.width && anchor.y <= p.y && p.y < anchor.y + size.height;
}

bool PointRange::LiesWithin(const PointRange& other) const
{
    const Point last = Max();
    return other.Contains(anchor) && other.Contains(Point(last.x, anchor.y)) &&
           other.Contains(Point(anchor.x, last.y)) && other.Contains(last);
}

bool PointRange::Intersect(const PointRange& other)
{
    // Each axis is cut on its own; an axis without overlap keeps its extent, so
    // the range never becomes empty.
    const bool overlapsX = IntersectAxis(anchor.x, size.width, other.anchor.x, other.size.width);
    // This runs even when the x axes are apart, so a false result can leave one axis cut and the
    // other whole.
    const bool overlapsY = IntersectAxis(anchor.y, size.height, other.anchor.y, other.size.height);
    AssertSize();
    return overlapsX && overlapsY;
}

void PointRange::AssertSize() const
{
    ASSERT(size.width > 0);
    ASSERT(size.height > 0);
}
