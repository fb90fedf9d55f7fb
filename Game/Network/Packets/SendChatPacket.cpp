#include "Game/Network/Packets/SendChatPacket.h"

#include "Core/Archive/Archive.h"
#include "Core/Utility/Output.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

#include <algorithm>

namespace
{
// The account of the sender's seat, else of its free slot; false for a socket with neither.
bool FindSenderAccountId(const Lobby& lobby, int32_t socketUid, int64_t& accountId)
{
    const int32_t seatIndex = lobby.playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (seatIndex != -1)
    {
        accountId = lobby.playerSlots.Slot(seatIndex)._coreState._humanDetails.accountId;
        return true;
    }
    const int32_t freeSlotIndex = lobby.freeSlots.FindBySocketUid(socketUid);
    if (freeSlotIndex == -1)
        return false;
    accountId = lobby.freeSlots[freeSlotIndex].playerDetails.accountId;
    return true;
}
}

void SendChatPacket::Read(Archive& archive)
{
    ChatPacket::Read(archive);
    if (!archive.HasFailed() && destination == SendChatDestination::Invalid)
        archive.MarkFailed();
}

void SendChatPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // The sender's own account, never the one it wrote: receivers judge ignore lists and teams by it.
    int64_t accountId = 0;
    if (!FindSenderAccountId(server.GetLobby(), sender.SocketUid(), accountId))
    {
        OUTPUT_PRINT("*** Dropping SendChat from a socket without a seat or slot. { SocketUid:%d }",
                     sender.SocketUid());
        return;
    }
    // The read refused a line without a destination, so every line that comes here is logged.
    const World* world = server.GetWorld();
    const int32_t tick = world != nullptr ? std::max(world->GetTick(), 0) : 0;
    const int32_t seconds = tick / 100;
    const FixedString<32> time("%01.0f:%02.0f:%02.0f", static_cast<double>(seconds / 3600),
                               static_cast<double>((seconds / 60) % 60), static_cast<double>(seconds % 60));
    OUTPUT_PRINT("SendChat { Time:[%s] , Sender:%lld , Destination:%s , Message:%s }", time.GetBuffer(),
                 static_cast<long long>(accountId), destination == SendChatDestination::Team ? "Team" : "All",
                 message.GetBuffer());
    ReceiveChatPacket relay;
    relay.senderAccountId = accountId;
    relay.destination = destination;
    relay.message.Append(message.GetBuffer());
    WorldServerNetwork& network = server.GetNetwork();
    const WorldServerNetwork::QueueingScope queueing(network);
    network.QueuePacketToAll(relay);
}
