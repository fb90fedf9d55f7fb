// The tile offsets within a radius of a centre tile, kept as horizontal rows so that an area is
// walked without a distance test. Rows run from y = -radius to +radius, so the middle row (index
// radius) is y = 0.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Detect/DetectRangeRow.h"

#include <cstdint>

// The largest radius of any vision or detection area; a 32 x 32 vision bitmap holds it about its
// centre cell (15, 15).
constexpr int32_t kMaxDetectVisionRadius = 15;

class DetectRange : public Checksummable
{
public:
    DetectRange() = default;
    // As SetRadius.
    explicit DetectRange(int32_t radius);

    // The owner gives the label: the radius as an int, then the rows are rebuilt. A radius outside 0
    // to kMaxDetectVisionRadius is reported and the range stays as it was.
    void Read(Archive& archive, const char* label);
    void Write(Archive& archive, const char* label);
    // The radius.
    void GetChecksum(int32_t& checksum) const override;

    // Sets the radius and caches the rows; a radius outside 0 to kMaxDetectVisionRadius is reported
    // and leaves the range without rows.
    void SetRadius(int32_t newRadius);
    // Rebuilds the rows for the radius: each row starts at the first x from -radius whose distance
    // from the centre, a single-precision square root, is within the radius.
    void CacheRows();

    int32_t Radius() const { return radius; }
    const DynamicVector<DetectRangeRow>& Rows() const { return rows; }
    // Has at least one row: a range of radius 0 has one.
    bool HasRows() const { return rows.Count() > 0; }

private:
    template <typename Io>
    void Visit(Io& io, const char* label);

    int32_t radius = 0;
    DynamicVector<DetectRangeRow> rows;
};
