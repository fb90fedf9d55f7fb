// The world's detection ranges of radius 0 to kMaxDetectVisionRadius, built once with the world:
// unit and buff detection look their areas up here by radius.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/World/Detect/DetectRange.h"

#include <cstdint>

class DetectRanges
{
public:
    static constexpr int32_t kRangeCount = kMaxDetectVisionRadius + 1;

    DetectRanges();
    DetectRanges(const DetectRanges&) = delete;
    DetectRanges& operator=(const DetectRanges&) = delete;

    // The range of that radius; null for a radius outside 0 to kMaxDetectVisionRadius (reported).
    const DetectRange* GetRange(int32_t radius) const;

private:
    FixedArray<DetectRange, kRangeCount> ranges;
};
