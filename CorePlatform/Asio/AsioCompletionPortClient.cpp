/*
 * Carries one connection across three kinds of thread: the owner's, a connect thread for each
 * attempt, and the port's workers that call back for the socket. Connect opens the event queue and
 * starts the thread; DoConnect binds the socket and flushes the messages kept so far. Received
 * payloads go from the worker's callback through QueueDataEvent into the queue, and
 * ProcessQueuedEvents hands them on with no lock held. Disconnect undoes this in a fixed order:
 * queue closed, connect thread ended, socket shut down, then a wait for its deletion.
 */
#include "CorePlatform/Asio/AsioCompletionPortClient.h"

#include "Core/Debug/CrashHandler.h"
#include "Core/Network/MessageConnectionListener.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "CorePlatform/Asio/AsioCompletionPortSocket.h"
#include "CorePlatform/Posix/PosixNetworkAddress.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

AsioCompletionPortClient::AsioCompletionPortClient(AsioCompletionPort& iocp)
    : name("QorClient")
    , iocp(iocp)
{
}

AsioCompletionPortClient::~AsioCompletionPortClient()
{
    // The socket calls this object back as its listener, so destruction has to wait here until the
    // socket is gone.
    Disconnect();
    ASSERT(!connectThread.IsRunning());
    ASSERT(queuedEvents.Count() == 0);
    ASSERT(!queuedEventsAllowed);
}

void AsioCompletionPortClient::Connect(const ConnectParams& connectParams)
{
    if (!ASSERT(iocp.IsSetup()))
        return;
    ASSERT(!IsConnectedOrConnecting());
    // Needed on an idle client too: when the peer closes a connection, its connect thread goes on
    // waiting for the stop event, and this releases and joins it. Messages kept until now are
    // dropped as well.
    Disconnect();

    eventLock.Lock();
    ASSERT(queuedEvents.Count() == 0);
    // Opened before the thread starts, or the outcome of a quick attempt would be dropped.
    queuedEventsAllowed = true;
    isQueueOverflowed = false;
    eventLock.Unlock();

    // The connect thread reads params without a lock, so they must be complete before it starts.
    params = connectParams;
    // The previous Disconnect left the stop event set; it would end this attempt at once.
    stopEvent.Clear();
    // Set before the start because the thread clears it when the attempt is over; set afterwards,
    // it could stay on after a quick failure.
    connectingEvent.Set();
    ASSERT(!connectThread.IsRunning());
    connectThread.Start([this] { ConnectThreadFunction(this); });
    // With no thread running, nothing else would clear the event and the client would seem to be
    // connecting for good.
    if (!ASSERT(connectThread.IsRunning()))
        connectingEvent.Clear();
}

bool AsioCompletionPortClient::IsConnectedOrConnecting() const
{
    return !disconnectedEvent.IsSet() || connectingEvent.IsSet();
}

void AsioCompletionPortClient::Send(const void* data, int32_t size)
{
    if (!ASSERT(size >= 0 && size <= AsioCompletionPortSocket::kMaxSendPayloadSize))
        return;
    connectionLock.Lock();
    // Choosing and storing happen in one hold of the lock, so a message cannot land in
    // pendingSends after DoConnect has bound the socket and flushed them.
    if (socket != nullptr)
        socket->Send(data, size);
    else
        pendingSends.Append(data, size, false);
    connectionLock.Unlock();
}

void AsioCompletionPortClient::Disconnect()
{
    ASSERT(iocp.IsSetup());

    // The queue is closed first, so that the Disconnected event which the shutdown below leads to
    // is discarded.
    eventLock.Lock();
    queuedEventsAllowed = false;
    ReleaseQueuedEvents();
    eventLock.Unlock();

    if (connectThread.IsRunning())
    {
        // Ends the thread before the socket is looked at, since it may be about to bind one. The
        // event interrupts the poll of an attempt as well as the wait that follows a successful
        // one.
        stopEvent.Set();
        connectThread.JoinWithin("IOCompletionPortClient connect");
    }

    connectionLock.Lock();
    if (socket != nullptr)
        socket->Shutdown();
    pendingSends.Consume(pendingSends.RawSize());
    // Must be released before the wait: OnSocketDeleting takes this lock and the event lock before
    // it sets the event.
    connectionLock.Unlock();

    // The workers finish the socket's deletion; no lock is held meanwhile.
    disconnectedEvent.Wait();
}

