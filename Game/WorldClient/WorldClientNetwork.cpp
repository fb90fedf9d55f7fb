/*
 * Links the client's packets to the network thread. Outgoing packets are turned into ENet packets,
 * logged and queued on the thread. Incoming ones arrive as events during Update, are read into
 * pooled packets, and are handled at once or held for ProcessReceivedPackets. Connect needs a
 * client that is set up; OnConnected then opens the connection for sending and asks to join, and
 * SetJoinedGame records the host's acceptance. Reset takes back both states, whether the
 * connection ends by Disconnect, by a disconnect event or by the host's silence.
 */
#include "Game/WorldClient/WorldClientNetwork.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSlots.h"
#include "Game/Debug/EventCapture.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Network/PacketPool.h"
#include "Game/Network/PacketReader.h"
#include "Game/Network/PacketWriter.h"
#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/Network/Packets/Packet.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSetupParams.h"

#include <enet/enet.h>

namespace
{
int32_t ClientBandwidth(bool isIncoming)
{
    // Without the game's settings (a tool) the bandwidth is unlimited, as the settings' default.
    if (g_gameSettings == nullptr)
        return 0;
    return isIncoming ? g_gameSettings->clientIncomingBandwidth.GetValue()
                      : g_gameSettings->clientOutgoingBandwidth.GetValue();
}
}

WorldClientNetwork::WorldClientNetwork(WorldClient& client, EventCapture& eventCapture, DebugLatency& latency)
    : worldClient(client)
    , eventCapture(eventCapture)
    , latency(latency)
{
    // The three buffers last as long as the network and are reused from packet to packet.
    writeBuffer.Allocate(kPacketBufferSize);
    compressBuffer.Allocate(kPacketBufferSize);
    readBuffer.Allocate(kPacketBufferSize);
}

WorldClientNetwork::~WorldClientNetwork()
{
    // Comes first, so that the thread has ended and the held packets are gone before the buffers
    // are freed.
    Disconnect();
    writeBuffer.Free();
    compressBuffer.Free();
    readBuffer.Free();
}

FixedString<300> WorldClientNetwork::HostText() const
{
    return FixedString<300>("%s:%d", hostName.GetBuffer(), port);
}

void WorldClientNetwork::Connect(const char* newHostName, int32_t newPort)
{
    ASSERT_AS(worldClient.IsSetup(), "isSetup");
    const WorldClientSetupParams& setup = worldClient.GetSetupParams();
    // The name and port are kept in members that Reset leaves alone, so HostText can still name
    // the host after the connection has ended.
    hostName = newHostName;
    port = newPort;
    WorldClientNetworkConnectParams params;
    params.channelCount = kChannelCount;
    params.incomingBandwidth = ClientBandwidth(true);
    params.outgoingBandwidth = ClientBandwidth(false);
    params.hostName = hostName;
    params.port = port;
    // The setup gives seconds and the thread takes whole milliseconds: 2.5 becomes 2500, and any
    // fraction of a millisecond is cut off.
    params.timeoutMilliseconds = static_cast<int32_t>(setup.connectionTimeoutSeconds * 1000.0f);
    params.networkEventCaptureFileName = setup.NetworkEventCaptureFileName.GetBuffer();
    OUTPUT_PRINT("Connecting to server { HostName:%s , Port:%d , ChannelCount:%d , IncBandwidth:%d , "
                 "OutBandwidth:%d , Timeout:%f }",
                 hostName.GetBuffer(), port, params.channelCount, params.incomingBandwidth, params.outgoingBandwidth,
                 static_cast<double>(setup.connectionTimeoutSeconds));
    thread.Connect(params);
    // Opening the logs after the thread has started loses no packets: received ones are recorded
    // during a later Update, and sending is refused until OnConnected has run.
    sendPacketLog.Open(setup.SendPacketLogFileName.GetBuffer());
    receivePacketLog.Open(setup.ReceivePacketLogFileName.GetBuffer());
}

void WorldClientNetwork::Disconnect()
{
    thread.Disconnect();
    Reset();
}

