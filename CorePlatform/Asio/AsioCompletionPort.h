// The completion port of the online-service connection (stands in for the
// Windows I/O completion port, IOCompletionPort): one asio::io_context, run for
// the life of the process by two worker threads that execute every socket
// completion. Sockets bound to it (AsioCompletionPortSocket) keep one receive
// outstanding and send whole frames; the send records and the frame buffers of
// small frames come from two pools under one lock.
//
// The log lines keep the names of the original completion-port functions
// ("THREAD BEGIN > IOCompletionPort::WorkerThreadFunction." and the like), as
// they are the lines the program has always written.
#pragma once

#include "Core/Network/MessageConnectionPort.h"
#include "Core/Type/Pool.h"
#include "CorePlatform/Posix/PosixThreadLock.h"

#include <atomic>
#include <cstdint>

namespace asio
{
class io_context;
}

struct AsioOperation;
class AsioCompletionPortSocket;
class AsioCompletionPortSocketListener;

class AsioCompletionPort final : public MessageConnectionPort
{
public:
    static constexpr int32_t kWorkerThreadCount = 2;
    static constexpr uint32_t kSendPoolCount = 128;
    // Frames up to this size (payloads up to 251 bytes) are sent from the pools.
    static constexpr int32_t kSendBufferSize = 256;
    // The largest payload length a peer may announce before its connection is
    // closed: the announced length alone never decides how much is buffered.
    static constexpr uint32_t kDefaultMaxMessageSize = 4u * 1024u * 1024u;
    // Keeps every reassembly buffer and frame size far inside 32-bit sizes.
    static constexpr uint32_t kMaxMessageSizeLimit = 1u << 30;
    // The most bytes of received messages one connection keeps waiting for its owner
    // (each message counted with its queue entry) before the connection is closed: an
    // owner that drains every frame never comes near it.
    static constexpr uint32_t kDefaultMaxQueuedBytes = 16u * kDefaultMaxMessageSize;

    AsioCompletionPort();
    ~AsioCompletionPort();
    AsioCompletionPort(const AsioCompletionPort&) = delete;
    AsioCompletionPort& operator=(const AsioCompletionPort&) = delete;

    // Creates the context, starts the workers and sets the pools up. A failure
    // is reported and leaves the port not set up.
    void Setup();
    bool IsSetup() const { return native != nullptr; }
    // An AsioCompletionPortClient on this port.
    MessageConnection* CreateMessageConnection() override;
    // Wakes and joins the workers, closes the context and tears the pools down
    // (reporting records still out). Every socket must be deleted first.
    void Teardown();

    // Hands the connected socket handle to the port; the port owns it from now
    // on, also on failure (it is then closed and null is returned). The socket
    // is deleted by the port once its last operation has completed.
    AsioCompletionPortSocket* BindSocket(int socketHandle, AsioCompletionPortSocketListener* listener);

    // A send record with a frame buffer of payloadSize + 5 bytes whose header is
    // written: from the pools up to 256 bytes, from the heap above that.
    AsioOperation* AllocateSendRecord(int32_t payloadSize);
    void FreeSendRecord(AsioOperation* record);

    uint32_t MaxMessageSize() const { return maxMessageSize.load(); }
    // A configuration value: sizes above kMaxMessageSizeLimit are reported and refused.
    void SetMaxMessageSize(uint32_t size);
    uint32_t MaxQueuedBytes() const { return maxQueuedBytes.load(); }
    void SetMaxQueuedBytes(uint32_t size) { maxQueuedBytes = size; }

    int32_t SocketCount() const { return socketCount.load(); }
    int32_t WorkerThreadCount() const { return workerThreadCount; }
    const Pool& SendOverlappedPool() const { return sendOverlappedPool; }
    const Pool& SendDataPool() const { return sendDataPool; }

    // For the sockets; null while not set up.
    asio::io_context* Context() const;

private:
    friend class AsioCompletionPortSocket;
    struct Native;

    static void WorkerThreadFunction(AsioCompletionPort* port);
    void OnSocketDeleted() { --socketCount; }

    // Set by Teardown; each worker ends once it sees it.
    std::atomic<bool> shutdownRequested{false};
    // The context, its work guard and the worker threads; null until Setup.
    Native* native = nullptr;
    int32_t workerThreadCount = 0;
    std::atomic<int32_t> socketCount{0};
    std::atomic<uint32_t> maxMessageSize{kDefaultMaxMessageSize};
    std::atomic<uint32_t> maxQueuedBytes{kDefaultMaxQueuedBytes};
    // Innermost lock: held only while a record or a buffer is taken or returned.
    PosixThreadLock poolLock;
    Pool sendOverlappedPool{"sendOverlappedPool", true};
    Pool sendDataPool{"sendDataPool", true};
};
