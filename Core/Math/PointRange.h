// A rectangle of grid cells: the first cell and the number of cells along each
// axis. Detection, fog and other grid areas are rasterised over these. The
// size is never empty (width > 0 and height > 0); the last cell is
// anchor + size - 1.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class PointRange : public Archivable, public Checksummable
{
public:
    // The single cell (0, 0).
    PointRange() = default;
    // Asserts a size that is not empty.
    PointRange(const Point& anchor, const Size& size);
    PointRange(const PointRange& rhs) = default;
    PointRange& operator=(const PointRange& rhs) = default;
    ~PointRange() = default;

    // The square of cells within radius cells of centre; asserts radius >= 0.
    static PointRange FromCentreAndRadius(const Point& centre, int32_t radius);
    // The cells from minCorner to maxCorner, both included.
    static PointRange FromCorners(const Point& maxCorner, const Point& minCorner);

    // Archive form: Point "anchor", Size "size".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of the anchor (two units) plus that of the size (two units); overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    // The last cell, anchor + size - 1.
    Point Max() const;
    bool Contains(const Point& p) const;
    // True when all four corner cells lie in other.
    bool LiesWithin(const PointRange& other) const;
    // Cuts each axis of this range to the part it shares with other; an axis
    // without overlap keeps its extent, as the range can never be empty. True
    // when both axes overlap, so the range is the common area; false otherwise,
    // and callers must not take it for the common area then.
    bool Intersect(const PointRange& other);

    Point anchor;
    Size size = Size(1, 1);

private:
    void AssertSize() const;

    template <typename Io>
    void Visit(Io& io);
};