void WorldClientNetwork::SendPacket(Packet& packet, bool shouldLog)
{
    if (!isConnected)
    {
        OUTPUT_PRINT("*** WARNING *** SendPacket ignored. Client is not connected. { Packet:%s }", ToString(packet.id));
        return;
    }
    if (shouldLog)
    {
        OUTPUT_PRINT("Sending Packet : %s", ToString(packet.id));
        packet.Log("> ");
    }
    ENetPacket* enetPacket = CreateENetPacket(packet, writeBuffer, compressBuffer);
    if (enetPacket == nullptr)
        return;
    const int32_t channel = GetWorldPacketChannel(packet.id);
    // The size is that of the finished ENet packet. It and the bytes are recorded before
    // QueuePacket, because from then on the packet is in the network thread's hands and may be
    // sent and freed.
    const int32_t size = static_cast<int32_t>(enetPacket->dataLength);
    sendPacketLog.Record(enetPacket->data, size, channel);
    eventCapture.RecordPacketSent(0, channel, static_cast<uint32_t>(size), static_cast<int32_t>(packet.id));
    thread.QueuePacket(channel, enetPacket);
}

void WorldClientNetwork::Update()
{
    const ProfilerScope scope("WorldClientNetwork::Update");
    // Events come before the silence check, so a packet that waited for this frame renews
    // lastReceiveTime before the host is judged. The handlers called from here may also disconnect
    // or tear down the client, which the check allows for by testing its state again.
    thread.ConsumeEvents(*this);
    counters.Update(thread.GetTotals());
    CheckHostSilence();
}

void WorldClientNetwork::CheckHostSilence()
{
    if (!isConnected || !hasJoinedGame || !worldClient.IsSetup() || !worldClient.IsGameStarted())
        return;
    const int32_t now = RealTime::GetElapsedMilliseconds();
    // A paused host sends nothing until it goes on, and its going on is a packet.
    if (worldClient.GetPause().IsServerPaused())
    {
        // Moving the time along during a pause gives the host the full time-out again afterwards.
        // With a time-out of 10000, a pause of 60000 ms does not count against it.
        lastReceiveTime = now;
        return;
    }
    const int32_t timeout = worldClient.GetSetupParams().hostSilenceTimeoutMilliseconds;
    // A time-out of 0 or less turns the check off. Otherwise the bound itself is still allowed:
    // with 10000, a silence of 10000 ms passes and 10001 ms ends the connection.
    if (timeout <= 0 || now - lastReceiveTime <= timeout)
        return;
    OUTPUT_PRINT("Client lost its host: nothing received from %s for %d ms. The match stops at its last complete "
                 "tick.",
                 HostText().GetBuffer(), now - lastReceiveTime);
    // The thread lets the peer go at once; the started match stays on screen, as after any
    // disconnection.
    thread.Disconnect();
    // Clears isConnected, so the next Update stops at the first test and the loss is signalled
    // once.
    Reset();
    RaiseSignalWithHost(false);
}

void WorldClientNetwork::ProcessReceivedPackets()
{
    ProcessDelayedPackets();
}

void WorldClientNetwork::ProcessDelayedPackets()
{
    const ProfilerScope scope("ProcessDelayedPackets");
    // A handler may tear the client down, which empties the queue.
    delayedPackets.ReleaseDue([this](Packet& packet, int32_t) { worldClient.HandlePacket(packet); });
}

void WorldClientNetwork::SetJoinedGame(const char* description)
{
    // One join per connection: Reset has to clear the flag before another can be recorded.
    ASSERT(!hasJoinedGame);
    hasJoinedGame = true;
    serverDescription = description;
}

void WorldClientNetwork::Reset()
{
    isConnected = false;
    hasJoinedGame = false;
    serverDescription.Clear();
    // Packets still held belong to the connection that ended and must not reach the client during
    // the next one.
    delayedPackets.Clear();
    refusedPacketCount = 0;
    counters.Reset();
    sendPacketLog.Close();
    receivePacketLog.Close();
}

void WorldClientNetwork::OnConnected()
{
    ASSERT(worldClient.IsSetup());
    ASSERT(!isConnected);
    OUTPUT_PRINT("Client peer connected to %s", HostText().GetBuffer());
    // Has to be set before the join request below, which SendPacket would otherwise drop as not
    // connected.
    isConnected = true;
    // Starts the silence clock at the connection, so that a time left from an earlier one is not
    // measured against this host.
    lastReceiveTime = RealTime::GetElapsedMilliseconds();
    const WorldClientSetupParams& setup = worldClient.GetSetupParams();
    JoinGameRequestPacket request;
    request.gameId = setup.GameId;
    request.password = setup.Password.GetBuffer();
    request.playerDetails = setup.player;
    request.compileFlags = kCompileFlags;
    request.seatSecret = setup.seatSecret;
    // Without the definition system the assertion reports it, and the request still goes out with
    // the checksum it was constructed with.
    if (ASSERT(g_entityDefSystem != NULL))
        request.entityDefSystemChecksum = g_entityDefSystem->GetCombinedChecksum();
    SendPacket(request, true);
}

