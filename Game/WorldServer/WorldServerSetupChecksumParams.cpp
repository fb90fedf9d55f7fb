#include "Game/WorldServer/WorldServerSetupChecksumParams.h"

#include "Core/Utility/Output.h"

void WorldServerSetupChecksumParams::SetInterval(int32_t configured)
{
    interval = configured;
    if (interval % kSendCommandsTickInterval == 0)
        return;
    OUTPUT_PRINT("WARNING : Forcing ValidateChecksumTickInterval to be a multiple of SendCommandsTickInterval or else "
                 "validation will never be done!");
    // Toward the multiple below, also for a negative interval, which schedules nothing either way.
    interval -= ((interval % kSendCommandsTickInterval) + kSendCommandsTickInterval) % kSendCommandsTickInterval;
}
