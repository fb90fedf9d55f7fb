/*
 * One visitor both reads and writes the detection settings, and a separate check holds the radius
 * against the largest vision radius.
 */
#include "Game/Entity/Unit/UnitDetectDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitDetect.h"
#include "Game/World/Detect/DetectRange.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDetectDef)

template <typename Io>
void UnitDetectDef::Visit(Io& io)
{
    // The value passes through a copy, so a refused one never reaches the field; NaN fails both
    // comparisons and is refused too.
    float radius = detectRadius;
    io.Float("detectRadius", radius);
    const float maxRadius = static_cast<float>(kMaxDetectVisionRadius);
    if (radius >= 0.0f && radius <= maxRadius)
        detectRadius = radius;
    else if (io.IsReading())
        io.archive.ReportErrorFormat("detectRadius out of range. %g read but only 0 to %d allowed.",
                                     static_cast<double>(radius), kMaxDetectVisionRadius);
    io.Bool("onlyDetectedIfPlayerHeroIsDetected", onlyDetectedIfPlayerHeroIsDetected);
}

void UnitDetectDef::Validate(bool isMinion) const
{
    const float maxRadius = static_cast<float>(kMaxDetectVisionRadius);
    ASSERT_AS(detectRadius <= maxRadius, "detectRadius <= MaxDetectVisionRadius");
    // With a search radius of 5, a minion's own radius has to stay at least 5 below the limit.
    if (isMinion)
        ASSERT_AS((detectRadius + UnitDetect::kMaxGroupedDetectionSearchRadius) <= maxRadius,
                  "(detectRadius + UnitDetect::MaxGroupedDetectionSearchRadius) <= MaxDetectVisionRadius");
}
