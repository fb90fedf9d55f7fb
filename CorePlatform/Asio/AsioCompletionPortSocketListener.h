// Receives the callbacks of one completion-port socket (stands in for
// IOCompletionPortSocketListener). Every operation runs on a worker thread of
// the port.
#pragma once

#include <cstdint>

class AsioCompletionPortSocket;

class AsioCompletionPortSocketListener
{
public:
    // The socket's last reference is gone; it is closed and deleted after this
    // returns. A listener that sends through the socket from other threads
    // serialises those sends with this call, and sends nothing afterwards.
    virtual void OnSocketDeleting(AsioCompletionPortSocket* socket) = 0;
    // One whole frame arrived; payload points at its length bytes and is valid
    // only during the call.
    virtual void OnSocketDataReceived(AsioCompletionPortSocket* socket, const uint8_t* payload, int32_t length) = 0;
    // A send of byteCount bytes (the whole frame) completed.
    virtual void OnSocketDataSent(AsioCompletionPortSocket* socket, int32_t byteCount) = 0;

protected:
    ~AsioCompletionPortSocketListener() = default;
};
