// One connected peer of the host: made on the network thread when the peer connects, then taken
// over, used and deleted by the main thread alone. The thread keeps only the pointer in its peer
// and reads the socket uid, which never changes.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

class WorldServerNetworkClient
{
public:
    static constexpr int32_t kIpCapacity = 256;

    WorldServerNetworkClient(int32_t socketUid, const char* ip);
    WorldServerNetworkClient(const WorldServerNetworkClient&) = delete;
    WorldServerNetworkClient& operator=(const WorldServerNetworkClient&) = delete;

    int32_t SocketUid() const { return socketUid; }
    const char* Ip() const { return _ip.GetBuffer(); }
    // "{ Ip:%s , SocketUid:%d }", the form of the connection lines.
    FixedString<300> ToText() const;

    // The first tick of a client that has loaded comes with its load state; a second one from the
    // same client is ignored with a line rather than taken over the acknowledgements since.
    void SetLastAckedTickFromLoadState(int32_t newAckedTick, int32_t now);
    // An acknowledgement of a command batch: the tick only moves on.
    void Acknowledge(int32_t tick, int32_t now);

    bool hasJoined = false;
    // The highest tick the client has acknowledged; -1 before its first.
    int32_t lastAckedTick = -1;
    // Milliseconds since the program started, of the last acknowledgement.
    int32_t lastAckTime = 0;

private:
    const int32_t socketUid;
    FixedString<kIpCapacity> _ip;
};
