/*
 * Lists the archive fields of one state, with the two warning details present only when the state
 * has a warning.
 */
#include "Game/World/DayNight/WorldDayNightStateDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldDayNightStateDef)

template <typename Io>
void WorldDayNightStateDef::Visit(Io& io)
{
    io.Float("duration", duration);
    io.Float("transitionDuration", transitionDuration);
    io.Bool("hasWarningMajorAlert", hasWarningMajorAlert);
    // The flag has to be visited first: on reading, the value just loaded decides whether these
    // two fields are expected. When they are left out, the members keep what they held.
    if (hasWarningMajorAlert)
    {
        io.Float("warningLeadTime", warningLeadTime);
        io.Object("warningMajorAlert", warningMajorAlert);
    }
    io.Field("enterStateSound", enterStateSound);
    io.String("lightName", lightName.GetBuffer(), kLightNameCapacity);
    io.Float("detectionRangeScalar", detectionRangeScalar);
    io.Enum("nextState", nextState);
}
