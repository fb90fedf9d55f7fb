/*
 * Runs one ENet connection on a thread of its own. Connect copies the parameters, resets the state
 * and starts ThreadFunc, which sets up host and peer and then repeats RunPass until the peer is
 * gone. Packets from QueuePacket wait in the mailbox for a pass to send them; events travel back
 * through it to ConsumeEvents. Disconnect raises a flag, joins the thread and only then empties
 * the mailbox, so host and peer are never touched from two threads.
 */
#include "Game/WorldClient/WorldClientNetworkThread.h"

#include "Core/Network/IpAddress.h"
#include "Core/Utility/Output.h"

#include <enet/enet.h>
#include <system_error>
#include <utility>

namespace
{
bool IsDisconnectEvent(ENetEventType type)
{
    return type == ENET_EVENT_TYPE_DISCONNECT;
}

uint32_t PacketSize(const ENetPacket* packet)
{
    // Connect and disconnect events carry no packet, so the capture records size 0 for them.
    return packet != nullptr ? static_cast<uint32_t>(packet->dataLength) : 0;
}
}

WorldClientNetworkThread::~WorldClientNetworkThread()
{
    // Destroying a std::thread that is still joinable terminates the program, so it has to be
    // joined first.
    if (IsConnectingOrConnected())
        Disconnect();
}

void WorldClientNetworkThread::Connect(const WorldClientNetworkConnectParams& connectParams)
{
    // Everything reset below is in use by a running thread, and assigning over a joinable
    // std::thread would terminate the program.
    if (!ASSERT_AS(!IsConnectingOrConnected(), "!IsConnectingOrConnected()"))
        return;
    params = connectParams;
    isDisconnectRequested.store(false);
    isDisconnecting = false;
    host = nullptr;
    peer = nullptr;
    roundTripTime.store(0);
    roundTripTimeVariance.store(0);
    // Opened before the thread exists, because the passes write to it without a lock here.
    if (!params.networkEventCaptureFileName.IsEmpty())
        networkEventCapture.Open(params.networkEventCaptureFileName.GetBuffer());
    try
    {
        thread = std::thread(&WorldClientNetworkThread::ThreadFunc, this);
    }
    catch (const std::system_error& error)
    {
        // The thread object stays unjoinable, so the failure is posted from the calling thread and
        // the next ConsumeEvents reports it like any other.
        REPORT_ERROR("WorldClientNetworkThread could not start { Error:%s }", error.what());
        HandOverConnectFailure();
    }
}

void WorldClientNetworkThread::Disconnect()
{
    // A thread whose function has already returned is still joinable, so a connection lost earlier
    // also goes through the join below.
    if (!IsConnectingOrConnected())
    {
        OUTPUT_PRINT("WorldClientNetworkThread::Disconnect SKIPPED (no thread handle / not connected)");
        // A start that failed may have left its connect failure behind.
        mailbox.DestroyAll();
        networkEventCapture.Close();
        return;
    }
    OUTPUT_PRINT("WorldClientNetworkThread::Disconnect BEGIN");
    // Must come before the join: RunPass polls this flag, and without it the join would last until
    // the connection ended by itself.
    isDisconnectRequested.store(true);
    // The loop ends within the confirmation time once asked.
    thread.join();
    // After the join nothing else posts or sends, so this catches every leftover, including
    // packets that came in during the last pass.
    mailbox.DestroyAll();
    totals.Clear();
    OUTPUT_PRINT("WorldClientNetworkThread::Disconnect END");
    networkEventCapture.Close();
}

void WorldClientNetworkThread::QueuePacket(int32_t channelId, ENetPacket* packet)
{
    if (packet == nullptr)
        return;
    if (!ASSERT_AS(IsConnectingOrConnected(), "threadHandle != NULL"))
    {
        // The caller has given the packet away in either case, so it must not be left for the
        // caller to free.
        enet_packet_destroy(packet);
        return;
    }
    // ENet channel ids are 8 bits wide; the id should lie below the channelCount given to Connect.
    mailbox.QueueOne({static_cast<uint8_t>(channelId), packet, 0});
}

void WorldClientNetworkThread::ConsumeEvents(EventHandler& handler)
{
    // A handler may tear the client down, which disconnects this thread meanwhile; the events
    // already taken are still handed over (the client drops them).
    mailbox.Consume([&handler](const Mailbox::Event& event) {
        // Only a receive event is sure to have a packet, so only that case dereferences it.
        // ENET_EVENT_TYPE_NONE does not get here, as TakeEvents posts only what ENet reported as
        // an event.
        switch (event.type)
        {
        case ENET_EVENT_TYPE_CONNECT:
            handler.OnConnected();
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            handler.OnDisconnected();
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            handler.OnPacketReceived(event.channelId, *event.packet);
            break;
        default:
            ASSERT(false);
            break;
        }
    });
}

ENetTotals WorldClientNetworkThread::GetTotals() const
{
    return totals.Load();
}

void WorldClientNetworkThread::ThreadFunc()
{
    OUTPUT_PRINT("THREAD BEGIN > WorldClientNetworkThread::ThreadFunc.");
    if (StartConnection())
    {
        while (RunPass())
        {
        }
    }
    // Null when enet_host_create failed. Destroying the host also frees its peers, which is why
    // peer is merely cleared. It happens on this thread, so the socket is closed by the time
    // Disconnect's join returns.
    if (host != nullptr)
        enet_host_destroy(host);
    host = nullptr;
    peer = nullptr;
    OUTPUT_PRINT("THREAD END > WorldClientNetworkThread::ThreadFunc.");
}

