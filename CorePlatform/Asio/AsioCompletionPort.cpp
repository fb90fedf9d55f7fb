/*
 * Runs one asio context on a fixed set of worker threads and lends sockets the records and buffers
 * for their sends. Setup creates the context, starts the workers and then fills the pools;
 * Teardown raises a flag, wakes and joins the workers and empties the pools last. BindSocket ties
 * a connected handle to the context and counts the socket. AllocateSendRecord and FreeSendRecord
 * are a pair: both weigh the frame size against the same limit to choose between pool and heap, so
 * neither may change alone.
 */
#include "CorePlatform/Asio/AsioCompletionPort.h"

#include "Core/Debug/CrashHandler.h"
#include "Core/Network/SocketDataBuffer.h"
#include "Core/Utility/BoundedThread.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Asio/AsioCompletionPortClient.h"
#include "CorePlatform/Asio/AsioCompletionPortSocket.h"
#include "CorePlatform/Asio/AsioOperation.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <exception>
#include <new>
#include <unistd.h>

struct AsioCompletionPort::Native
{
    // Declared first and so destroyed last: the guard and the threads below both depend on it.
    asio::io_context context;
    // Keeps the workers waiting while no operation is outstanding.
    asio::executor_work_guard<asio::io_context::executor_type> workGuard{context.get_executor()};
    BoundedThread workerThreads[kWorkerThreadCount];
};

AsioCompletionPort::AsioCompletionPort() = default;

AsioCompletionPort::~AsioCompletionPort()
{
    ASSERT(!IsSetup());
    ASSERT(workerThreadCount == 0);
    ASSERT(socketCount == 0);
    // Joinable worker threads must not outlive the port.
    if (IsSetup())
        Teardown();
}

MessageConnection* AsioCompletionPort::CreateMessageConnection()
{
    return new AsioCompletionPortClient(*this);
}

asio::io_context* AsioCompletionPort::Context() const
{
    return native != nullptr ? &native->context : nullptr;
}

void AsioCompletionPort::Setup()
{
    if (!ASSERT(!IsSetup()))
        return;
    // Teardown leaves the flag set; without this, the workers of a second Setup would end before
    // running anything.
    shutdownRequested = false;
    try
    {
        native = new Native();
    }
    catch (const std::exception& exception)
    {
        REPORT_ERROR("IOCP failed to execute CreateIoCompletionPort: %s", exception.what());
        return;
    }

    workerThreadCount = kWorkerThreadCount;
    OUTPUT_PRINT("Creating %d IOCP Worker Threads.", workerThreadCount);
    for (int32_t i = 0; i < workerThreadCount; ++i)
    {
        // The worker reads native through the port, so native has to be assigned before the first
        // thread starts.
        native->workerThreads[i].Start([this] { WorkerThreadFunction(this); });
        ASSERT(native->workerThreads[i].IsRunning());
    }

    sendOverlappedPool.Setup(sizeof(AsioOperation), kSendPoolCount);
    sendDataPool.Setup(kSendBufferSize, kSendPoolCount);
}

void AsioCompletionPort::Teardown()
{
    if (native != nullptr)
    {
        // Raised before the wake-ups: a worker that has run its empty handler tests the flag next.
        // In the other order it could use up its wake-up, still read false and go back to waiting.
        shutdownRequested = true;
        // One wake-up per worker, for workers waiting with nothing to do.
        for (int32_t i = 0; i < workerThreadCount; ++i)
            asio::post(native->context, [] {});
        bool haveAllEnded = true;
        // JoinWithin stands left of the && so that it runs for the remaining workers even after
        // one has failed to end.
        for (int32_t i = 0; i < workerThreadCount; ++i)
            haveAllEnded = native->workerThreads[i].JoinWithin("IOCompletionPort worker") && haveAllEnded;
        workerThreadCount = 0;
        native->workGuard.reset();
        // A worker still inside a completion keeps the context it runs on: it is left, not freed under it.
        if (haveAllEnded)
            delete native;
        native = nullptr;
    }
    sendOverlappedPool.Teardown();
    sendDataPool.Teardown();
}

void AsioCompletionPort::WorkerThreadFunction(AsioCompletionPort* port)
{
    CrashHandlerThreadScope crashHandlerScope;
    OUTPUT_PRINT("THREAD BEGIN > IOCompletionPort::WorkerThreadFunction.");
    // Refers to the context itself, because Teardown sets the port's pointer to null even when a
    // worker has not ended in time.
    asio::io_context& context = port->native->context;
    while (!port->shutdownRequested.load())
    {
        // Runs one completion, or waits for one. Nothing run means the context
        // was stopped and nothing will ever complete on it again.
        if (context.run_one() == 0)
            break;
    }
    OUTPUT_PRINT("THREAD END > IOCompletionPort::WorkerThreadFunction.");
}

