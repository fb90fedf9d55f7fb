/*
 * Keeps the host's clients and moves packets between them and the game. New clients enter a locked
 * list through CreateClient, and Update moves them to the main list, which the rest of the code
 * searches and sends to. Received bytes are read into a packet, which is executed at once or held
 * for simulated latency; packets that cannot be read are counted against their sender. Outgoing
 * packets are built once in the shared buffers and queued to the thread while queueing is on. The
 * lobby copy is the base of each delta and must stay equal to what the clients were last told.
 */
#include "Game/WorldServer/WorldServerNetwork.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/EventCapture.h"
#include "Game/Network/PacketPool.h"
#include "Game/Network/PacketReader.h"
#include "Game/Network/PacketWriter.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/LobbyDeltaPacket.h"
#include "Game/Network/Packets/Packet.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/World/Lobby/LobbyDelta.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

#include <algorithm>
#include <enet/enet.h>

namespace
{
int32_t ServerBandwidth(bool isIncoming)
{
    // Without the game's settings (a tool) the bandwidth is unlimited, as the settings' default.
    if (g_gameSettings == nullptr)
        return 0;
    // Without the settings object the function has already returned, so both values can be read
    // directly here.
    return isIncoming ? g_gameSettings->serverIncomingBandwidth.GetValue()
                      : g_gameSettings->serverOutgoingBandwidth.GetValue();
}
}

WorldServerNetwork::WorldServerNetwork(WorldServer& server, EventCapture& eventCapture, DebugLatency* latency)
    : server(server)
    , eventCapture(eventCapture)
    , latency(latency)
{
    // The three buffers live as long as the network and are reused for each packet, so the bytes
    // of one packet are gone once the next is written or read.
    writeBuffer.Allocate(kPacketBufferSize);
    compressBuffer.Allocate(kPacketBufferSize);
    readBuffer.Allocate(kPacketBufferSize);
}

WorldServerNetwork::~WorldServerNetwork()
{
    // The owner is expected to have called Teardown already. The asserts report a host that was
    // not torn down, and the call below cleans up in either case, before the buffers are freed.
    ASSERT_AS(clients.empty(), "clients.Count() == 0");
    ASSERT_AS(delayedPackets.HeldCount() == 0, "delayedPackets.Count() == 0");
    {
        const std::lock_guard<std::mutex> guard(createdClientsLock);
        ASSERT_AS(createdClients.empty(), "createdClients.Count() == 0");
    }
    Teardown();
    writeBuffer.Free();
    compressBuffer.Free();
    readBuffer.Free();
}

void WorldServerNetwork::CreateHost(const Lobby& lastSentLobby, int32_t newPort)
{
    // Stored before the thread starts listening, so the first lobby comparison already has the
    // right base.
    lobby = lastSentLobby;
    port = newPort;
    const WorldServerSetupParams& setup = server.GetSetupParams();
    WorldServerNetworkStartParams params;
    params.peerCount = kMaxClientCount;
    params.channelCount = kChannelCount;
    params.incomingBandwidth = ServerBandwidth(true);
    params.outgoingBandwidth = ServerBandwidth(false);
    params.bindAddress = ENET_HOST_ANY;
    params.port = port;
    // The setup holds seconds and the thread takes whole milliseconds: 2.5 becomes 2500, and a
    // fraction of a millisecond is cut off.
    params.timeoutMilliseconds = static_cast<int32_t>(setup.ConnectionTimeout * 1000.0f);
    params.maximumPacketSize = kMaximumPacketSize;
    params.maxPeersPerAddress = setup.MaxConnectionsPerAddress;
    OUTPUT_PRINT("Creating server host { Port:%d , MaxClientCount:%d , ChannelCount:%d , IncBandwidth:%d , "
                 "OutBandwidth:%d }",
                 port, params.peerCount, params.channelCount, params.incomingBandwidth, params.outgoingBandwidth);
    thread.StartListening(params);
    sendPacketLog.Open(setup.SendPacketLogFileName.GetBuffer());
    receivePacketLog.Open(setup.ReceivePacketLogFileName.GetBuffer());
}

// The order sets what a frame sees. Lobby changes made by packets executed in this call are sent
// by the next call's delta, and clients are taken over before the join time-out is checked, so
// that their wait has a start time.
void WorldServerNetwork::Update()
{
    const ProfilerScope scope("WorldServerNetwork::Update");
    CheckForLobbyDelta();
    thread.ConsumeEvents();
    ReleaseDelayedPackets();
    counters.Update(thread.GetTotals());
    TakeOverCreatedClients();
    DropClientsThatDidNotJoin();
}

