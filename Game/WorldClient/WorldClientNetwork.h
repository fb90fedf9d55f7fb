// The client end of a match connection, on the main thread inside the world client: it connects
// to a host through its network thread, writes outgoing packets and queues them on the thread,
// turns the thread's events into calls on the client (connected, disconnected, packet received),
// keeps the send and receive packet logs and the ENet traffic counters, and can hold received
// packets back to simulate a bad network.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Network/DelayedPacketQueue.h"
#include "Game/Network/ENetCounters.h"
#include "Game/Network/PacketBuffer.h"
#include "Game/Network/PacketLog.h"
#include "Game/Network/PacketReader.h"
#include "Game/WorldClient/WorldClientNetworkThread.h"

#include <cstdint>

class DebugLatency;
class EventCapture;
class Packet;
class WorldClient;

class WorldClientNetwork : private WorldClientNetworkThread::EventHandler
{
public:
    static constexpr int32_t kChannelCount = 2;
    // The build's compile flags sent with a join; the host compares them with its own.
    static constexpr int32_t kCompileFlags = 1;

    // The client's event capture records the packets; latency is the client's simulator
    // ("Debug-ClientLatency"). All three must outlive the network.
    WorldClientNetwork(WorldClient& client, EventCapture& eventCapture, DebugLatency& latency);
    // Disconnects and resets.
    ~WorldClientNetwork();
    WorldClientNetwork(const WorldClientNetwork&) = delete;
    WorldClientNetwork& operator=(const WorldClientNetwork&) = delete;

    // Starts connecting to the host with the bandwidths of "Network-Client" and the time-out,
    // capture and packet log names of the client's setup. The outcome arrives through Update.
    void Connect(const char* hostName, int32_t port);
    // The end of the connection at teardown: the thread ends, then the network resets.
    void Disconnect();
    // Writes the packet and queues it on its channel: 1 for the per-tick packets, 0 for the rest.
    // Dropped with a warning while not connected.
    void SendPacket(Packet& packet, bool shouldLog);
    // Once per frame: hands the thread's events on, then feeds the traffic counters.
    void Update();
    // Right after Update: handles the held packets whose time has come.
    void ProcessReceivedPackets();
    // What the thread hands over of one received ENet packet: logged, read, and handled now or held
    // by the latency simulation. A packet the client cannot take is logged, counted and dropped; a
    // kind that only clients send is refused by its first byte, before its body is read.
    void ReceivePacketBytes(int32_t channel, const uint8_t* data, int32_t size);
    // The host accepted the join; its description is quoted in reports.
    void SetJoinedGame(const char* serverDescription);
    // Not connected and not joined; held packets destroyed, the counters' running values zeroed
    // and both packet logs closed.
    void Reset();

    bool IsConnected() const { return isConnected; }
    bool HasJoinedGame() const { return hasJoinedGame; }
    const char* GetServerDescription() const { return serverDescription.GetBuffer(); }
    // Packets lost by the latency simulation since the last reset.
    int32_t GetDroppedPacketCount() const { return delayedPackets.LostCount(); }
    int32_t GetDelayedPacketCount() const { return delayedPackets.HeldCount(); }
    // Packets of the host refused since the last reset: a kind the host does not send, bytes that
    // are no packet.
    int32_t GetRefusedPacketCount() const { return refusedPacketCount; }
    ENetCounters& GetCounters() { return counters; }
    // The send and the receive packet log, each while open.
    void FlushPacketLogs();
    WorldClientNetworkThread& GetThread() { return thread; }
    const WorldClientNetworkThread& GetThread() const { return thread; }

private:
    void OnConnected() override;
    void OnDisconnected() override;
    void OnPacketReceived(int32_t channel, ENetPacket& enetPacket) override;
    void ProcessDelayedPackets();
    void OnRefused(uint8_t kind, const PacketRefusal& refusal);
    // A started, unpaused match whose host has been silent past the setup's bound is lost.
    void CheckHostSilence();
    void RaiseSignalWithHost(bool isConnectFailure) const;
    FixedString<300> HostText() const;

    WorldClient& worldClient;
    EventCapture& eventCapture;
    DebugLatency& latency;
    PacketBuffer writeBuffer;
    PacketBuffer compressBuffer;
    PacketBuffer readBuffer;
    FixedString<256> hostName;
    int32_t port = 0;
    bool isConnected = false;
    bool hasJoinedGame = false;
    // Milliseconds since the program started, of the last packet from the host (or of the
    // connection, before the first).
    int32_t lastReceiveTime = 0;
    FixedString<256> serverDescription;
    ENetCounters counters{"Network.Client"};
    DelayedPacketQueue delayedPackets;
    int32_t refusedPacketCount = 0;
    PacketLog sendPacketLog;
    PacketLog receivePacketLog;
    WorldClientNetworkThread thread;
};
