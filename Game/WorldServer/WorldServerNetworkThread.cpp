/*
 * Runs the ENet host on its own thread and trades packets and events with the main thread through
 * locked lists. One pass sends the queued packets, drops requested peers, services ENet and stores
 * the totals, then sleeps; received packets and disconnections wait until ConsumeEvents hands them
 * to the owner. A peer's data points to its client from OnConnect until the peer goes, and the
 * Disconnect event is the last to carry that client. StopListening has to come before another
 * StartListening, even when the thread got no host.
 */
#include "Game/WorldServer/WorldServerNetworkThread.h"

#include "Core/Utility/Output.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

#include <algorithm>
#include <chrono>
#include <enet/enet.h>
#include <functional>
#include <system_error>

namespace
{
WorldServerNetworkClient* ClientOf(const ENetPeer* peer)
{
    return static_cast<WorldServerNetworkClient*>(peer->data);
}
}

WorldServerNetworkThread::WorldServerNetworkThread(Owner& owner)
    : owner(owner)
{
}

WorldServerNetworkThread::~WorldServerNetworkThread()
{
    ASSERT_AS(!thread.joinable(), "threadHandle == NULL");
    ASSERT_AS(events.empty(), "events.Count() == 0");
    ASSERT_AS(queuedPackets.empty(), "queuedPackets.Count() == 0");
    ASSERT(!isQueueingPackets);
    ASSERT(!isConsumingEvents);
    ASSERT_AS(host == nullptr, "host == NULL");
    // Destroying a std::thread that is still joinable ends the program, so it is stopped here even
    // after the assertions reported it.
    if (thread.joinable())
        StopListening();
}

void WorldServerNetworkThread::StartListening(const WorldServerNetworkStartParams& startParams)
{
    if (!ASSERT(!IsRunning()) || !ASSERT(!shouldStopListening.load()) || !ASSERT_AS(host == nullptr, "host == NULL"))
        return;
    params = startParams;
    {
        const std::lock_guard<std::mutex> guard(startLock);
        hasStarted = false;
    }
    try
    {
        thread = std::thread(&WorldServerNetworkThread::ThreadFunc, this);
    }
    catch (const std::system_error& error)
    {
        REPORT_ERROR("WorldServerNetworkThread could not start { Error:%s }", error.what());
        // No thread exists that could set hasStarted, so the wait below would never end.
        return;
    }
    // The host is made at once; its starters learn whether the port could be had.
    std::unique_lock<std::mutex> guard(startLock);
    // The predicate covers a thread that called SetStarted before this wait began: hasStarted is
    // then already true and no notification is needed.
    startChanged.wait(guard, [this] { return hasStarted; });
}

void WorldServerNetworkThread::StopListening()
{
    if (thread.joinable())
    {
        shouldStopListening.store(true);
        thread.join();
        // Reset only after the join: the loop could miss a flag taken back earlier, and
        // StartListening refuses to run while it is set.
        shouldStopListening.store(false);
    }
    std::vector<Event> undelivered;
    {
        const std::lock_guard<std::mutex> guard(eventsLock);
        undelivered.swap(events);
    }
    for (const Event& event : undelivered)
    {
        if (event.packet != nullptr)
            enet_packet_destroy(event.packet);
    }
    std::vector<QueuedPacket> unsent;
    {
        const std::lock_guard<std::mutex> guard(queueLock);
        unsent.swap(queuedPackets);
    }
    DestroyUntakenPackets(unsent);
    {
        const std::lock_guard<std::mutex> guard(queueLock);
        droppedSocketUids.clear();
    }
    totals.Clear();
}

void WorldServerNetworkThread::BeginQueueing()
{
    // The lock stays held until EndQueueing, so the network thread sees a batch whole or not at
    // all. Both calls must come from one thread, without DropPeer between them, as it takes the
    // same non-recursive lock.
    queueLock.lock();
    ASSERT(!isQueueingPackets);
    isQueueingPackets = true;
}

void WorldServerNetworkThread::EndQueueing()
{
    ASSERT(isQueueingPackets);
    isQueueingPackets = false;
    queueLock.unlock();
}

void WorldServerNetworkThread::QueuePacket(int32_t channelId, ENetPacket* packet, int32_t socketUid)
{
    if (packet == nullptr || !ASSERT(isQueueingPackets))
        return;
    queuedPackets.push_back({channelId, packet, socketUid});
}

void WorldServerNetworkThread::DropPeer(int32_t socketUid)
{
    const std::lock_guard<std::mutex> guard(queueLock);
    droppedSocketUids.push_back(socketUid);
}

void WorldServerNetworkThread::ConsumeEvents()
{
    // Held while the handlers run, so the network thread waits if it has an event to add. A
    // handler must not call ConsumeEvents or StopListening, which would lock this mutex again.
    const std::lock_guard<std::mutex> guard(eventsLock);
    if (events.empty())
        return;
    if (!ASSERT(!isConsumingEvents))
        return;
    isConsumingEvents = true;
    for (const Event& event : events)
    {
        if (event.type == EventType::Disconnect)
            owner.OnClientDisconnected(*event.client);
        else
            owner.OnPacketReceived(*event.client, event.channelId, *event.packet);
    }
    for (const Event& event : events)
    {
        if (event.packet != nullptr)
            enet_packet_destroy(event.packet);
    }
    events.clear();
    isConsumingEvents = false;
}