void AsioCompletionPortClient::ProcessQueuedEvents(MessageConnectionListener& listener)
{
    QueuedEvent event;
    // One event is taken at a time and the lock is free again while the listener runs, so the
    // listener can call Disconnect. That empties the queue and ends this loop, but leaves the
    // event in hand alone, as it has already been taken out.
    while (TakeQueuedEvent(event))
    {
        switch (event.type)
        {
        case AsioCompletionPortClientEventType::Connected:
            listener.OnConnected();
            break;
        case AsioCompletionPortClientEventType::ConnectFailed:
            listener.OnConnectFailed();
            break;
        case AsioCompletionPortClientEventType::Disconnected:
            listener.OnDisconnected();
            break;
        case AsioCompletionPortClientEventType::Data:
            listener.OnData(event.data, event.size);
            break;
        default:
            ASSERT(false);
            break;
        }
        // A payload lives only until its OnData returns; a listener that needs it longer has to
        // copy it.
        delete[] event.data;
    }
}

bool AsioCompletionPortClient::TakeQueuedEvent(QueuedEvent& event)
{
    eventLock.Lock();
    const bool isTaken = queuedEvents.PopFront(event);
    if (isTaken)
        queuedBytes -= QueuedCost(event);
    eventLock.Unlock();
    return isTaken;
}

// Under the event lock.
void AsioCompletionPortClient::ReleaseQueuedEvents()
{
    QueuedEvent event;
    while (queuedEvents.PopFront(event))
        delete[] event.data;
    queuedBytes = 0;
}

void AsioCompletionPortClient::ConnectThreadFunction(AsioCompletionPortClient* client)
{
    CrashHandlerThreadScope crashHandlerScope;
    OUTPUT_PRINT("THREAD BEGIN > IOCompletionPortClient::ConnectThreadFunction.");
    client->connectionLock.Lock();
    ASSERT(client->socket == NULL);
    client->connectionLock.Unlock();

    client->DoConnect();
    client->connectingEvent.Clear();

    // Left over only when the attempt failed: they are dropped.
    client->connectionLock.Lock();
    client->FlushPendingSends();
    client->connectionLock.Unlock();

    // While the connection stands the thread stays until the owner disconnects.
    if (!client->disconnectedEvent.IsSet())
        client->stopEvent.Wait();
    OUTPUT_PRINT("THREAD END > IOCompletionPortClient::ConnectThreadFunction.");
}

void AsioCompletionPortClient::DoConnect()
{
    sockaddr_in address{};
    PosixNetworkAddress::ToSockAddr(params.address, address);

    const int socketHandle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketHandle < 0)
    {
        REPORT_ERROR("%s failed to create socket: %s", name.GetBuffer(), std::strerror(errno));
        QueueEvent(AsioCompletionPortClientEventType::ConnectFailed);
        return;
    }
    const FixedString<256> addressText = params.address.ToString();
    OUTPUT_PRINT("%s connecting to %s. Socket=%d", name.GetBuffer(), addressText.GetBuffer(), socketHandle);

    const int connectError = ConnectUnlessStopped(socketHandle, address);
    if (connectError != 0)
    {
        OUTPUT_PRINT("%s failed to execute connect(): %s", name.GetBuffer(), std::strerror(connectError));
        close(socketHandle);
        QueueEvent(AsioCompletionPortClientEventType::ConnectFailed);
        return;
    }

    connectionLock.Lock();
    ASSERT(socket == NULL);
    socket = iocp.BindSocket(socketHandle, this);
    // The handle is not closed here, unlike after a failed connect: BindSocket took it over and
    // has closed it.
    if (socket == nullptr)
    {
        OUTPUT_PRINT("%s failed to bind to iocp: %s", name.GetBuffer(), std::strerror(errno));
        QueueEvent(AsioCompletionPortClientEventType::ConnectFailed);
        connectionLock.Unlock();
        return;
    }

    OUTPUT_PRINT("%s connected to %s.", name.GetBuffer(), addressText.GetBuffer());
    if (params.disableNagle)
    {
        OUTPUT_PRINT("%s disabling nagle algorithm.", name.GetBuffer());
        socket->DisableNagle();
    }
    // Cleared while the connection lock is held. OnSocketDeleting needs that lock before it sets
    // the event, so this clear cannot wipe out a set that belongs to the same socket.
    disconnectedEvent.Clear();
    // A worker may receive data at once, but OnSocketDataReceived waits for the connection lock
    // held here. Connected is therefore queued ahead of the first Data event.
    socket->PostReceive();
    QueueEvent(AsioCompletionPortClientEventType::Connected);
    // In the same hold of the lock: a message the owner sends on seeing Connected
    // must not overtake the ones kept from before.
    FlushPendingSends();
    connectionLock.Unlock();
}

