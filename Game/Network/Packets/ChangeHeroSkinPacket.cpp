/*
 * Logs the skin and hands it to the lobby for the sender's seat.
 */
#include "Game/Network/Packets/ChangeHeroSkinPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void ChangeHeroSkinPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "HeroSkinDefId", "%s", heroSkinDefId.GetName());
}

void ChangeHeroSkinPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // The skin goes on untested, where ChangeHeroPacket skips an invalid one.
    server.GetLobby().ChangeHeroSkin(sender.SocketUid(), heroSkinDefId);
}