void WorldServerNetwork::TakeOverCreatedClients()
{
    const int32_t now = RealTime::GetElapsedMilliseconds();
    // Clients are added to this list by CreateClient under the same lock. Once moved, they are
    // reached through the main list without it.
    const std::lock_guard<std::mutex> guard(createdClientsLock);
    // The wait to join counts from the takeover and not from the connection, so time spent in the
    // created list is not held against a client.
    for (WorldServerNetworkClient* client : createdClients)
        client->joinWaitStart = now;
    clients.insert(clients.end(), createdClients.begin(), createdClients.end());
    createdClients.clear();
}

void WorldServerNetwork::DropClientsThatDidNotJoin()
{
    if (!server.IsSetup())
        return;
    const int32_t timeout = server.GetSetupParams().JoinTimeoutMilliseconds;
    // A time-out of zero or less turns the check off, and clients may then stay connected without
    // joining.
    if (timeout <= 0)
        return;
    const int32_t now = RealTime::GetElapsedMilliseconds();
    for (WorldServerNetworkClient* client : clients)
    {
        // With a time-out of 5000 and a wait begun at 12000, the client is still kept at 17000 and
        // dropped from 17001 on. Drop only marks the client and leaves the list alone, so the loop
        // can go on.
        if (!client->hasJoined && !client->isDropped && now - client->joinWaitStart > timeout)
            Drop(*client, FixedString<64>("no join within %d ms", timeout).GetBuffer());
    }
}

// Marks the client and asks the thread to cut its peer. The object stays in the list until
// OnClientDisconnected deletes it, so callers may still use the reference afterwards. A second
// call does nothing.
void WorldServerNetwork::Drop(WorldServerNetworkClient& client, const char* reason)
{
    if (client.isDropped)
        return;
    // Refusals counted since the last report would otherwise go unmentioned, because a dropped
    // client's further packets are ignored.
    if (client.unreportedRefusals > 0)
        ReportRefusals(client, "");
    OUTPUT_PRINT("Server dropping client: %s. %s", reason, client.ToText().GetBuffer());
    client.isDropped = true;
    client.hasJoined = false;
    thread.DropPeer(client.SocketUid());
}

void WorldServerNetwork::CheckForLobbyDelta()
{
    const ProfilerScope scope("CheckForLobbyDelta");
    const Lobby& current = server.GetLobby();
    // The change number is a cheap test that spares most frames the full comparison of two
    // lobbies.
    if (current.changeNumber == lobby.changeNumber)
        return;
    {
        const ProfilerScope generateScope("GenerateDelta");
        LobbyDeltaPacket packet;
        packet.lobbyDelta = Lobby::GenerateDelta(lobby, current);
        if (!packet.lobbyDelta.IsEmpty())
        {
            OUTPUT_PRINT("Server detected changes in Lobby. Sending delta...");
            const QueueingScope queueing(*this);
            QueuePacketToAll(packet);
        }
    }
    const ProfilerScope saveScope("SaveSource");
    // Copied even when the delta is empty or nobody has joined. Otherwise the numbers would stay
    // different and the delta would be generated again each frame. Who joins later gets this copy
    // with the join reply.
    lobby = current;
}

void WorldServerNetwork::RecordSent(const ENetPacket& enetPacket, int32_t channel, int32_t socketUid,
                                    const Packet& packet)
{
    // The size is that of the finished ENet packet, so the capture and the log show what is handed
    // to the thread, not the size of the packet object.
    const int32_t size = static_cast<int32_t>(enetPacket.dataLength);
    eventCapture.RecordPacketSent(static_cast<uint32_t>(socketUid), channel, static_cast<uint32_t>(size),
                                  static_cast<int32_t>(packet.id));
    sendPacketLog.Record(enetPacket.data, size, channel);
}

// Needs an open queueing scope. It sends whether or not the client has joined, which join replies
// and kicks rely on.
void WorldServerNetwork::QueuePacket(Packet& packet, WorldServerNetworkClient& client)
{
    if (!ASSERT(thread.IsQueueing()))
        return;
    ENetPacket* enetPacket = CreateENetPacket(packet, writeBuffer, compressBuffer);
    if (enetPacket == nullptr)
        return;
    const int32_t channel = GetWorldPacketChannel(packet.id);
    RecordSent(*enetPacket, channel, client.SocketUid(), packet);
    thread.QueuePacket(channel, enetPacket, client.SocketUid());
}

