// Where a network's main thread and its ENet thread meet. The thread posts the events it takes
// from ENet, each with the sender its owner knows the peer by, and the main thread takes them all
// once a frame; the main thread queues the packets to send, each with the socket it goes to, and
// the thread takes them all on its next pass. Each list has a lock of its own, held for an append,
// a swap or the pass over the queue; no code holds both.
//
// Ownership: a received packet is the mailbox's until its event has been handled; a queued packet
// until the thread handed it to ENet. What is left when the mailbox is emptied or destroyed is
// destroyed with it, a packet queued for several sockets once.
#pragma once

#include "Core/Utility/Output.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

typedef struct _ENetPacket ENetPacket;

// ENet's destruction of a packet, for the mailbox's template.
void DestroyENetPacket(ENetPacket* packet);
// Whether ENet holds the packet for a peer.
bool IsENetPacketTaken(const ENetPacket* packet);

template <typename Sender>
class ENetMailbox
{
public:
    // ENet's event as the thread took it: its type (ENetEventType), channel and data, the packet
    // of a receive and who sent it.
    struct Event
    {
        int32_t type = 0;
        uint8_t channelId = 0;
        uint32_t data = 0;
        ENetPacket* packet = nullptr;
        Sender* sender = nullptr;
    };
    // A packet to send on the channel to the socket; a connection of one peer sends on socket 0.
    struct QueuedPacket
    {
        uint8_t channelId = 0;
        ENetPacket* packet = nullptr;
        int32_t socketUid = 0;
    };

    ENetMailbox() = default;
    ~ENetMailbox()
    {
        ASSERT(!isQueueing);
        ASSERT(!isConsuming);
        DestroyAll();
    }
    ENetMailbox(const ENetMailbox&) = delete;
    ENetMailbox& operator=(const ENetMailbox&) = delete;

    // Network thread.
    void Post(const Event& event)
    {
        const std::lock_guard<std::mutex> guard(eventsLock);
        events.push_back(event);
    }

    // Network thread: each queued packet to send(entry), in order, under the queue lock; then
    // every packet that no peer took is destroyed, once, and the queue is empty.
    template <typename Send>
    void SendQueued(Send&& send)
    {
        const std::lock_guard<std::mutex> guard(queueLock);
        if (queuedPackets.empty())
            return;
        for (const QueuedPacket& entry : queuedPackets)
            send(entry);
        DestroyUntakenQueuedPackets();
    }

    // Main thread: the queue stays locked between the two, so that one packet can be queued for
    // several sockets before the thread sends any of it.
    void BeginQueueing()
    {
        queueLock.lock();
        ASSERT(!isQueueing);
        isQueueing = true;
    }
    void EndQueueing()
    {
        ASSERT(isQueueing);
        isQueueing = false;
        queueLock.unlock();
    }
    bool IsQueueing() const { return isQueueing; }
    // Between BeginQueueing and EndQueueing.
    void Queue(const QueuedPacket& entry)
    {
        if (ASSERT(isQueueing))
            queuedPackets.push_back(entry);
    }
    // One packet for one socket, the queue locked around it.
    void QueueOne(const QueuedPacket& entry)
    {
        BeginQueueing();
        Queue(entry);
        EndQueueing();
    }

    // Main thread: every event posted so far to handle(event), in order, outside the lock; a
    // receive's packet is destroyed once its event is handled. A handler may empty the mailbox
    // meanwhile (its owner torn down): the events already taken are still handed over.
    template <typename Handle>
    void Consume(Handle&& handle)
    {
        if (!ASSERT(!isConsuming))
            return;
        {
            const std::lock_guard<std::mutex> guard(eventsLock);
            if (events.empty())
                return;
            eventsBeingConsumed.swap(events);
            events.clear();
        }
        isConsuming = true;
        for (const Event& event : eventsBeingConsumed)
        {
            handle(event);
            if (event.packet != nullptr)
                DestroyENetPacket(event.packet);
        }
        eventsBeingConsumed.clear();
        isConsuming = false;
    }

    // The packets of the events not handed over and of the queued packets not sent, destroyed.
    void DestroyAll()
    {
        std::vector<Event> undelivered;
        {
            const std::lock_guard<std::mutex> guard(eventsLock);
            undelivered.swap(events);
        }
        for (const Event& event : undelivered)
        {
            if (event.packet != nullptr)
                DestroyENetPacket(event.packet);
        }
        const std::lock_guard<std::mutex> guard(queueLock);
        DestroyUntakenQueuedPackets();
    }

    bool IsEmpty()
    {
        const std::lock_guard<std::mutex> eventsGuard(eventsLock);
        if (!events.empty())
            return false;
        const std::lock_guard<std::mutex> queueGuard(queueLock);
        return queuedPackets.empty();
    }

private:
    // Under the queue lock.
    void DestroyUntakenQueuedPackets()
    {
        // A broadcast shares one packet among its entries: each distinct packet is looked at once.
        distinctPackets.clear();
        for (const QueuedPacket& entry : queuedPackets)
            distinctPackets.push_back(entry.packet);
        std::sort(distinctPackets.begin(), distinctPackets.end());
        distinctPackets.erase(std::unique(distinctPackets.begin(), distinctPackets.end()), distinctPackets.end());
        for (ENetPacket* packet : distinctPackets)
        {
            if (!IsENetPacketTaken(packet))
                DestroyENetPacket(packet);
        }
        queuedPackets.clear();
    }

    std::mutex eventsLock;
    std::vector<Event> events;
    // Main thread only.
    std::vector<Event> eventsBeingConsumed;
    bool isConsuming = false;

    std::mutex queueLock;
    std::vector<QueuedPacket> queuedPackets;
    // Under the queue lock.
    std::vector<ENetPacket*> distinctPackets;
    bool isQueueing = false;
};
