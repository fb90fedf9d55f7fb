#include "Game/WorldClient/WorldClientAlertData.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <limits>

template <typename Fields>
void WorldClientAlertData::Visit(Fields fields)
{
    fields.Float("throttleTime", throttleTime, 0.0f, kMaxSeconds);
    fields.Float("duration", duration, 0.0f, kMaxSeconds);
    fields.Field("startSound", startSound);
    fields.Bool("isVisibleOnMiniMap", isVisibleOnMiniMap);
    if (!isVisibleOnMiniMap)
        return;
    fields.Field("miniMapAnimation", miniMapAnimation);
    fields.Size("miniMapSize", miniMapSize);
    fields.Bool("hasScalingAnimation", hasScalingAnimation);
    if (!hasScalingAnimation)
        return;
    // The minimap ring grows by the alert's age over this time: a time of 0 is refused, as the
    // draw divides by it.
    fields.Float("scalingTime", scalingTime, std::numeric_limits<float>::min(), kMaxSeconds);
    fields.Size("initialScalingSize", initialScalingSize);
    fields.Field("scalingMiniMapAnimation", scalingMiniMapAnimation);
}

void WorldClientAlertData::Read(Archive& archive)
{
    Visit(FieldReader{archive});
    // A scaling time refused or missing leaves none the ring could grow over, and none a copy of the
    // record could write and read back: the alert is drawn without its ring.
    if (hasScalingAnimation && !(scalingTime > 0.0f))
        hasScalingAnimation = false;
}

void WorldClientAlertData::Write(Archive& archive)
{
    Visit(FieldWriter{archive});
}
