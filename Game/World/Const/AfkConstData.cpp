/*
 * Moves the section's fields to or from an archive through a single Visit, so that reading and
 * writing share the same names, types and order.
 */
#include "Game/World/Const/AfkConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AfkConstData)

template <typename Io>
void AfkConstData::Visit(Io& io)
{
    // A field added to the class needs its own line here; without one it is neither read nor
    // written and keeps its default of 0. Changing the order changes the layout for both
    // directions.
    io.Float("afkUpdateTime", afkUpdateTime);
    io.Float("startOfGameGraceTime", startOfGameGraceTime);
    io.Float("normalMaxAllowedTimeBetweenEvents", normalMaxAllowedTimeBetweenEvents);
    io.Float("disconnectMaxTimeAllowedBetweenEvents", disconnectMaxTimeAllowedBetweenEvents);
    io.Float("timeBeforeAfkPointDecay", timeBeforeAfkPointDecay);
    io.Int("afkPointDisableDecayThreshold", afkPointDisableDecayThreshold);
    io.Int("afkPointWarningMessageThreshold", afkPointWarningMessageThreshold);
    io.Int("afkPointDisconnectThreshold", afkPointDisconnectThreshold);
    io.Int("baseAfkPointAllowance", baseAfkPointAllowance);
    io.Float("afkPointAllowanceIncrementTime", afkPointAllowanceIncrementTime);
    io.Int("maxAfkPointAllowance", maxAfkPointAllowance);
}
