#include "Game/WorldClient/WorldClientAlertData.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <limits>

DEFINE_READ_WRITE_THROUGH_VISIT(WorldClientAlertData)

template <typename Io>
void WorldClientAlertData::Visit(Io& io)
{
    io.Float("throttleTime", throttleTime, 0.0f, kMaxSeconds);
    io.Float("duration", duration, 0.0f, kMaxSeconds);
    io.Field("startSound", startSound);
    io.Bool("isVisibleOnMiniMap", isVisibleOnMiniMap);
    if (isVisibleOnMiniMap)
    {
        io.Field("miniMapAnimation", miniMapAnimation);
        io.Size("miniMapSize", miniMapSize);
        io.Bool("hasScalingAnimation", hasScalingAnimation);
        // The minimap ring grows by the alert's age over this time: a time of 0 is refused, as the
        // draw divides by it.
        if (hasScalingAnimation)
        {
            io.Float("scalingTime", scalingTime, std::numeric_limits<float>::min(), kMaxSeconds);
            io.Size("initialScalingSize", initialScalingSize);
            io.Field("scalingMiniMapAnimation", scalingMiniMapAnimation);
        }
    }
    // A scaling time refused or missing leaves none the ring could grow over, and none a copy of the
    // record could write and read back: the alert is drawn without its ring.
    if (io.IsReading() && hasScalingAnimation && !(scalingTime > 0.0f))
        hasScalingAnimation = false;
}
