#include "Game/Network/Packets/JoinGameReplyPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/Qor/GameRewardInfoText.h"

void JoinGameReplyPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "Result", "%s", LogEnumText(result));
    LogPacketLine(prefix, "SocketUid", "%d", socketUid);
    LogPacketLine(prefix, "ServerDesc", "%s", serverDescription.GetBuffer());
    LogPacketLine(prefix, "Lobby", "{ State:%s , PlayerSlots:%d , ChangeNumber:%d }", LogEnumText(lobby.state),
                  lobby.playerSlots.Count(), lobby.changeNumber);
    LogPacketLine(prefix, "GameRewardInfo", "%s", GameRewardInfoText(gameRewardInfo).GetBuffer());
}
