#include "Game/Window/Hud/PingMiniMapRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <limits>

namespace
{
// The growing icon divides by its time: a time of 0 is refused, one above a minute is a slip.
constexpr float kMaxPingScalingSeconds = 60.0f;
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(PingMiniMapRenderData)

template <typename Io>
void PingMiniMapRenderData::Visit(Io& io)
{
    io.Field("animation", animation);
    io.Point("size", size);
    io.Bool("hasScalingAnimation", hasScalingAnimation);
    if (hasScalingAnimation)
    {
        io.Float("scalingTime", scalingTime, std::numeric_limits<float>::min(), kMaxPingScalingSeconds);
        io.Point("initialScalingSize", initialScalingSize);
        io.Field("scalingAnimation", scalingAnimation);
    }
    // A scaling time refused or missing leaves none the growing icon could divide by, and none a
    // copy of the record could write and read back: the icon is drawn without growing.
    if (io.IsReading() && hasScalingAnimation && !(scalingTime > 0.0f))
        hasScalingAnimation = false;
}
