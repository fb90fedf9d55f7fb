// Turns the bytes of one received ENet packet back into a packet. The bytes come from a peer:
// every length is checked against the bytes that carry it before a buffer is taken, and
// whatever does not read cleanly is reported and dropped; the connection stays.
#pragma once

#include <cstdint>

class Packet;
class PacketBuffer;

class PacketReader
{
public:
    // A new packet from the PacketPool, filled by its Read; the caller executes it and gives it
    // back with PacketPool::Release. Null, after the report, for anything that is not exactly one
    // packet. The body is decompressed into decompressBuffer, or into a temporary heap buffer
    // when it is larger.
    static Packet* ReadNewPacket(const uint8_t* bytes, int32_t count, PacketBuffer& decompressBuffer);

private:
    static bool ReadFields(Packet& packet, const uint8_t* body, int32_t bodySize);
    static Packet* ReadCompressedPacket(Packet* packet, const uint8_t* bytes, int32_t count,
                                        PacketBuffer& decompressBuffer);
};
