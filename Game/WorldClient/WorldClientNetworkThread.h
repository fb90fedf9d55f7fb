// The thread of a client's match connection: it owns the ENet host and its one peer, sends what
// the main thread queued, services ENet without waiting and collects ENet's events for the main
// thread, which swaps them out once per frame. The two sides meet only at the mailbox's two lists,
// each under its own lock, and at a few atomic values (the disconnect request, the peer's round trip
// and the host's totals). A host or name that fails is handed over as a disconnect that never
// connected, so the main thread tells the user as it does for a refused connection.
#pragma once

#include "Game/Debug/EventCapture.h"
#include "Game/Network/ENetCounters.h"
#include "Game/Network/ENetMailbox.h"
#include "Game/Network/ENetSharedTotals.h"
#include "Game/WorldClient/WorldClientNetworkConnectParams.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetPacket ENetPacket;

class WorldClientNetworkThread
{
public:
    static constexpr int32_t kPeerTimeoutLimit = 32;
    static constexpr int32_t kDefaultTimeoutMinimumMilliseconds = 5000;
    static constexpr int32_t kDefaultTimeoutMaximumMilliseconds = 30000;
    // Beside ENet's time-out, which only sees a host that stopped answering ENet: a started
    // match's host that has sent no packet for this long is taken as lost.
    static constexpr int32_t kDefaultHostSilenceTimeoutMilliseconds = 20000;
    // How long a requested disconnect waits for the peer's confirmation before resetting it.
    static constexpr std::chrono::milliseconds kDisconnectConfirmTime{1000};

    // Told of each event on the main thread, in the order ENet gave them.
    class EventHandler
    {
    public:
        virtual void OnConnected() = 0;
        // Also when the connection never came about (refused, timed out, no host or address).
        virtual void OnDisconnected() = 0;
        // The packet stays the thread's, destroyed once the handler returns.
        virtual void OnPacketReceived(int32_t channel, ENetPacket& packet) = 0;

    protected:
        ~EventHandler() = default;
    };

    WorldClientNetworkThread() = default;
    // Disconnects when still connected.
    ~WorldClientNetworkThread();
    WorldClientNetworkThread(const WorldClientNetworkThread&) = delete;
    WorldClientNetworkThread& operator=(const WorldClientNetworkThread&) = delete;

    // Starts the thread, which connects; opens the network event capture when it is named.
    void Connect(const WorldClientNetworkConnectParams& connectParams);
    // Ends the thread and waits for it: no thread, socket or ENet host is left afterwards, and
    // every packet still queued or not yet handed over is destroyed. Closes the capture.
    void Disconnect();
    bool IsConnectingOrConnected() const { return thread.joinable(); }

    // Takes the ENet packet, to be sent on the channel on the thread's next pass. Without a thread
    // it is destroyed.
    void QueuePacket(int32_t channelId, ENetPacket* packet);
    // Main thread: hands every event collected since the last call to the handler, in order.
    void ConsumeEvents(EventHandler& handler);

    uint32_t GetRoundTripTime() const { return roundTripTime.load(); }
    uint32_t GetRoundTripTimeVariance() const { return roundTripTimeVariance.load(); }
    ENetTotals GetTotals() const;
    // The capture of the thread's passes and events; written by the thread while it runs.
    const EventCapture& GetNetworkEventCapture() const { return networkEventCapture; }

private:
    // Each event names the one peer of the connection.
    using Mailbox = ENetMailbox<ENetPeer>;

    void ThreadFunc();
    // False when the host, the address or the peer could not be had.
    bool StartConnection();
    // One pass of the loop; false once the peer is gone.
    bool RunPass();
    void SendQueuedPackets();
    void TakeEvents();
    void StoreTotals();
    // The thread's way of telling the main thread that no connection will come.
    void HandOverConnectFailure();

    WorldClientNetworkConnectParams params;
    std::thread thread;
    std::atomic<bool> isDisconnectRequested{false};

    Mailbox mailbox;

    // Thread only.
    bool isDisconnecting = false;
    std::chrono::steady_clock::time_point disconnectStartTime;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;

    std::atomic<uint32_t> roundTripTime{0};
    std::atomic<uint32_t> roundTripTimeVariance{0};
    EventCapture networkEventCapture;
    ENetSharedTotals totals;
};