void WorldServerNetwork::QueuePacketToAll(Packet& packet)
{
    if (!ASSERT(thread.IsQueueing()))
        return;
    const bool anyJoined = std::any_of(clients.begin(), clients.end(),
                                       [](const WorldServerNetworkClient* client) { return client->hasJoined; });
    // Leaves before the ENet packet is created, since a packet queued to nobody would have no peer
    // to free it.
    if (!anyJoined)
        return;
    ENetPacket* enetPacket = CreateENetPacket(packet, writeBuffer, compressBuffer);
    if (enetPacket == nullptr)
        return;
    const int32_t channel = GetWorldPacketChannel(packet.id);
    for (const WorldServerNetworkClient* client : clients)
    {
        if (!client->hasJoined)
            continue;
        // Recorded once per receiver: three joined clients give three records of one shared ENet
        // packet.
        RecordSent(*enetPacket, channel, client->SocketUid(), packet);
        thread.QueuePacket(channel, enetPacket, client->SocketUid());
    }
}

void WorldServerNetwork::Kick(int32_t socketUid, KickReason reason)
{
    OUTPUT_PRINT("Server kicking client. SocketUid:%d , Reason:%s", socketUid, ToString(reason));
    WorldServerNetworkClient* client = FindClient(socketUid);
    if (!ASSERT_AS(client != nullptr, "client != NULL"))
        return;
    KickPacket packet;
    packet.reason = reason;
    {
        const QueueingScope queueing(*this);
        QueuePacket(packet, *client);
    }
    // Cleared after the kick is queued. With the flag down the client gets no more packets to all,
    // and the new wait start gives it the full join time-out before it is dropped.
    client->hasJoined = false;
    client->joinWaitStart = RealTime::GetElapsedMilliseconds();
}

// Searches only clients already taken over; one still in the created list is not found and gives
// null.
WorldServerNetworkClient* WorldServerNetwork::FindClient(int32_t socketUid) const
{
    for (WorldServerNetworkClient* client : clients)
    {
        if (client->SocketUid() == socketUid)
            return client;
    }
    return nullptr;
}

WorldServerNetworkClient* WorldServerNetwork::CreateClient(const char* ip)
{
    const std::lock_guard<std::mutex> guard(createdClientsLock);
    // The counter is read and raised under the lock, so the first client gets 0 and the next 1.
    // Teardown does not set it back.
    WorldServerNetworkClient* client = new WorldServerNetworkClient(nextSocketUid++, ip);
    createdClients.push_back(client);
    OUTPUT_PRINT("Server peer connected. Client created. %s", client->ToText().GetBuffer());
    return client;
}

// Removes the client from whichever list holds it, deletes it and then lets the lobby release its
// seat. This is the end of the reference; no caller may use it afterwards.
void WorldServerNetwork::OnClientDisconnected(WorldServerNetworkClient& client)
{
    OUTPUT_PRINT("Server peer disconnected. %s", client.ToText().GetBuffer());
    // Kept aside because the lobby needs it after the client is deleted.
    const int32_t socketUid = client.SocketUid();
    const auto found = std::find(clients.begin(), clients.end(), &client);
    if (found != clients.end())
    {
        clients.erase(found);
    }
    else
    {
        // Gone before the main thread took it over.
        const std::lock_guard<std::mutex> guard(createdClientsLock);
        createdClients.erase(std::remove(createdClients.begin(), createdClients.end(), &client), createdClients.end());
    }
    delete &client;

    Lobby& hostLobby = server.GetLobby();
    int64_t accountId = 0;
    Lobby::PlayerName playerName;
    int32_t playerIndex = -1;
    // A socket the lobby does not report as a player, such as one that never joined, leaves
    // without an event.
    if (!hostLobby.OnSocketDisconnected(socketUid, accountId, playerName, playerIndex))
        return;
    PlayerEventPacket packet;
    packet.eventType = PlayerEventType::Disconnected;
    packet.playerName.Append(playerName.GetBuffer());
    packet.lobbyState = hostLobby.state;
    {
        const QueueingScope queueing(*this);
        QueuePacketToAll(packet);
    }
    // Only a lobby that began in game setup goes back there when a player leaves; one that began
    // in a later state stays as it is.
    if (hostLobby.initialLobbyState == LobbyState::GameSetup)
        hostLobby.ReturnToGameSetup();
}

WorldServerNetworkClient& WorldServerNetwork::AddUnconnectedClient(const char* ip)
{
    WorldServerNetworkClient* client = CreateClient(ip);
    // Takes the client over at once, so FindClient sees it without waiting for an Update.
    // CreateClient has released the lock by then, which matters because a std::mutex cannot be
    // locked twice by one thread.
    TakeOverCreatedClients();
    return *client;
}

