// The host's end of the match connections, on the main thread inside the world server: the
// connected clients, the packet buffers and logs, the lobby as last sent, the traffic counters and
// the network thread that owns the ENet host. Once per frame it sends the lobby's changes, takes
// the thread's events (disconnections, received packets, which it executes on the host) and
// releases packets held back by simulated latency. Outgoing packets are queued to one client or to
// every joined client between BeginQueueing and EndQueueing (or inside a QueueingScope).
#pragma once

#include "Game/Network/DelayedPacketQueue.h"
#include "Game/Network/ENetCounters.h"
#include "Game/Network/PacketBuffer.h"
#include "Game/Network/PacketLog.h"
#include "Game/Network/PacketReader.h"
#include "Game/Network/Packets/KickReason.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/WorldServer/WorldServerNetworkThread.h"

#include <cstdint>
#include <mutex>
#include <vector>

class DebugLatency;
class EventCapture;
class Packet;
class WorldServer;
class WorldServerNetworkClient;

class WorldServerNetwork : private WorldServerNetworkThread::Owner
{
public:
    static constexpr int32_t kMaxClientCount = 32;
    static constexpr int32_t kChannelCount = 2;
    // What a client's packet may weigh at most; ENet would take 32 MB.
    static constexpr int32_t kMaximumPacketSize = 128 * 1024;
    // A peer's refused packets are reported at most once a report interval, with their count, and
    // a peer that has more refused in one window than the bound is dropped: bad bytes cost the
    // host a count, not a line each.
    static constexpr int32_t kRefusalReportIntervalMilliseconds = 1000;
    static constexpr int32_t kRefusalWindowMilliseconds = 1000;
    static constexpr int32_t kMaxRefusalsPerWindow = 100;

    // Holds the queue for the scope.
    class QueueingScope
    {
    public:
        explicit QueueingScope(WorldServerNetwork& network)
            : network(network)
        {
            network.BeginQueueing();
        }
        ~QueueingScope() { network.EndQueueing(); }
        QueueingScope(const QueueingScope&) = delete;
        QueueingScope& operator=(const QueueingScope&) = delete;

    private:
        WorldServerNetwork& network;
    };

    // The host's capture records the packets; latency is the host's simulator ("Debug-ServerLatency"),
    // none for no simulation. Each must outlive the network.
    WorldServerNetwork(WorldServer& server, EventCapture& eventCapture, DebugLatency* latency);
    ~WorldServerNetwork();
    WorldServerNetwork(const WorldServerNetwork&) = delete;
    WorldServerNetwork& operator=(const WorldServerNetwork&) = delete;

    // Listens on every address at port, with the bandwidths of "Network-Server" and the time-out
    // and packet log names of the host's setup; lobby becomes the copy last sent.
    void CreateHost(const Lobby& lobby, int32_t port);
    // The lobby as the clients know it; a host without a port keeps it too, for the clients a tool
    // hands in.
    void SetLastSentLobby(const Lobby& lastSentLobby) { lobby = lastSentLobby; }
    // Whether the ENet host could be made: a port that is taken leaves it false, for the starter
    // to tell the user.
    bool IsListening() const { return thread.IsListening(); }
    void Update();
    void Teardown();

    void BeginQueueing() { thread.BeginQueueing(); }
    void EndQueueing() { thread.EndQueueing(); }
    void QueuePacket(Packet& packet, WorldServerNetworkClient& client);
    // One ENet packet for every joined client.
    void QueuePacketToAll(Packet& packet);
    // Queues a Kick with the reason; the client stops being joined and leaves on receipt, or is
    // dropped once it has not joined again within the join time-out.
    void Kick(int32_t socketUid, KickReason reason);
    // Disconnects the client at once, with the reason in the log; it stops being joined now, and
    // its seat is let go when its disconnection comes back from the thread.
    void Drop(WorldServerNetworkClient& client, const char* reason);

    // A client without a peer, whose packets the program hands in itself through ReceiveBytes (a
    // tool that feeds a host recorded or generated traffic); its outgoing packets stay queued
    // until the network is torn down.
    WorldServerNetworkClient& AddUnconnectedClient(const char* ip);
    // Bytes of one packet from the client on the channel, taken as if its peer had sent them.
    void ReceiveBytes(WorldServerNetworkClient& client, int32_t channel, const uint8_t* bytes, int32_t count);

    WorldServerNetworkClient* FindClient(int32_t socketUid) const;
    const std::vector<WorldServerNetworkClient*>& GetClients() const { return clients; }
    const Lobby& GetLastSentLobby() const { return lobby; }
    ENetCounters& GetCounters() { return counters; }
    // The send and the receive packet log, each while open.
    void FlushPacketLogs();
    int32_t GetDroppedPacketCount() const { return delayedPackets.LostCount(); }
    int32_t GetDelayedPacketCount() const { return delayedPackets.HeldCount(); }
    WorldServerNetworkThread& GetThread() { return thread; }

private:
    WorldServerNetworkClient* CreateClient(const char* ip) override;
    void OnClientDisconnected(WorldServerNetworkClient& client) override;
    void OnPacketReceived(WorldServerNetworkClient& client, int32_t channel, ENetPacket& enetPacket) override;
    void CheckForLobbyDelta();
    void ReleaseDelayedPackets();
    void TakeOverCreatedClients();
    void DropClientsThatDidNotJoin();
    void OnRefused(WorldServerNetworkClient& client, const PacketRefusal& refusal);
    void ReportRefusals(WorldServerNetworkClient& client, const PacketRefusal& last);
    void ExecutePacket(Packet& packet, WorldServerNetworkClient& client);
    void RecordSent(const ENetPacket& enetPacket, int32_t channel, int32_t socketUid, const Packet& packet);
    void DeleteClients();

    WorldServer& server;
    EventCapture& eventCapture;
    DebugLatency* latency;
    PacketBuffer writeBuffer;
    PacketBuffer compressBuffer;
    PacketBuffer readBuffer;
    int32_t port = 0;
    std::vector<WorldServerNetworkClient*> clients;
    Lobby lobby;
    ENetCounters counters{"Network.Server"};
    // Each held packet with its sender's socket uid.
    DelayedPacketQueue delayedPackets;
    PacketLog sendPacketLog;
    PacketLog receivePacketLog;

    std::mutex createdClientsLock;
    std::vector<WorldServerNetworkClient*> createdClients;
    // Under the created-clients lock; never reset, so a socket uid is never given twice.
    int32_t nextSocketUid = 0;

    WorldServerNetworkThread thread{*this};
};
