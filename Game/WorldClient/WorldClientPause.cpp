/*
 * Keeps two independent flags, the server pause and the countdown pause, and routes the pause key
 * to whichever side decides: playback, host or the local flag. The countdown stores its start and
 * length and works out the rest on demand.
 */
#include "Game/WorldClient/WorldClientPause.h"

#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Network/Packets/ChangePausedPacket.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>

WorldClientPause::WorldClientPause(WorldClient& owner_)
    : owner(owner_)
{
}

void WorldClientPause::TogglePause()
{
    if (!owner.IsSetup())
        return;
    WorldRecordPlaybacker& playbacker = owner.GetRecordPlaybacker();
    if (playbacker.IsPlaybacking())
    {
        playbacker.SetPaused(!playbacker.IsPaused());
        return;
    }
    const WorldClientSetupParams& params = owner.GetSetupParams();
    if (params.HasConnection)
    {
        ChangePausedPacket request;
        // Asks for the opposite of the last known state and leaves the flag alone, so a second
        // press before the host's answer repeats the same request.
        request.newIsPaused = !isServerPaused;
        owner.GetNetwork().SendPacket(request, true);
    }
    else if (params.IsPauseEnabledWithNoServer)
    {
        SetServerPaused(!isServerPaused);
    }
}

void WorldClientPause::SetServerPaused(bool isPaused)
{
    if (isPaused == isServerPaused)
        return;
    OUTPUT_PRINT("IsServerPaused changed : %s.", isPaused ? "Paused" : "Unpaused");
    isServerPaused = isPaused;
}

void WorldClientPause::BeginStartGameCountdownPaused(float durationSeconds)
{
    OUTPUT_PRINT("BeginStartGameCountdownPaused { duration:%f }", static_cast<double>(durationSeconds));
    countdownDuration = durationSeconds;
    isStartGameCountdownPaused = true;
    countdownStart = RealTime::GetSeconds();
}

float WorldClientPause::RemainingCountdown() const
{
    ASSERT(isStartGameCountdownPaused);
    // Of 3 seconds, 1.2 elapsed leave 1.8, and 5 elapsed give 0 instead of -2. Reaching 0 does not
    // clear the flag; EndStartGameCountdownPaused does.
    return std::max(0.0f, countdownDuration - (RealTime::GetSeconds() - countdownStart));
}

void WorldClientPause::Reset()
{
    isServerPaused = false;
    isStartGameCountdownPaused = false;
    countdownDuration = 0.0f;
    countdownStart = 0.0f;
}
