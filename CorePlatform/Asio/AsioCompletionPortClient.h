// One outgoing TCP connection of the online service over the completion port
// (stands in for IOCompletionPortClient). It connects on a thread of its own,
// keeps the messages sent before the connection stands and sends them first,
// turns the workers' socket callbacks into a queue of events and hands those to
// its owner on the owner's thread. Payloads are opaque here.
//
// Events seen by the owner for one connection: Connected, any number of Data
// in stream order, then Disconnected when the peer or the network closed it;
// or a single ConnectFailed. Disconnect by the owner ends the sequence without
// an event.
//
// Received messages wait for the owner up to the port's MaxQueuedBytes; an owner that
// falls further behind has its connection closed (one report, then Disconnected) rather
// than the queue growing without bound.
//
// Unlike the blocking connect of the original, the connect waits for the stop
// event too, so that Disconnect (and so shutting down) never waits for the
// system's connection time-out.
//
// Lock order: the connection lock, then the event lock or the port's pool lock.
#pragma once

#include "Core/Network/IpAddressAndPort.h"
#include "Core/Network/MessageConnection.h"
#include "Core/Network/SocketDataBuffer.h"
#include "Core/String/FixedString.h"
#include "Core/Type/GrowingQueue.h"
#include "Core/Utility/BoundedThread.h"
#include "CorePlatform/Asio/AsioCompletionPortClientEventType.h"
#include "CorePlatform/Asio/AsioCompletionPortSocketListener.h"
#include "CorePlatform/Posix/PosixEvent.h"
#include "CorePlatform/Posix/PosixThreadLock.h"

#include <cstdint>

struct sockaddr_in;
class AsioCompletionPort;
class MessageConnectionListener;

class AsioCompletionPortClient : public MessageConnection, private AsioCompletionPortSocketListener
{
public:
    static constexpr int32_t kPendingSendCapacity = 1000;

    explicit AsioCompletionPortClient(AsioCompletionPort& iocp);
    ~AsioCompletionPortClient() override;
    AsioCompletionPortClient(const AsioCompletionPortClient&) = delete;
    AsioCompletionPortClient& operator=(const AsioCompletionPortClient&) = delete;

    // Starts an attempt and returns at once; the outcome arrives as a Connected
    // or ConnectFailed event. The client must be idle.
    void Connect(const ConnectParams& params) override;
    bool IsConnecting() const override { return connectingEvent.IsSet(); }
    // The disconnected state is not set: the socket is bound and not yet deleted.
    bool IsConnected() const override { return !disconnectedEvent.IsSet(); }
    bool IsConnectedOrConnecting() const override;
    // One message of size bytes (copied): sent at once as a frame while
    // connected, otherwise kept for the next connection.
    void Send(const void* data, int32_t size) override;
    // Ends any attempt or connection, drops every queued event and kept message
    // and returns once the socket is gone. No event results from it.
    void Disconnect() override;
    // Hands every queued event, oldest first, to the listener on the calling
    // thread; the listener may Send, Connect or Disconnect from inside.
    void ProcessQueuedEvents(MessageConnectionListener& listener) override;

    const char* Name() const { return name.GetBuffer(); }

private:
    struct QueuedEvent
    {
        AsioCompletionPortClientEventType type = AsioCompletionPortClientEventType::Invalid;
        // A heap copy of a payload, owned by the queue; null for the other types.
        uint8_t* data = nullptr;
        int32_t size = 0;
    };

    static void ConnectThreadFunction(AsioCompletionPortClient* client);
    void DoConnect();
    // 0 once connected, else the error number (ECANCELED when stopped).
    int ConnectUnlessStopped(int socketHandle, const sockaddr_in& address) const;
    // Under the connection lock.
    void FlushPendingSends();
    void QueueEvent(AsioCompletionPortClientEventType type);
    // False when the message would take the queue above its bound: it is dropped.
    bool QueueDataEvent(const uint8_t* data, int32_t size);
    // Takes the oldest event out under the event lock; false when none waits.
    bool TakeQueuedEvent(QueuedEvent& event);
    void ReleaseQueuedEvents();
    static int64_t QueuedCost(const QueuedEvent& event) { return sizeof(QueuedEvent) + event.size; }

    void OnSocketDeleting(AsioCompletionPortSocket* socket) override;
    void OnSocketDataReceived(AsioCompletionPortSocket* socket, const uint8_t* payload, int32_t length) override;
    void OnSocketDataSent(AsioCompletionPortSocket* socket, int32_t byteCount) override;

    FixedString<256> name;
    AsioCompletionPort& iocp;
    // Guards socket and pendingSends.
    PosixThreadLock connectionLock;
    AsioCompletionPortSocket* socket = nullptr;
    // Set by Connect, cleared when the connect thread's attempt is over.
    PosixEvent connectingEvent{false};
    // Set by Disconnect to release the connect thread, also from its connect.
    PosixEvent stopEvent{false, true};
    // Clear while a connection stands, until its socket is deleted.
    PosixEvent disconnectedEvent{true};
    BoundedThread connectThread;
    ConnectParams params;
    // Messages sent while no socket exists, each behind its frame header.
    SocketDataBuffer pendingSends{kPendingSendCapacity};
    // Guards the fields below.
    PosixThreadLock eventLock;
    GrowingQueue<QueuedEvent> queuedEvents;
    bool queuedEventsAllowed = false;
    // The queued events' cost: their payloads and entries.
    int64_t queuedBytes = 0;
    // Set when a message met the bound; later ones of the connection are dropped.
    bool isQueueOverflowed = false;
};