bool WorldClientNetworkThread::StartConnection()
{
    ASSERT_AS(host == nullptr, "threadState.host == NULL");
    // No bind address and a single peer slot: the host only makes its own outgoing connection.
    host = enet_host_create(nullptr, 1, static_cast<size_t>(params.channelCount),
                            static_cast<enet_uint32>(params.incomingBandwidth),
                            static_cast<enet_uint32>(params.outgoingBandwidth));
    if (host == nullptr)
    {
        REPORT_ERROR("enet_host_create failed");
        HandOverConnectFailure();
        return false;
    }
    // A name that does not resolve must not become the broadcast address of "no address".
    const IpAddress ip = IpAddress::FromHostText(params.hostName.GetBuffer());
    // The port is narrowed to 16 bits below, where 65536 would turn into 0. A host created above
    // is left for ThreadFunc to destroy.
    if (!ip.IsValid() || params.port <= 0 || params.port > 65535)
    {
        OUTPUT_PRINT("*** The server address does not resolve. { HostName:%s , Port:%d }", params.hostName.GetBuffer(),
                     params.port);
        HandOverConnectFailure();
        return false;
    }
    ENetAddress address{};
    address.host = ip.Value();
    address.port = static_cast<enet_uint16>(params.port);
    ASSERT_AS(peer == nullptr, "threadState.peer == NULL");
    // Only begins the handshake; success or refusal arrives later as an event in TakeEvents.
    peer = enet_host_connect(host, &address, static_cast<size_t>(params.channelCount), 0);
    if (peer == nullptr)
    {
        REPORT_ERROR("enet_host_connect failed");
        HandOverConnectFailure();
        return false;
    }
    const int32_t timeout = params.timeoutMilliseconds;
    // With 0 the limits are 5000 and 30000 ms. A value such as 12000 serves as both minimum and
    // maximum, so an unacknowledged reliable packet drops the peer after 12 seconds, however often
    // it was resent.
    enet_peer_timeout(peer, kPeerTimeoutLimit,
                      static_cast<enet_uint32>(timeout != 0 ? timeout : kDefaultTimeoutMinimumMilliseconds),
                      static_cast<enet_uint32>(timeout != 0 ? timeout : kDefaultTimeoutMaximumMilliseconds));
    return true;
}

bool WorldClientNetworkThread::RunPass()
{
    if (networkEventCapture.IsOpen())
        networkEventCapture.RecordThreadPass();
    // The peer is not null here: each path that clears it also ends the loop.
    roundTripTime.store(peer->roundTripTime);
    roundTripTimeVariance.store(peer->roundTripTimeVariance);
    if (isDisconnectRequested.load())
    {
        // The first pass after the request starts the disconnect; later passes service the host
        // and watch the clock.
        if (!isDisconnecting)
        {
            enet_peer_disconnect(peer, 0);
            isDisconnecting = true;
            disconnectStartTime = std::chrono::steady_clock::now();
            // A peer that was still connecting is dropped by ENet at once, and no event follows.
            if (peer->state == ENET_PEER_STATE_DISCONNECTED)
            {
                peer = nullptr;
                return false;
            }
        }
        else if (std::chrono::steady_clock::now() - disconnectStartTime > kDisconnectConfirmTime)
        {
            OUTPUT_PRINT("WARNING: ENET_EVENT_TYPE_DISCONNECT not recieved. prematurely exiting thread.");
            // Drops the peer without notifying the other side and without raising an event, so
            // nothing is posted to the mailbox on this path.
            enet_peer_reset(peer);
            peer = nullptr;
            return false;
        }
    }
    // ENet refuses packets for a peer that is disconnecting; what is still queued is destroyed by
    // Disconnect.
    if (!isDisconnecting)
        SendQueuedPackets();
    // With no event to fill and a zero time-out this sends and receives without waiting, and
    // leaves the events queued in the host for TakeEvents.
    enet_host_service(host, nullptr, 0);
    TakeEvents();
    StoreTotals();
    // TakeEvents cleared it on a disconnect event; the totals of this last pass are already
    // stored.
    if (peer == nullptr)
        return false;
    // Servicing does not wait, so without this pause the loop would keep a core busy.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void WorldClientNetworkThread::SendQueuedPackets()
{
    mailbox.SendQueued([this](const Mailbox::QueuedPacket& queued) {
        // Recorded before sending, since ENet owns the packet after a successful send and may free
        // it.
        if (networkEventCapture.IsOpen())
            networkEventCapture.RecordEnetSend(queued.channelId, PacketSize(queued.packet));
        const int result = enet_peer_send(peer, queued.channelId, queued.packet);
        ASSERT_AS(result == 0, "enet_peer_send(threadState.peer, queuedPacket.channelId, queuedPacket.packet) == 0");
    });
}

void WorldClientNetworkThread::TakeEvents()
{
    ENetEvent event;
    while (enet_host_check_events(host, &event) > 0)
    {
        // The size has to be read before Post, after which the main thread may consume the event
        // and destroy its packet.
        if (networkEventCapture.IsOpen())
            networkEventCapture.RecordEnetEvent(event.type, event.channelID, PacketSize(event.packet));
        mailbox.Post({static_cast<int32_t>(event.type), event.channelID, event.data, event.packet, event.peer});
        if (IsDisconnectEvent(event.type))
        {
            OUTPUT_PRINT("ENET_EVENT_TYPE_DISCONNECT received");
            // ENet has already reset the peer; clearing the pointer makes RunPass end the loop.
            peer = nullptr;
            break;
        }
    }
}

void WorldClientNetworkThread::StoreTotals()
{
    // The host is read only on this thread; other threads get the copy through GetTotals.
    totals.Store(*host);
}

void WorldClientNetworkThread::HandOverConnectFailure()
{
    // Called by StartConnection on the thread, or by Connect when no thread could be started.
    mailbox.Post({ENET_EVENT_TYPE_DISCONNECT, 0, 0, nullptr, nullptr});
}
