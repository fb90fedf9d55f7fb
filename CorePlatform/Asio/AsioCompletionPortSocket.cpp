/*
 * Drives one TCP connection through Asio. PostReceive and Send start asynchronous operations,
 * whose completions arrive in OnReceiveCompleted and OnSendCompleted; these pass successful
 * transfers to HandleCompletion, which calls the listener or the frame parser, and then give their
 * reference back. Each operation takes its reference before it starts, so the count cannot fall to
 * zero under a pending one. ReleaseReference may delete the object, so it has to be the last call
 * of a completion. The listener is called without the native lock held.
 */
#include "CorePlatform/Asio/AsioCompletionPortSocket.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "CorePlatform/Asio/AsioCompletionPortSocketListener.h"
#include "CorePlatform/Posix/PosixThreadSystem.h"

#include <asio/buffer.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstring>
#include <mutex>

// Asio's socket object may not be used by two threads at once, and completions
// of one socket run on both workers while the owner's threads send: every call
// into it is made under the lock.
struct AsioCompletionPortSocket::Native
{
    explicit Native(asio::io_context& context)
        : socket(context)
    {
    }

    asio::ip::tcp::socket socket;
    // Not recursive: StartSend expects it to be held, while PostReceive, SendOverlapped and
    // Shutdown take it themselves and must be called without it.
    std::mutex lock;
    // Sends leave one at a time so that frames never interleave on the stream;
    // the head is the one being written.
    AsioOperation* sendHead = nullptr;
    AsioOperation* sendTail = nullptr;
};

namespace
{
uint32_t ReadFrameLength(const uint8_t* frame)
{
    // Byte 0 is not part of the length. Bytes 2C 01 00 00 at offsets 1 to 4 give 44 + 256 = 300.
    // Each byte is widened before its shift, so a high top byte cannot overflow a signed int.
    return static_cast<uint32_t>(frame[1]) | (static_cast<uint32_t>(frame[2]) << 8) |
           (static_cast<uint32_t>(frame[3]) << 16) | (static_cast<uint32_t>(frame[4]) << 24);
}
}

AsioCompletionPortSocket::AsioCompletionPortSocket(AsioCompletionPort& port, int socketHandle,
                                                   AsioCompletionPortSocketListener* listener)
    : port(port)
    , socketHandle(socketHandle)
    , listener(listener)
    , native(new Native(*port.Context()))
{
    recvOverlapped.usage = AsioOperationUsage::Receive;
    recvOverlapped.length = kReceiveBufferSize;
    recvOverlapped.data = receiveBuffer;
}

AsioCompletionPortSocket::~AsioCompletionPortSocket()
{
    ASSERT(overlappedRefCount == 0);
    ASSERT(socketHandle == kInvalidSocketHandle);
    delete native;
}

bool AsioCompletionPortSocket::Associate(FixedString<256>& errorText)
{
    asio::error_code error;
    native->socket.assign(asio::ip::tcp::v4(), socketHandle, error);
    if (error)
    {
        // The socket object stays closed; the port closes the handle itself.
        errorText = error.message().c_str();
        return false;
    }
    return true;
}

void AsioCompletionPortSocket::PostReceive()
{
    ASSERT(HasReceiveCompleted());
    isReceiveInFlight = true;
    // Counted before the read starts, because another worker may run the completion before this
    // function returns. Asio does not run the handler inside the starting call, so holding the
    // lock here cannot deadlock.
    ++overlappedRefCount;
    std::lock_guard<std::mutex> guard(native->lock);
    native->socket.async_read_some(
        asio::buffer(receiveBuffer, kReceiveBufferSize), [this](const asio::error_code& error, size_t byteCount) {
            OnReceiveCompleted(!error, static_cast<int32_t>(byteCount), error ? error.message().c_str() : "");
        });
}

