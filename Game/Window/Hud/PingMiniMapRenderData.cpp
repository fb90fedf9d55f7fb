#include "Game/Window/Hud/PingMiniMapRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <limits>

namespace
{
// The growing icon divides by its time: a time of 0 is refused, one above a minute is a slip.
constexpr float kMaxPingScalingSeconds = 60.0f;
} // namespace

template <typename Fields>
void PingMiniMapRenderData::VisitFields(Fields fields)
{
    fields.Field("animation", animation);
    fields.Point("size", size);
    fields.Bool("hasScalingAnimation", hasScalingAnimation);
    if (!hasScalingAnimation)
        return;
    fields.Float("scalingTime", scalingTime, std::numeric_limits<float>::min(), kMaxPingScalingSeconds);
    fields.Point("initialScalingSize", initialScalingSize);
    fields.Field("scalingAnimation", scalingAnimation);
}

void PingMiniMapRenderData::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
    // A scaling time refused or missing leaves none the growing icon could divide by, and none a
    // copy of the record could write and read back: the icon is drawn without growing.
    if (hasScalingAnimation && !(scalingTime > 0.0f))
        hasScalingAnimation = false;
}

void PingMiniMapRenderData::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}
