/*
 * Ends the client's part in the match when the host removes it: the reason goes out as a game
 * signal if the client sends those, and the client is torn down either way.
 */
#include "Game/Network/Packets/KickPacket.h"

#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldClient/WorldClient.h"

void KickPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "Reason", "%s", LogEnumText(reason));
}

void KickPacket::ExecuteOnClient(WorldClient& client)
{
    if (client.ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::KickedByServer);
        signal.value = static_cast<int32_t>(reason);
        SendGameSignal(signal);
    }
    // Comes after the signal, so the reason is out before the client is taken down.
    client.Teardown("KickedByServer");
}
