/*
 * Reports a player's event to two listeners that do not depend on each other: the game, through a
 * signal, and the hook from the client's setup parameters, which hears of disconnections only.
 */
#include "Game/Network/Packets/PlayerEventPacket.h"

#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSetupHook.h"

void PlayerEventPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "EventType", "%s", LogEnumText(eventType));
    LogPacketLine(prefix, "PlayerName", "%s", playerName.GetBuffer());
    LogPacketLine(prefix, "LobbyState", "%s", LogEnumText(lobbyState));
}

void PlayerEventPacket::ExecuteOnClient(WorldClient& client)
{
    if (client.ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::PlayerEventReceived);
        signal.value = static_cast<int32_t>(eventType);
        signal.text = playerName.GetBuffer();
        SendGameSignal(signal);
    }
    // Stands outside the signal check, so a client that sends no signals still tells its hook. The
    // hook is optional and may be null.
    WorldClientSetupHook* hook = client.GetSetupParams().Hook;
    if (eventType == PlayerEventType::Disconnected && hook != nullptr)
        hook->OnPlayerDisconnected(playerName.GetBuffer());
}