void WorldServerNetwork::OnPacketReceived(WorldServerNetworkClient& client, int32_t channel, ENetPacket& enetPacket)
{
    ReceiveBytes(client, channel, enetPacket.data, static_cast<int32_t>(enetPacket.dataLength));
}

void WorldServerNetwork::ReceiveBytes(WorldServerNetworkClient& client, int32_t channel, const uint8_t* bytes,
                                      int32_t size)
{
    // A dropped peer's last packets, still on their way, cost nothing.
    if (client.isDropped)
        return;
    receivePacketLog.Record(bytes, size, channel);
    PacketRefusal refusal;
    // The joined flag tells the reader what kind of sender it has before it reads the bytes. A
    // null result means there is nothing to execute.
    Packet* packet = PacketReader::ReadNewPacket(
        bytes, size, readBuffer, client.hasJoined ? PacketSender::JoinedClient : PacketSender::JoiningClient, &refusal);
    if (packet == nullptr)
    {
        OnRefused(client, refusal.IsEmpty() ? PacketRefusal("Empty packet") : refusal);
        return;
    }
    eventCapture.RecordPacketReceived(static_cast<uint32_t>(client.SocketUid()), channel, static_cast<uint32_t>(size),
                                      static_cast<int32_t>(packet->id));
    // When the queue holds the packet, it keeps it and the release below must not happen. It
    // stores the socket uid and not the client, which may be deleted before the packet is due.
    if (delayedPackets.Hold(packet, channel, client.SocketUid(), latency))
        return;
    ExecutePacket(*packet, client);
    PacketPool::Release(packet);
}

void WorldServerNetwork::OnRefused(WorldServerNetworkClient& client, const PacketRefusal& refusal)
{
    const int32_t now = RealTime::GetElapsedMilliseconds();
    // The hundredth refusal in a window is still only counted; the next one drops the client.
    if (client.CountRefusal(now, kRefusalWindowMilliseconds, kMaxRefusalsPerWindow))
    {
        REPORT_ERROR("Server refused more than %d packets in %d ms from a peer, which is dropped. %s Last:%s",
                     kMaxRefusalsPerWindow, kRefusalWindowMilliseconds, client.ToText().GetBuffer(),
                     refusal.GetBuffer());
        // The error above already tells of these refusals, and the zero keeps Drop from reporting
        // them again.
        client.unreportedRefusals = 0;
        Drop(client, "too many refused packets");
        return;
    }
    // The first refusal is reported at once. With more at 200, 500 and 1000 ms after it, the next
    // report comes at 1000 and counts three packets.
    if (client.lastRefusalReportTime == -1 || now - client.lastRefusalReportTime >= kRefusalReportIntervalMilliseconds)
        ReportRefusals(client, refusal);
}

void WorldServerNetwork::ReportRefusals(WorldServerNetworkClient& client, const PacketRefusal& last)
{
    REPORT_ERROR("Server refused %d packet(s) from a peer. %s Last:%s", client.unreportedRefusals,
                 client.ToText().GetBuffer(), last.IsEmpty() ? "-" : last.GetBuffer());
    client.unreportedRefusals = 0;
    client.lastRefusalReportTime = RealTime::GetElapsedMilliseconds();
}

void WorldServerNetwork::ExecutePacket(Packet& packet, WorldServerNetworkClient& client)
{
    packet.ReceiveOnServer(server, client);
}

void WorldServerNetwork::ReleaseDelayedPackets()
{
    // A packet's handler may kick or tear down; a packet of a client that is gone is dropped.
    delayedPackets.ReleaseDue([this](Packet& packet, int32_t socketUid) {
        // Looked up anew for each packet, since the handler of the one before may have removed the
        // client.
        WorldServerNetworkClient* client = FindClient(socketUid);
        if (client != nullptr)
            ExecutePacket(packet, *client);
    });
}

// Deletes both lists without telling the lobby or the players. A client is in one list at a time,
// so none is deleted twice.
void WorldServerNetwork::DeleteClients()
{
    for (WorldServerNetworkClient* client : clients)
        delete client;
    clients.clear();
    const std::lock_guard<std::mutex> guard(createdClientsLock);
    for (WorldServerNetworkClient* client : createdClients)
        delete client;
    createdClients.clear();
}

void WorldServerNetwork::Teardown()
{
    // The thread stops first, so that it creates no client and uses no peer while the clients are
    // deleted.
    thread.StopListening();
    DeleteClients();
    lobby = Lobby();
    delayedPackets.Clear();
    counters.Reset();
    sendPacketLog.Close();
    receivePacketLog.Close();
}

void WorldServerNetwork::FlushPacketLogs()
{
    sendPacketLog.Flush();
    receivePacketLog.Flush();
}
