// What the owner of a message connection implements to take its events (stands
// in for IOCompletionPortClientListener). Every operation runs on the owner's
// thread, from MessageConnection::ProcessQueuedEvents, with no lock held.
#pragma once

#include <cstdint>

class MessageConnectionListener
{
public:
    virtual void OnConnected() = 0;
    virtual void OnConnectFailed() = 0;
    virtual void OnDisconnected() = 0;
    // One message payload; data is valid only during the call.
    virtual void OnData(const uint8_t* data, int32_t size) = 0;

protected:
    ~MessageConnectionListener() = default;
};