AsioCompletionPortSocket* AsioCompletionPort::BindSocket(int socketHandle, AsioCompletionPortSocketListener* listener)
{
    if (!ASSERT(IsSetup()))
    {
        if (socketHandle >= 0)
            close(socketHandle);
        return nullptr;
    }
    AsioCompletionPortSocket* socket = new AsioCompletionPortSocket(*this, socketHandle, listener);
    FixedString<256> errorText;
    if (!socket->Associate(errorText))
    {
        REPORT_ERROR("IOCP failed bind socket: %s", errorText.GetBuffer());
        if (socketHandle >= 0)
            close(socketHandle);
        // The number was closed just above and the system may give it out again, so the socket
        // must not carry it into its destructor.
        socket->socketHandle = AsioCompletionPortSocket::kInvalidSocketHandle;
        delete socket;
        return nullptr;
    }
    ++socketCount;
    return socket;
}

AsioOperation* AsioCompletionPort::AllocateSendRecord(int32_t payloadSize)
{
    const int32_t frameSize = payloadSize + SocketDataBuffer::kFrameHeaderSize;
    // The header counts towards the limit: a payload of 251 makes a frame of 256 and is pooled,
    // one of 252 makes 257 and gets a heap buffer. The record comes from its pool in both cases.
    const bool isPooled = frameSize <= kSendBufferSize;

    poolLock.Lock();
    void* recordMemory = sendOverlappedPool.Allocate(sizeof(AsioOperation));
    uint8_t* data = isPooled ? static_cast<uint8_t*>(sendDataPool.Allocate(kSendBufferSize)) : nullptr;
    poolLock.Unlock();

    if (!isPooled)
    {
        OUTPUT_PRINT("Warning : IOCP send data not pooled. %d > %d bytes.", frameSize, kSendBufferSize);
        data = new uint8_t[frameSize];
    }

    // The pool hands out raw memory, so the record is constructed in place and FreeSendRecord runs
    // its destructor by hand.
    AsioOperation* record = new (recordMemory) AsioOperation();
    record->usage = AsioOperationUsage::Send;
    record->data = data;
    record->length = static_cast<uint32_t>(frameSize);
    const uint32_t length = static_cast<uint32_t>(payloadSize);
    // A zero byte, then the payload length with the low byte first. A payload of 300 gives 0, 44,
    // 1, 0, 0, since 300 = 1 x 256 + 44, while the record's length is the whole frame, 305.
    data[0] = 0;
    data[1] = static_cast<uint8_t>(length & 0xFFu);
    data[2] = static_cast<uint8_t>((length >> 8) & 0xFFu);
    data[3] = static_cast<uint8_t>((length >> 16) & 0xFFu);
    data[4] = static_cast<uint8_t>((length >> 24) & 0xFFu);
    return record;
}

void AsioCompletionPort::FreeSendRecord(AsioOperation* record)
{
    if (!ASSERT(record->usage == AsioOperationUsage::Send))
        return;
    const uint8_t* data = record->data;
    // The length read back from the header decides where the buffer goes, so these bytes must
    // still be as AllocateSendRecord wrote them. A changed length could hand a heap buffer to the
    // pool or the reverse.
    const uint32_t payloadSize = static_cast<uint32_t>(data[1]) | (static_cast<uint32_t>(data[2]) << 8) |
                                 (static_cast<uint32_t>(data[3]) << 16) | (static_cast<uint32_t>(data[4]) << 24);
    const bool isPooled = payloadSize + SocketDataBuffer::kFrameHeaderSize <= static_cast<uint32_t>(kSendBufferSize);
    if (!isPooled)
        delete[] record->data;
    // Destroyed before the memory goes back, as another thread may take it once the lock is free.
    // The buffer pointer and the pool decision were copied out beforehand.
    record->~AsioOperation();

    poolLock.Lock();
    if (isPooled)
        sendDataPool.Release(const_cast<uint8_t*>(data));
    sendOverlappedPool.Release(record);
    poolLock.Unlock();
}

void AsioCompletionPort::SetMaxMessageSize(uint32_t size)
{
    if (!ASSERT(size <= kMaxMessageSizeLimit))
        return;
    maxMessageSize = size;
}
