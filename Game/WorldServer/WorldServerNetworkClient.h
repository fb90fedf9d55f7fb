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

    // A refused packet at now: counted in the window that now falls in; true when the refusals of
    // the window passed the bound.
    bool CountRefusal(int32_t now, int32_t windowMilliseconds, int32_t maxRefusalsPerWindow);
    // A batch of commands went out at now: the client has had something to acknowledge since.
    void OnCommandsSent(int32_t now);
    // Milliseconds since the first batch the client has acknowledged nothing after; 0 when it
    // has acknowledged every batch sent so far.
    int32_t UnacknowledgedMilliseconds(int32_t now) const;

    bool hasJoined = false;
    // The highest tick the client has acknowledged; -1 before its first.
    int32_t lastAckedTick = -1;
    // Milliseconds since the program started, of the last acknowledgement.
    int32_t lastAckTime = 0;
    // The host's tick when the client joined the started match; its state was of that tick, so it
    // needs the commands after it. -1 for a join before the start.
    int32_t joinTick = -1;
    // Milliseconds since the program started from which the client has to join: its connection or
    // the kick that ended its join.
    int32_t joinWaitStart = 0;
    // Asked to be disconnected; nothing it sends is read any more.
    bool isDropped = false;
    // Refused packets: those of the current window, and those not reported yet.
    int32_t refusalWindowStart = 0;
    int32_t refusalsInWindow = 0;
    int32_t unreportedRefusals = 0;
    // Every refused packet of the connection.
    int32_t refusedPacketCount = 0;
    // When refusals were last reported; -1 before the first report.
    int32_t lastRefusalReportTime = -1;

private:
    // The first batch sent after the last acknowledgement; -1 with none.
    int32_t firstUnacknowledgedSendTime = -1;
    const int32_t socketUid;
    FixedString<kIpCapacity> _ip;
};
