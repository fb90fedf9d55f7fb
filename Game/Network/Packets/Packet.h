// The base of every match packet: its kind, the fields it reads and writes through a packet
// archive, and its reaction at the end that receives it. Packets live in the PacketPool.
#pragma once

#include "Game/Network/WorldPacketId.h"

class Archive;
class WorldClient;
class WorldServer;
class WorldServerNetworkClient;

class Packet
{
public:
    explicit Packet(WorldPacketId packetId)
        : id(packetId)
    {
    }
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    // A kind without fields reads and writes nothing.
    virtual void Read(Archive&) {}
    virtual void Write(Archive&) {}
    virtual ~Packet() = default;
    // The reactions of the two ends; the base is a packet that arrived where it has no use and
    // reports it. Receivers go through ReceiveOnClient and ReceiveOnServer, which drop such a
    // packet before it gets here.
    virtual void ExecuteOnClient(WorldClient& client);
    virtual void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender);
    // Prints the fields, each line starting with prefix.
    virtual void Log(const char*) {}

    // A packet from a peer: a kind that clients send is dropped with a log line, since only a
    // hostile or broken host sends it to a client; else executed.
    void ReceiveOnClient(WorldClient& client);
    // The same for the host: a kind that the host sends is dropped with a log line.
    void ReceiveOnServer(WorldServer& server, WorldServerNetworkClient& sender);

    const WorldPacketId id;
};
