// The thread of the host's match connections: it owns the ENet host and its peers, sends what the
// main thread queued, services ENet without waiting and collects disconnections and received
// packets for the main thread. The two sides meet at three lists, each under its own lock (the
// events, the queue, and the created clients, which the network keeps), and at atomic values. The
// thread never holds two locks at once; the main thread takes the events lock first and may
// queue and touch the created clients inside it.
#pragma once

#include "Game/Network/ENetCounters.h"
#include "Game/Network/ENetSharedTotals.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetPacket ENetPacket;

class WorldServerNetworkClient;

struct WorldServerNetworkStartParams
{
    int32_t peerCount = 32;
    int32_t channelCount = 2;
    int32_t incomingBandwidth = 0;
    int32_t outgoingBandwidth = 0;
    // Network byte order; 0 is every address.
    uint32_t bindAddress = 0;
    int32_t port = 0;
    // 0 keeps ENet's own minimum and maximum.
    int32_t timeoutMilliseconds = 0;
    // The largest packet a peer may send; ENet's own limit is 32 MB.
    size_t maximumPacketSize = 128 * 1024;
    // The connections one address may hold at once; more are refused as they connect, so that
    // one machine cannot fill every slot.
    int32_t maxPeersPerAddress = 12;
};

class WorldServerNetworkThread
{
public:
    static constexpr int32_t kMaxPeerCount = 4096;
    static constexpr int32_t kPeerTimeoutLimit = 32;
    static constexpr int32_t kDefaultTimeoutMinimumMilliseconds = 5000;
    static constexpr int32_t kDefaultTimeoutMaximumMilliseconds = 30000;
    // Beside ENet's own time-outs, which only see a peer that stopped answering ENet: a connection
    // that has not joined within this is dropped, and so is a joined client that has acknowledged
    // no batch of commands for this long.
    static constexpr int32_t kDefaultJoinTimeoutMilliseconds = 5000;
    static constexpr int32_t kDefaultAckTimeoutMilliseconds = 20000;

    // The network's side, called on the network thread for a connect and on the main thread for
    // the events handed over.
    class Owner
    {
    public:
        // Network thread: a new client for the peer of that address, kept by the owner.
        virtual WorldServerNetworkClient* CreateClient(const char* ip) = 0;
        virtual void OnClientDisconnected(WorldServerNetworkClient& client) = 0;
        // The packet stays the thread's, destroyed once the handler returns.
        virtual void OnPacketReceived(WorldServerNetworkClient& client, int32_t channel, ENetPacket& packet) = 0;

    protected:
        ~Owner() = default;
    };

    explicit WorldServerNetworkThread(Owner& owner);
    // The owner must have stopped listening.
    ~WorldServerNetworkThread();
    WorldServerNetworkThread(const WorldServerNetworkThread&) = delete;
    WorldServerNetworkThread& operator=(const WorldServerNetworkThread&) = delete;

    // Starts the thread and waits until it has its host or knows it cannot have one.
    void StartListening(const WorldServerNetworkStartParams& params);
    // Ends the thread, disconnecting every peer at once; every packet still queued or not yet
    // handed over is destroyed, once.
    void StopListening();
    // The thread runs with its host: a port that is taken or a failed start leaves it false.
    bool IsListening() const { return isListening.load(); }
    bool IsRunning() const { return thread.joinable(); }

    // Main thread: the queue is locked between the two, and only then may packets be queued.
    void BeginQueueing();
    void EndQueueing();
    bool IsQueueing() const { return isQueueingPackets; }
    // One ENet packet may be queued for several sockets; the thread destroys it once when none
    // took it. Without a running thread it stays queued until the stop destroys it.
    void QueuePacket(int32_t channelId, ENetPacket* packet, int32_t socketUid);
    // Main thread: the peer of the socket is disconnected at once on the thread's next pass, and
    // its disconnection comes back as an event like any other. Nothing without a peer.
    void DropPeer(int32_t socketUid);
    // Main thread: hands every event collected so far to the owner, in order, under the events lock.
    void ConsumeEvents();

    ENetTotals GetTotals() const;

private:
    enum class EventType : int32_t
    {
        Disconnect = 2,
        Receive = 3,
    };
    struct Event
    {
        EventType type;
        int32_t channelId;
        ENetPacket* packet;
        WorldServerNetworkClient* client;
    };
    struct QueuedPacket
    {
        int32_t channelId;
        ENetPacket* packet;
        int32_t socketUid;
    };

    void ThreadFunc();
    void ListenLoop();
    void DisconnectAll();
    void SendQueuedPackets();
    void DropRequestedPeers();
    void Service();
    void OnConnect(ENetPeer* peer);
    void OnDisconnect(ENetPeer* peer);
    void OnReceive(ENetPeer* peer, int32_t channelId, ENetPacket* packet);
    void StoreTotals();
    void SetStarted(bool hasHost);
    // Destroys the packets of the entries that no peer took, each once; leaves the entries in
    // another order.
    static void DestroyUntakenPackets(std::vector<QueuedPacket>& queued);

    Owner& owner;
    WorldServerNetworkStartParams params;
    std::thread thread;
    std::atomic<bool> shouldStopListening{false};
    std::atomic<bool> isListening{false};

    std::mutex startLock;
    std::condition_variable startChanged;
    bool hasStarted = false;

    std::mutex eventsLock;
    std::vector<Event> events;
    bool isConsumingEvents = false;

    std::mutex queueLock;
    std::vector<QueuedPacket> queuedPackets;
    bool isQueueingPackets = false;
    // Under the queue lock: the sockets whose peers the main thread wants gone.
    std::vector<int32_t> droppedSocketUids;

    // Thread only.
    ENetHost* host = nullptr;
    std::map<int32_t, ENetPeer*> peerMap;

    ENetSharedTotals totals;
};
