/*
 * Blends two looked-up values linearly by distance over reach.
 */
#include "Game/World/Action/TargetSet/WorldActionLerp.h"

#include "Game/World/Action/WorldActionParams.h"

float WorldActionLerp::Scale(const WorldActionParams& params, WorldActionValueType minValue,
                             WorldActionValueType maxValue, Entity* primary, Entity* secondary, float distance,
                             float reach)
{
    const float atMin = params.GetValue(minValue, primary, secondary);
    // The negated test also catches a NaN reach.
    if (!(reach > 0.0f))
        return atMin;
    const float atMax = params.GetValue(maxValue, primary, secondary);
    // Values 100 and 300 with reach 1000 give 150 at distance 250 and 400 at distance 1500.
    return atMin + (atMax - atMin) * (distance / reach);
}