void AsioCompletionPortSocket::Send(const void* payload, int32_t size)
{
    if (!ASSERT(size >= 0 && size <= kMaxSendPayloadSize))
        return;
    AsioOperation* record = port.AllocateSendRecord(size);
    const int32_t dataSize = size;
    // The record comes from the port with its length field already filled in; only the payload is
    // copied behind the header.
    ASSERT(static_cast<uint32_t>(dataSize) == ReadFrameLength(record->data));
    if (size > 0)
        std::memcpy(record->data + SocketDataBuffer::kFrameHeaderSize, payload, static_cast<size_t>(size));
    SendOverlapped(record);
}

void AsioCompletionPortSocket::SendOverlapped(AsioOperation* record)
{
    // A live socket normally has its receive counted, so a send raises the count from 1 to 2.
    // Reaching 1 means that no operation was left and ReleaseReference is already winding the
    // socket down.
    if (++overlappedRefCount == 1)
    {
        OUTPUT_PRINT("{{%d}} Aborting OverlappedSend. RefCount == 1 indicates is being deleted on another thread. "
                     "Socket=%d",
                     PosixThreadSystem::CallingThreadId(), socketHandle);
        port.FreeSendRecord(record);
        // The deleting thread re-reads the count once its listener has returned;
        // the abandoned send must not keep the socket alive for ever.
        --overlappedRefCount;
        return;
    }
    std::lock_guard<std::mutex> guard(native->lock);
    record->next = nullptr;
    record->sentCount = 0;
    if (native->sendTail != nullptr)
    {
        // A write is already under way. OnSendCompleted starts this record once those ahead of it
        // have left the queue.
        native->sendTail->next = record;
        native->sendTail = record;
        return;
    }
    native->sendHead = record;
    native->sendTail = record;
    StartSend(record);
}

void AsioCompletionPortSocket::StartSend(AsioOperation* record)
{
    native->socket.async_write_some(asio::buffer(record->data + record->sentCount, record->length - record->sentCount),
                                    [this, record](const asio::error_code& error, size_t byteCount) {
                                        OnSendCompleted(record, !error, static_cast<int32_t>(byteCount),
                                                        error ? error.message().c_str() : "");
                                    });
}

void AsioCompletionPortSocket::OnReceiveCompleted(bool succeeded, int32_t byteCount, const char* errorText)
{
    // Cleared before the data is handled, since PostReceive asserts that no receive is in flight.
    // A new receive raises the count before this one's reference is released, so the socket
    // survives the change-over.
    isReceiveInFlight = false;
    if (succeeded && byteCount > 0)
    {
        HandleCompletion(&recvOverlapped, byteCount);
    }
    else
    {
        // A failure, or the peer closing: no new receive.
        LogFailedCompletion(succeeded ? "The peer closed the connection" : errorText);
    }
    ReleaseReference();
}

void AsioCompletionPortSocket::OnSendCompleted(AsioOperation* record, bool succeeded, int32_t byteCount,
                                               const char* errorText)
{
    if (succeeded && byteCount > 0)
    {
        // If 200 bytes of a 305-byte frame were taken, sentCount becomes 200 and the next write
        // covers the remaining 105. The record stays at the head, so no other frame can slip in
        // between.
        record->sentCount += static_cast<uint32_t>(byteCount);
        if (record->sentCount < record->length)
        {
            // A partial send: the rest goes out under the same reference.
            std::lock_guard<std::mutex> guard(native->lock);
            StartSend(record);
            return;
        }
    }

    {
        std::lock_guard<std::mutex> guard(native->lock);
        ASSERT(native->sendHead == record);
        // The successor is read before the record goes back to the port. The next write is started
        // even after a failure, so that each queued record gets a completion that frees it and
        // returns its reference.
        native->sendHead = record->next;
        if (native->sendHead == nullptr)
            native->sendTail = nullptr;
        else
            StartSend(native->sendHead);
    }

    if (succeeded && byteCount > 0)
    {
        // Reports the whole frame, header included, and not just the bytes of the last partial
        // write.
        HandleCompletion(record, static_cast<int32_t>(record->length));
    }
    else
    {
        port.FreeSendRecord(record);
        LogFailedCompletion(succeeded ? "Nothing was sent" : errorText);
    }
    ReleaseReference();
}

