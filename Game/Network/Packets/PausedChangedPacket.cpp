/*
 * Brings the client's pause state in line with the host's and then tells the game about it. The
 * state is set whether or not the client sends game signals; only the notice depends on that.
 */
#include "Game/Network/Packets/PausedChangedPacket.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldClient/WorldClient.h"

void PausedChangedPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "PlayerName", "%s", playerName.GetBuffer());
    LogPacketLine(prefix, "RemainingPauses", "%d", remainingPauseCount);
    LogPacketLine(prefix, "NewIsPaused", "%s", LogBoolText(newIsPaused));
}

void PausedChangedPacket::ExecuteOnClient(WorldClient& client)
{
    OUTPUT_PRINT("Client received PausedChanged. PlayerName:%s , RemainingPauseCount:%d , NewIsPaused:%s",
                 playerName.GetBuffer(), remainingPauseCount, newIsPaused ? "true" : "false");
    // Set before the signal goes out, so whoever reacts to the signal finds the new state in
    // place.
    client.GetPause().SetServerPaused(newIsPaused);
    if (client.ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::PausedChanged);
        signal.flag = newIsPaused;
        // Points into this packet's own buffer, which lasts through the call below.
        signal.text = playerName.GetBuffer();
        signal.value = remainingPauseCount;
        SendGameSignal(signal);
    }
}