void WorldClientNetwork::RaiseSignalWithHost(bool isConnectFailure) const
{
    if (!worldClient.ShouldSendGameSignals())
        return;
    GameSignal signal(isConnectFailure ? GameSignalType::ConnectFailed : GameSignalType::Disconnected);
    // The host's name and port go along with a failed attempt only; Disconnected carries no text.
    if (isConnectFailure)
        signal.text = HostText().GetBuffer();
    SendGameSignal(signal);
}

void WorldClientNetwork::OnDisconnected()
{
    // A client torn down earlier in the same batch of events has nothing left to end.
    if (!worldClient.IsSetup())
        return;
    // Must be read before Reset clears it. It tells the loss of a working connection from an
    // attempt that never succeeded, and so decides which signal is raised.
    const bool wasConnected = isConnected;
    Reset();
    OUTPUT_PRINT("Client disconnected from %s", HostText().GetBuffer());
    if (wasConnected)
    {
        RaiseSignalWithHost(false);
        // A started match stays on screen, stopped at its last complete tick.
        if (worldClient.IsGameStarted())
            return;
        worldClient.Teardown("Disconnected");
        return;
    }
    // The signal is raised before Teardown, while the client is still set up.
    RaiseSignalWithHost(true);
    worldClient.Teardown("ConnectFailed");
}

void WorldClientNetwork::OnPacketReceived(int32_t channel, ENetPacket& enetPacket)
{
    ReceivePacketBytes(channel, enetPacket.data, static_cast<int32_t>(enetPacket.dataLength));
}

void WorldClientNetwork::ReceivePacketBytes(int32_t channel, const uint8_t* data, int32_t size)
{
    // Taken before the bytes are read, so a packet that is then refused still counts as a sign of
    // life from the host.
    lastReceiveTime = RealTime::GetElapsedMilliseconds();
    receivePacketLog.Record(data, size, channel);
    PacketRefusal refusal;
    Packet* packet = PacketReader::ReadNewPacket(data, size, readBuffer, PacketSender::Host, &refusal);
    if (packet == nullptr)
    {
        // The first byte names the packet's kind. An empty packet has none, so 0 is passed without
        // touching the data.
        OnRefused(size > 0 ? data[0] : 0, refusal);
        return;
    }
    eventCapture.RecordPacketReceived(0, channel, static_cast<uint32_t>(size), static_cast<int32_t>(packet->id));
    // An earlier packet or event of the same batch may have torn the client down. The packet has
    // already come from the pool, so it has to be given back here.
    if (!worldClient.IsSetup())
    {
        OUTPUT_PRINT("*** Ignoring Packet Received. WorldClient no longer setup. { PacketId:%s }",
                     ToString(packet->id));
        PacketPool::Release(packet);
        return;
    }
    // When Hold returns true the queue has taken the packet, and ProcessDelayedPackets handles it
    // once it is due. Releasing it here as well would return it to the pool while it is still
    // queued.
    if (delayedPackets.Hold(packet, channel, 0, &latency))
        return;
    worldClient.HandlePacket(*packet);
    // The packet goes back to the pool as soon as the handler returns, so a handler must copy what
    // it wants to keep.
    PacketPool::Release(packet);
}

void WorldClientNetwork::OnRefused(uint8_t kind, const PacketRefusal& refusal)
{
    // Counted before the tests below, so empty packets are included although nothing is printed
    // for them.
    ++refusedPacketCount;
    // An empty packet says nothing to refuse.
    if (refusal.IsEmpty())
        return;
    // Only a broken or hostile host sends what clients send; no client handler is meant for it.
    if (kind < kWorldPacketIdCount && IsWorldPacketSentByClient(static_cast<WorldPacketId>(kind)))
    {
        OUTPUT_PRINT("*** Ignoring Packet Received. The host does not send it. { PacketId:%s }",
                     ToString(static_cast<WorldPacketId>(kind)));
        return;
    }
    // The refusal is passed as an argument and not as the format, so a percent sign in its text is
    // printed as it stands.
    REPORT_ERROR("%s", refusal.GetBuffer());
}

void WorldClientNetwork::FlushPacketLogs()
{
    sendPacketLog.Flush();
    receivePacketLog.Flush();
}
