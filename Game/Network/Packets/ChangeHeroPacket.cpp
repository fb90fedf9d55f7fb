/*
 * Splits one hero choice into separate lobby calls for hero, skin, familiar item and kit, each
 * under the sender's socket uid.
 */
#include "Game/Network/Packets/ChangeHeroPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void ChangeHeroPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "HeroDefId", "%s", heroDefId.GetName());
    LogPacketLine(prefix, "SkinDefId", "%s", skinDefId.GetName());
    LogPacketLine(prefix, "FamiliarItem", "%s", familiarItemDefId.GetName());
}

void ChangeHeroPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    Lobby& lobby = server.GetLobby();
    lobby.ChangeHero(sender.SocketUid(), heroDefId);
    // IsValid looks an unresolved index with a name up by its name.
    if (skinDefId.IsValid())
        lobby.ChangeHeroSkin(sender.SocketUid(), skinDefId);
    // Unlike the skin, the familiar item is passed on without a validity test, so an unset one
    // reaches the lobby too.
    lobby.ChangeFamiliarItem(sender.SocketUid(), familiarItemDefId);
    lobby.ChangeHeroKit(sender.SocketUid(), heroKit);
}