void AsioCompletionPortSocket::HandleCompletion(AsioOperation* record, int32_t byteCount)
{
    switch (record->usage)
    {
    case AsioOperationUsage::Send:
        port.FreeSendRecord(record);
        listener->OnSocketDataSent(this, byteCount);
        break;
    case AsioOperationUsage::Receive:
        ASSERT(record == &recvOverlapped);
        // The next receive is posted only after parsing, because it overwrites the same
        // receiveBuffer.
        if (ProcessReceivedData(receiveBuffer, byteCount))
            PostReceive();
        else
            Shutdown();
        break;
    default:
        ASSERT(false);
        break;
    }
}

bool AsioCompletionPortSocket::ProcessReceivedData(const uint8_t* bytes, int32_t count)
{
    reassemblyBuffer.Append(bytes, count, true);
    while (reassemblyBuffer.RawSize() >= SocketDataBuffer::kFrameHeaderSize)
    {
        // Checked before anything is buffered towards it: a peer's length alone
        // never makes the buffer grow beyond the maximum.
        const uint32_t length = ReadFrameLength(reassemblyBuffer.RawBegin());
        const uint32_t maxMessageSize = port.MaxMessageSize();
        if (length > maxMessageSize)
        {
            OUTPUT_PRINT("Received frame of %u bytes exceeds the maximum of %u bytes. Socket=%d", length,
                         maxMessageSize, socketHandle);
            return false;
        }
        // The frame is still incomplete; its bytes stay buffered for the next receive. A 300-byte
        // payload with its 5 header bytes needs at least two receives of 256 bytes.
        if (!reassemblyBuffer.HasData())
            break;
        const uint8_t* payload = nullptr;
        int32_t payloadSize = 0;
        reassemblyBuffer.Extract(payload, payloadSize);
        listener->OnSocketDataReceived(this, payload, payloadSize);
    }
    return true;
}

void AsioCompletionPortSocket::LogFailedCompletion(const char* errorText) const
{
    OUTPUT_PRINT("{{%d}} GetQueuedCompletionStatus failed. Socket=%d. %s", PosixThreadSystem::CallingThreadId(),
                 socketHandle, errorText);
}

void AsioCompletionPortSocket::ReleaseReference()
{
    if (--overlappedRefCount != 0)
        return;
    OUTPUT_PRINT("{{%d}} Overlapped RefCount == 0. Deleting. Socket=%d", PosixThreadSystem::CallingThreadId(),
                 socketHandle);
    listener->OnSocketDeleting(this);
    // A send that raised the count meanwhile has abandoned itself and given its reference back.
    if (overlappedRefCount != 0)
        return;
    {
        // The guard's scope ends before the deletion, because the mutex is part of the native
        // object that the destructor frees.
        std::lock_guard<std::mutex> guard(native->lock);
        asio::error_code error;
        native->socket.close(error);
    }
    socketHandle = kInvalidSocketHandle;
    // The port reference is copied out first, since the member is gone once the object is deleted.
    AsioCompletionPort& owner = port;
    delete this;
    owner.OnSocketDeleted();
}

void AsioCompletionPortSocket::DisableNagle()
{
    std::lock_guard<std::mutex> guard(native->lock);
    asio::error_code error;
    native->socket.set_option(asio::ip::tcp::no_delay(true), error);
    const int result = error ? -1 : 0;
    ASSERT(result == 0);
}

void AsioCompletionPortSocket::Shutdown()
{
    OUTPUT_PRINT("Shutting down socket: %d", socketHandle);
    std::lock_guard<std::mutex> guard(native->lock);
    asio::error_code error;
    native->socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
}
