// A connected TCP socket bound to the completion port (stands in for
// IOCompletionPortSocket). It keeps exactly one receive outstanding, cuts the
// received byte stream into frames (a marker byte, a 32-bit little-endian
// payload length, the payload) and hands each payload to its listener; it sends
// each payload as one frame, frames leaving whole and in the order of their
// Send calls, partial sends being continued until the frame is out.
//
// A reference count of the operations in flight decides its life: when the
// last one completes with no other outstanding, the listener is told and the
// socket is closed and deleted by the port. A payload length above the port's
// maximum closes the connection the same way.
//
// The system's immediate-failure paths of the original ("WSARecv Failed",
// "WSASend Failed") have no counterpart: Asio reports every failure through the
// completion, which takes the completion-failure path. TCP_NODELAY is set
// without also zeroing the send buffer: on Linux a zero send buffer is raised to
// the kernel's minimum and would throttle the connection instead of saving a copy.
#pragma once

#include "Core/Network/SocketDataBuffer.h"
#include "Core/String/FixedString.h"
#include "CorePlatform/Asio/AsioOperation.h"

#include <atomic>
#include <cstdint>

class AsioCompletionPort;
class AsioCompletionPortSocketListener;

class AsioCompletionPortSocket
{
public:
    static constexpr int kInvalidSocketHandle = -1;
    static constexpr int32_t kReceiveBufferSize = 256;
    static constexpr int32_t kReassemblyCapacity = 1000;
    // The largest payload whose frame size still fits a 32-bit signed size.
    static constexpr int32_t kMaxSendPayloadSize = 0x7FFFFFFF - SocketDataBuffer::kFrameHeaderSize;

    AsioCompletionPortSocket(const AsioCompletionPortSocket&) = delete;
    AsioCompletionPortSocket& operator=(const AsioCompletionPortSocket&) = delete;

    // Issues the receive; the owner issues the first one, completions the rest.
    void PostReceive();
    // Sends size bytes of payload as one frame; the payload is copied.
    void Send(const void* payload, int32_t size);
    void DisableNagle();
    // Shuts both directions down; the outstanding receive then completes and
    // the socket winds down to its deletion.
    void Shutdown();

    int SocketHandle() const { return socketHandle; }
    int32_t OverlappedRefCount() const { return overlappedRefCount.load(); }

private:
    friend class AsioCompletionPort;
    struct Native;

    AsioCompletionPortSocket(AsioCompletionPort& port, int socketHandle, AsioCompletionPortSocketListener* listener);
    ~AsioCompletionPortSocket();

    // Hands the handle to the port's context; false with the error's text on failure.
    bool Associate(FixedString<256>& errorText);
    bool HasReceiveCompleted() const { return !isReceiveInFlight.load(); }
    void SendOverlapped(AsioOperation* record);
    // Issues the next write of the record's unsent bytes; the caller holds the native lock.
    void StartSend(AsioOperation* record);
    void OnReceiveCompleted(bool succeeded, int32_t byteCount, const char* errorText);
    void OnSendCompleted(AsioOperation* record, bool succeeded, int32_t byteCount, const char* errorText);
    void HandleCompletion(AsioOperation* record, int32_t byteCount);
    // False when a frame announces more than the maximum: the connection must close.
    bool ProcessReceivedData(const uint8_t* bytes, int32_t count);
    void LogFailedCompletion(const char* errorText) const;
    void ReleaseReference();

    AsioCompletionPort& port;
    int socketHandle;
    AsioCompletionPortSocketListener* listener;
    AsioOperation recvOverlapped;
    uint8_t receiveBuffer[kReceiveBufferSize] = {};
    SocketDataBuffer reassemblyBuffer{kReassemblyCapacity};
    // Operations posted and not yet completed.
    std::atomic<int32_t> overlappedRefCount{0};
    std::atomic<bool> isReceiveInFlight{false};
    // The Asio socket, the lock of every call into it, and the queue of sends.
    Native* native;
};
