#include "Core/Math/BoundedFloatRange.h"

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

void BoundedFloatRange::Read(Archive& archive)
{
    FloatRange read = range;
    read.Read(archive);
    if (IsWithinBounds(read.min, minimum, maximum) && IsWithinBounds(read.max, minimum, maximum))
    {
        range = read;
        return;
    }
    if (!archive.HasFailed())
        archive.ReportErrorFormat("%s is out of range. min = %g , max = %g , allowed = [%g, %g]", label,
                                  static_cast<double>(read.min), static_cast<double>(read.max),
                                  static_cast<double>(minimum), static_cast<double>(maximum));
    archive.MarkFailed();
}

void BoundedFloatRange::Write(Archive& archive)
{
    range.Write(archive);
}
