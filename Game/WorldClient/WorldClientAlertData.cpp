#include "Game/WorldClient/WorldClientAlertData.h"

#include "Core/Archive/ArchiveFieldIo.h"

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
    fields.Float("scalingTime", scalingTime, 0.0f, kMaxSeconds);
    fields.Size("initialScalingSize", initialScalingSize);
    fields.Field("scalingMiniMapAnimation", scalingMiniMapAnimation);
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldClientAlertData)