ENetTotals WorldServerNetworkThread::GetTotals() const
{
    return totals.Load();
}

void WorldServerNetworkThread::SetStarted(bool hasHost)
{
    isListening.store(hasHost);
    const std::lock_guard<std::mutex> guard(startLock);
    hasStarted = true;
    startChanged.notify_all();
}

void WorldServerNetworkThread::ThreadFunc()
{
    OUTPUT_PRINT("THREAD BEGIN > WorldServerNetworkThread::ThreadFunc.");
    ListenLoop();
    isListening.store(false);
    OUTPUT_PRINT("THREAD END > WorldServerNetworkThread::ThreadFunc.");
}

void WorldServerNetworkThread::ListenLoop()
{
    ASSERT_AS(host == nullptr, "host == NULL");
    // 4095 is the largest count that gets a host; 4096 and above leave host null and end as a
    // failed start.
    if (params.peerCount < kMaxPeerCount)
    {
        ENetAddress address{};
        address.host = params.bindAddress;
        address.port = static_cast<enet_uint16>(params.port);
        host = enet_host_create(
            &address, static_cast<size_t>(params.peerCount), static_cast<size_t>(params.channelCount),
            static_cast<enet_uint32>(params.incomingBandwidth), static_cast<enet_uint32>(params.outgoingBandwidth));
    }
    if (host == nullptr)
    {
        REPORT_ERROR("enet_host_create failed");
        SetStarted(false);
        return;
    }
    // enet_host_create fills in ENet's own limit, so this one has to be set after it and before
    // the first service.
    host->maximumPacketSize = params.maximumPacketSize;
    SetStarted(true);
    while (host != nullptr)
    {
        if (shouldStopListening.load())
        {
            DisconnectAll();
            continue;
        }
        SendQueuedPackets();
        DropRequestedPeers();
        Service();
        StoreTotals();
        // Service returns without waiting, so without this sleep the loop would keep a core busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WorldServerNetworkThread::DisconnectAll()
{
    // No Disconnect events are made here: the owner is not told of peers that were still connected
    // at the stop.
    for (const auto& [socketUid, peer] : peerMap)
    {
        enet_peer_disconnect_now(peer, 0);
        peer->data = nullptr;
    }
    peerMap.clear();
    enet_host_destroy(host);
    host = nullptr;
}

void WorldServerNetworkThread::DestroyUntakenPackets(std::vector<QueuedPacket>& queued)
{
    // A broadcast shares one packet among its entries: each distinct packet is looked at once. The
    // entries are grouped by packet where they lie, since the queue is emptied after this; a list
    // of the distinct packets of its own would allocate at every send.
    std::sort(queued.begin(), queued.end(),
              [](const QueuedPacket& lhs, const QueuedPacket& rhs) { return std::less<>()(lhs.packet, rhs.packet); });
    // If A lies below B in memory, packets A, B, A are sorted to A, A, B and only entries 0 and 2
    // are looked at. The neighbour is compared first, so a packet just destroyed is not read
    // through its second entry. A count above 0 means ENet holds the packet and frees it itself.
    for (size_t i = 0; i < queued.size(); ++i)
    {
        ENetPacket* packet = queued[i].packet;
        if ((i == 0 || queued[i - 1].packet != packet) && packet->referenceCount == 0)
            enet_packet_destroy(packet);
    }
}

void WorldServerNetworkThread::SendQueuedPackets()
{
    const std::lock_guard<std::mutex> guard(queueLock);
    if (queuedPackets.empty())
        return;
    for (const QueuedPacket& entry : queuedPackets)
    {
        const auto found = peerMap.find(entry.socketUid);
        if (found == peerMap.end())
            continue;
        ENetPeer* peer = found->second;
        if (peer->state != ENET_PEER_STATE_CONNECTED)
        {
            OUTPUT_PRINT("Warning. WorldServerNetworkThread not sending packet as peer->state != "
                         "ENET_PEER_STATE_CONNECTED. { SocketUid:%d , peer->state:%d }",
                         entry.socketUid, static_cast<int32_t>(peer->state));
            continue;
        }
        const int result = enet_peer_send(peer, static_cast<enet_uint8>(entry.channelId), entry.packet);
        ASSERT_AS(result == 0, "enet_peer_send(peer, queuedPacket.channelId, queuedPacket.packet) == 0");
    }
    // Only after the whole loop is it known which packets were taken: a successful enet_peer_send
    // raises the reference count, and a later entry may still take a packet that earlier ones did
    // not.
    DestroyUntakenPackets(queuedPackets);
    queuedPackets.clear();
}

void WorldServerNetworkThread::DropRequestedPeers()
{
    std::vector<int32_t> dropped;
    {
        const std::lock_guard<std::mutex> guard(queueLock);
        if (droppedSocketUids.empty())
            return;
        // Swapped out so that the queue lock is released before the events lock is taken below;
        // the main thread takes them in the opposite order, and holding both here could deadlock.
        dropped.swap(droppedSocketUids);
    }
    for (const int32_t socketUid : dropped)
    {
        const auto found = peerMap.find(socketUid);
        if (found == peerMap.end())
            continue;
        ENetPeer* peer = found->second;
        WorldServerNetworkClient* client = ClientOf(peer);
        peerMap.erase(found);
        peer->data = nullptr;
        // Now, not once the peer agrees: a peer that is gone or hostile never would.
        enet_peer_disconnect_now(peer, 0);
        if (client == nullptr)
            continue;
        // enet_peer_disconnect_now raises no ENet event, so OnDisconnect will not run for this
        // peer and its event is made here.
        const std::lock_guard<std::mutex> guard(eventsLock);
        events.push_back({EventType::Disconnect, 0, nullptr, client});
    }
}

void WorldServerNetworkThread::Service()
{
    // With a null event ENet sends and receives but dispatches nothing; the loop below then takes
    // out what came in.
    enet_host_service(host, nullptr, 0);
    ENetEvent event;
    while (enet_host_check_events(host, &event) > 0)
    {
        switch (event.type)
        {
        case ENET_EVENT_TYPE_CONNECT:
            OnConnect(event.peer);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            OnDisconnect(event.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            OnReceive(event.peer, event.channelID, event.packet);
            break;
        default:
            ASSERT(false);
            break;
        }
    }
}

void WorldServerNetworkThread::OnConnect(ENetPeer* peer)
{
    const uint32_t address = peer->address.host;
    // The new peer is not in peerMap yet, so only the others are counted: with a bound of 12, the
    // twelfth connection finds 11 and is let in, the thirteenth finds 12 and is refused. A bound
    // of 0 refuses none.
    const int32_t fromAddress =
        static_cast<int32_t>(std::count_if(peerMap.begin(), peerMap.end(), [address](const auto& entry) {
            return entry.second->address.host == address;
        }));
    if (params.maxPeersPerAddress > 0 && fromAddress >= params.maxPeersPerAddress)
    {
        OUTPUT_PRINT("Server refused a connection: its address holds %d already. { Ip:%u.%u.%u.%u }", fromAddress,
                     address & 0xFFu, (address >> 8) & 0xFFu, (address >> 16) & 0xFFu, (address >> 24) & 0xFFu);
        enet_peer_disconnect_now(peer, 0);
        return;
    }
    // A set time-out serves as both minimum and maximum: 8000 gives 8000 and 8000, while 0 gives
    // 5000 and 30000.
    const int32_t timeout = params.timeoutMilliseconds;
    enet_peer_timeout(peer, kPeerTimeoutLimit,
                      static_cast<enet_uint32>(timeout != 0 ? timeout : kDefaultTimeoutMinimumMilliseconds),
                      static_cast<enet_uint32>(timeout != 0 ? timeout : kDefaultTimeoutMaximumMilliseconds));
    char ip[WorldServerNetworkClient::kIpCapacity] = {};
    // The address is in network byte order, so on a little-endian machine the lowest byte is the
    // first number: 0x0100007F becomes 127.0.0.1.
    snprintf(ip, sizeof(ip), "%u.%u.%u.%u", address & 0xFFu, (address >> 8) & 0xFFu, (address >> 16) & 0xFFu,
             (address >> 24) & 0xFFu);
    WorldServerNetworkClient* client = owner.CreateClient(ip);
    ASSERT_AS(peer->data == nullptr, "event.peer->data == NULL");
    peer->data = client;
    peerMap[client->SocketUid()] = peer;
}

void WorldServerNetworkThread::OnDisconnect(ENetPeer* peer)
{
    WorldServerNetworkClient* client = ClientOf(peer);
    if (!ASSERT_AS(client != nullptr, "client != NULL"))
        return;
    const auto found = peerMap.find(client->SocketUid());
    ASSERT_AS(found != peerMap.end() && found->second == peer, "peerMap.At(client->SocketUid()) == event.peer");
    if (found != peerMap.end())
        peerMap.erase(found);
    peer->data = nullptr;
    // Pushed last: once the event is in the list the client is the main thread's to delete, so
    // neither the peer nor the map may still lead to it.
    const std::lock_guard<std::mutex> guard(eventsLock);
    events.push_back({EventType::Disconnect, 0, nullptr, client});
}

void WorldServerNetworkThread::OnReceive(ENetPeer* peer, int32_t channelId, ENetPacket* packet)
{
    WorldServerNetworkClient* client = ClientOf(peer);
    if (client == nullptr)
    {
        // No event will carry this packet, so it has to be freed here.
        enet_packet_destroy(packet);
        return;
    }
    const std::lock_guard<std::mutex> guard(eventsLock);
    events.push_back({EventType::Receive, channelId, packet, client});
}

void WorldServerNetworkThread::StoreTotals()
{
    totals.Store(*host);
}
