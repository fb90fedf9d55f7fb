/*
 * Turns a distance into a delay in seconds according to travelTimeSource. That field also decides
 * which value type is archived, and Compute looks the value up through the params, so the result
 * can differ from one run of the action to the next.
 */
#include "Game/World/Action/WorldActionTravelTime.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionTravelTime)

template <typename Io>
void WorldActionTravelTime::Visit(Io& io)
{
    // Must come first, since the choice of the following field depends on it. Instant and
    // ActionParamsTimeToDamage archive nothing more.
    io.Enum("travelTimeSource", travelTimeSource);
    if (travelTimeSource == WorldActionTravelTimeSource::ExplicitTime)
        io.Enum("explicitTravelTimeValue", explicitTravelTimeValue);
    else if (travelTimeSource == WorldActionTravelTimeSource::SpeedAndDistance)
        io.Enum("travelSpeedValue", travelSpeedValue);
}

float WorldActionTravelTime::Compute(const WorldActionParams& params, float distance) const
{
    switch (travelTimeSource)
    {
    case WorldActionTravelTimeSource::Instant:
        return 0.0f;
    case WorldActionTravelTimeSource::ActionParamsTimeToDamage:
        return params.timeToDamage;
    case WorldActionTravelTimeSource::ExplicitTime:
        return params.GetValue(explicitTravelTimeValue, nullptr, nullptr);
    case WorldActionTravelTimeSource::SpeedAndDistance:
    {
        // A missing value table yields a speed of 0, so the check also guards the division. A
        // distance of 12 at speed 8 takes 1.5 seconds.
        const float speed = params.GetValue(travelSpeedValue, nullptr, nullptr);
        if (!ASSERT_AS(speed > 0.0f, "travelSpeed > 0.f"))
            return 0.0f;
        return distance / speed;
    }
    default:
        ASSERT(false);
        return 0.0f;
    }
}

bool WorldActionTravelTime::operator==(const WorldActionTravelTime& rhs) const
{
    return travelTimeSource == rhs.travelTimeSource && explicitTravelTimeValue == rhs.explicitTravelTimeValue &&
           travelSpeedValue == rhs.travelSpeedValue;
}
