#include "Game/Entity/Unit/UnitDetectDef.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitDetect.h"
#include "Game/World/Detect/DetectRange.h"

void UnitDetectDef::Read(Archive& archive)
{
    float radius = detectRadius;
    archive.ReadFloat("detectRadius", radius);
    const float maxRadius = static_cast<float>(kMaxDetectVisionRadius);
    if (radius >= 0.0f && radius <= maxRadius)
        detectRadius = radius;
    else
        archive.ReportErrorFormat("detectRadius out of range. %g read but only 0 to %d allowed.",
                                  static_cast<double>(radius), kMaxDetectVisionRadius);
    archive.ReadBool("onlyDetectedIfPlayerHeroIsDetected", onlyDetectedIfPlayerHeroIsDetected);
}

void UnitDetectDef::Write(Archive& archive)
{
    archive.WriteFloat("detectRadius", detectRadius);
    archive.WriteBool("onlyDetectedIfPlayerHeroIsDetected", onlyDetectedIfPlayerHeroIsDetected);
}

void UnitDetectDef::Validate(bool isMinion) const
{
    const float maxRadius = static_cast<float>(kMaxDetectVisionRadius);
    ASSERT_AS(detectRadius <= maxRadius, "detectRadius <= MaxDetectVisionRadius");
    if (isMinion)
        ASSERT_AS((detectRadius + UnitDetect::kMaxGroupedDetectionSearchRadius) <= maxRadius,
                  "(detectRadius + UnitDetect::MaxGroupedDetectionSearchRadius) <= MaxDetectVisionRadius");
}
