/*
 * Turns a radius into rows of tile offsets that approximate a disc. Both SetRadius and the archive
 * path through Visit end in CacheRows, which keeps the rows in step with the radius. Reading and
 * writing share Visit, so the label and the allowed range are the same in both directions.
 */
#include "Game/World/Detect/DetectRange.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

DetectRange::DetectRange(int32_t radius)
{
    SetRadius(radius);
}

void DetectRange::Read(Archive& archive, const char* label)
{
    FieldReader reader{archive};
    Visit(reader, label);
}

void DetectRange::Write(Archive& archive, const char* label)
{
    FieldWriter writer{archive};
    Visit(writer, label);
}

template <typename Io>
void DetectRange::Visit(Io& io, const char* label)
{
    const bool isTaken = VisitCheckedCopy(
        io, radius, [&io, label](int32_t& value) { io.Int(label, value); },
        [&io, label](int32_t read) {
            // Rows beyond the vision bitmap would reach tiles no vision was computed for.
            if (read >= 0 && read <= kMaxDetectVisionRadius)
                return true;
            io.archive.ReportErrorFormat("%s out of range. %d read but only 0 to %d allowed.", label, read,
                                         kMaxDetectVisionRadius);
            return false;
        });
    if (isTaken)
        CacheRows();
}

void DetectRange::GetChecksum(int32_t& checksum) const
{
    checksum = radius;
}

void DetectRange::SetRadius(int32_t newRadius)
{
    ASSERT_AS(newRadius >= 0, "radius >= 0");
    ASSERT_AS(newRadius <= kMaxDetectVisionRadius, "radius <= MaxDetectVisionRadius");
    // Stored even when out of bounds, so Radius() then returns the refused value while the range
    // has no rows.
    radius = newRadius;
    CacheRows();
}

void DetectRange::CacheRows()
{
    ProfilerScope scope("DetectRange::CacheRows");
    rows.Clear();
    // Out of bounds the range stays empty: every user counts nothing for it.
    if (radius < 0 || radius > kMaxDetectVisionRadius)
        return;
    const float limit = static_cast<float>(radius);
    for (int32_t y = -radius; y <= radius; ++y)
    {
        int32_t startX = -radius;
        // Only the left half is searched; the count mirrors it to the right. For radius 2 and y =
        // 1, x = -2 lies 2.24 away and fails, x = -1 lies 1.41 away and fits, giving 3 tiles. For
        // y = 2 the search ends at x = 0, giving 1.
        for (; startX < 0; ++startX)
        {
            const float distance = Sqrt(static_cast<float>(startX * startX + y * y));
            if (distance <= limit)
                break;
        }
        DetectRangeRow& row = rows.PushBack();
        row.startX = startX;
        row.y = y;
        row.count = 2 * -startX + 1;
    }
}
