// Turns the bytes of one received ENet packet back into a packet. The bytes come from a peer:
// the kind is checked against who may send it before anything is taken for it, every length is
// checked against the bytes that carry it and against the kind's own bound before a buffer is
// taken, and whatever does not read cleanly is refused and dropped; the connection stays.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

class Packet;
class PacketBuffer;

// Who sent the bytes, as far as the receiver knows, and so which kinds it may send.
enum class PacketSender : int32_t
{
    // A tool reading recorded traffic of both directions.
    Any,
    // The host of the match: only the kinds the host sends.
    Host,
    // A client whose join was accepted: only the kinds clients send.
    JoinedClient,
    // A connection that has not joined: only a join request.
    JoiningClient,
};

// Why the bytes were refused, one line.
using PacketRefusal = FixedString<256>;

class PacketReader
{
public:
    // A new packet from the PacketPool, filled by its Read; the caller executes it and gives it
    // back with PacketPool::Release. Null for anything that is not exactly one packet the sender
    // may send: with refusal given, the reason is written there for the caller to count and report
    // as it sees fit; without, it is reported here. The body is decompressed into
    // decompressBuffer, or into a temporary heap buffer when it is larger.
    static Packet* ReadNewPacket(const uint8_t* bytes, int32_t count, PacketBuffer& decompressBuffer,
                                 PacketSender sender = PacketSender::Any, PacketRefusal* refusal = nullptr);
    // Whether the sender may send the kind of the first byte at all; a byte that is no kind is
    // sent by no one.
    static bool MaySend(PacketSender sender, uint8_t kind);

private:
    static bool ReadFields(Packet& packet, const uint8_t* body, int32_t bodySize, PacketRefusal* refusal);
    static Packet* ReadCompressedPacket(Packet* packet, const uint8_t* bytes, int32_t count,
                                        PacketBuffer& decompressBuffer, PacketRefusal* refusal);
};
