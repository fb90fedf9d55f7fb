// One outgoing connection that carries whole messages (the online service's), as the game
// reaches it: the platform's completion-port client stands behind it. Its worker threads only
// queue events; the owner takes them on its own thread with ProcessQueuedEvents.
#pragma once

#include "Core/Network/IpAddressAndPort.h"

#include <cstdint>

class MessageConnectionListener;

class MessageConnection
{
public:
    struct ConnectParams
    {
        IpAddressAndPort address;
        // Sets TCP_NODELAY on the connected socket.
        bool disableNagle = false;
    };

    virtual ~MessageConnection() = default;

    // Starts an attempt and returns at once; the outcome arrives as a Connected or
    // ConnectFailed event. The connection must be idle.
    virtual void Connect(const ConnectParams& params) = 0;
    // While an attempt is under way.
    virtual bool IsConnecting() const = 0;
    // From the moment the attempt succeeds until the socket is gone.
    virtual bool IsConnected() const = 0;
    virtual bool IsConnectedOrConnecting() const = 0;
    // One message of size bytes (copied): sent at once while connected, otherwise kept for the
    // next connection.
    virtual void Send(const void* data, int32_t size) = 0;
    // Ends any attempt or connection and drops every queued event and kept message: no event of
    // the ended connection ever reaches the listener.
    virtual void Disconnect() = 0;
    // Hands every queued event, oldest first, to the listener on the calling thread.
    virtual void ProcessQueuedEvents(MessageConnectionListener& listener) = 0;
};
