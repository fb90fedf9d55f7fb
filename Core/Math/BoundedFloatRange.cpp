/*
 * Archives a FloatRange in its own form and accepts a read only when both ends lie within the
 * bounds. One Visit serves both directions, and the second lambda decides whether the values read
 * may replace the held range.
 */
#include "Core/Math/BoundedFloatRange.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/ArchiveFieldSteps.h"

namespace
{
// Written so that a NaN fails too.
bool IsWithinBounds(float value, float minimum, float maximum)
{
    return value >= minimum && value <= maximum;
}
}

BoundedFloatRange::BoundedFloatRange(const char* label_, FloatRange& range_, float minimum_, float maximum_)
    : label(label_)
    , range(range_)
    , minimum(minimum_)
    , maximum(maximum_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(BoundedFloatRange)

template <typename Io>
void BoundedFloatRange::Visit(Io& io)
{
    VisitCheckedCopy(
        io, range, [&io](FloatRange& value) { io.Inline(value); },
        [&io, this](const FloatRange& read) {
            // The bounds themselves are allowed: with [0, 10] an end of 10 passes and 10.5 is
            // refused.
            if (IsWithinBounds(read.min, minimum, maximum) && IsWithinBounds(read.max, minimum, maximum))
                return true;
            // An archive that has already failed gets no second report, yet the values are still
            // refused.
            if (!io.archive.HasFailed())
                io.archive.ReportErrorFormat("%s is out of range. min = %g , max = %g , allowed = [%g, %g]", label,
                                             static_cast<double>(read.min), static_cast<double>(read.max),
                                             static_cast<double>(minimum), static_cast<double>(maximum));
            io.archive.MarkFailed();
            return false;
        });
}