int AsioCompletionPortClient::ConnectUnlessStopped(int socketHandle, const sockaddr_in& address) const
{
    const int flags = fcntl(socketHandle, F_GETFL, 0);
    // Non-blocking, so that connect returns at once and poll can watch the socket and the stop
    // event together.
    if (flags < 0 || fcntl(socketHandle, F_SETFL, flags | O_NONBLOCK) < 0)
        return errno;

    int error = 0;
    if (connect(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        error = errno;
        // An interrupted connect carries on in the background just like one in progress, so both
        // are waited for in the same way.
        if (error == EINPROGRESS || error == EINTR)
        {
            // The attempt ends with the system's own time-out at the latest.
            pollfd entries[2] = {{socketHandle, POLLOUT, 0}, {stopEvent.Fd(), POLLIN, 0}};
            int result = 0;
            do
            {
                result = poll(entries, 2, -1);
            } while (result < 0 && errno == EINTR);

            if (result < 0)
            {
                error = errno;
            }
            else if ((entries[1].revents & POLLIN) != 0)
            {
                // Tested before the socket's result: if both are ready, the stop wins.
                error = ECANCELED;
            }
            else
            {
                // Being ready only means that the attempt has ended. SO_ERROR tells how and
                // replaces EINPROGRESS in error, with 0 for success.
                socklen_t length = sizeof(error);
                if (getsockopt(socketHandle, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                    error = errno;
            }
        }
    }
    // A connection that stands up as the owner stops is not handed over.
    if (error == 0 && stopEvent.IsSet())
        error = ECANCELED;
    // Puts the saved flags back. A failed attempt skips this, as DoConnect closes its handle.
    if (error == 0 && fcntl(socketHandle, F_SETFL, flags) < 0)
        error = errno;
    return error;
}

void AsioCompletionPortClient::FlushPendingSends()
{
    while (pendingSends.HasData())
    {
        const uint8_t* data = nullptr;
        int32_t size = 0;
        pendingSends.Extract(data, size);
        // With no socket the messages are still taken out, and so discarded.
        if (socket != nullptr)
            socket->Send(data, size);
    }
}

void AsioCompletionPortClient::QueueEvent(AsioCompletionPortClientEventType type)
{
    eventLock.Lock();
    // False once Disconnect has begun, which silences late callbacks. The byte bound is not
    // applied here, so Disconnected gets in even when the queue is full of data.
    if (queuedEventsAllowed)
    {
        QueuedEvent event;
        event.type = type;
        if (queuedEvents.PushBack(event))
            queuedBytes += QueuedCost(event);
    }
    eventLock.Unlock();
}

bool AsioCompletionPortClient::QueueDataEvent(const uint8_t* data, int32_t size)
{
    eventLock.Lock();
    // Stays true for messages dropped because the queue is closed or has already overflowed, so
    // the overflow is reported, and the shutdown asked for, only once.
    bool isQueued = true;
    if (queuedEventsAllowed && !isQueueOverflowed)
    {
        QueuedEvent event;
        event.type = AsioCompletionPortClientEventType::Data;
        event.size = size;
        // One message always fits, however large the port lets it be.
        const int64_t maxQueuedBytes = iocp.MaxQueuedBytes();
        // Taking an entry as 24 bytes and the bound as 1000: a waiting 500-byte message costs 524,
        // and a second would bring the sum to 1048, so it is refused. With nothing waiting the sum
        // is not tested.
        if (queuedBytes > 0 && queuedBytes + QueuedCost(event) > maxQueuedBytes)
        {
            OUTPUT_PRINT("%s closing the connection: the received messages waiting to be handled would exceed %lld "
                         "bytes.",
                         name.GetBuffer(), static_cast<long long>(maxQueuedBytes));
            isQueueOverflowed = true;
            isQueued = false;
        }
        else
        {
            event.data = new uint8_t[size];
            if (size > 0)
                std::memcpy(event.data, data, static_cast<size_t>(size));
            if (queuedEvents.PushBack(event))
                queuedBytes += QueuedCost(event);
            else
                delete[] event.data;
        }
    }
    eventLock.Unlock();
    return isQueued;
}

void AsioCompletionPortClient::OnSocketDeleting(AsioCompletionPortSocket* _socket)
{
    OUTPUT_PRINT("%s - OnSocketDeleting.", name.GetBuffer());
    connectionLock.Lock();
    ASSERT(socket == _socket);
    socket = nullptr;
    connectionLock.Unlock();
    QueueEvent(AsioCompletionPortClientEventType::Disconnected);
    // Has to be the last step: once it is set, Disconnect can return and the owner may destroy the
    // client or connect again. Queued any later, the Disconnected event could end up among those
    // of the next connection.
    disconnectedEvent.Set();
}

void AsioCompletionPortClient::OnSocketDataReceived(AsioCompletionPortSocket* _socket, const uint8_t* payload,
                                                    int32_t length)
{
    // The lock does more than cover the check: it holds a worker back until DoConnect has queued
    // Connected.
    connectionLock.Lock();
    ASSERT(socket == _socket);
    connectionLock.Unlock();
    // Receiving goes on only while the owner keeps up; the Disconnected event follows the close.
    if (!QueueDataEvent(payload, length))
        _socket->Shutdown();
}

void AsioCompletionPortClient::OnSocketDataSent(AsioCompletionPortSocket*, int32_t)
{
}
