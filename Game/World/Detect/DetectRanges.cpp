/*
 * Builds each range at the index equal to its radius, so a lookup is just a checked array access.
 */
#include "Game/World/Detect/DetectRanges.h"

#include "Core/Utility/Output.h"

DetectRanges::DetectRanges()
{
    for (int32_t radius = 0; radius < kRangeCount; ++radius)
        ranges[radius].SetRadius(radius);
}

const DetectRange* DetectRanges::GetRange(int32_t radius) const
{
    if (!ASSERT_AS(ranges.IsIndexValid(radius), "_detectRanges.IsIndexValid(radius)"))
        return nullptr;
    return &ranges[radius];
}
