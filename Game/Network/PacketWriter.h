// Turns one packet into the bytes of one ENet packet: the kind's byte and the fields as one bit
// stream; a compressed kind then carries its body length (4 bytes, little-endian) and the body
// as one LZ4 block. A writer writes one packet; its bytes stay valid while it lives.
#pragma once

#include "Core/Utility/BitStreamWriter.h"
#include "Game/Network/PacketBuffer.h"
#include "Game/Network/WorldPacketId.h"

#include <cstdint>

class Packet;
typedef struct _ENetPacket ENetPacket;

class PacketWriter
{
public:
    // The stream starts in writeBuffer and compression goes into compressBuffer; a packet larger
    // than either takes a temporary heap buffer, freed with the writer.
    PacketWriter(PacketBuffer& writeBuffer, PacketBuffer& compressBuffer);
    ~PacketWriter();
    PacketWriter(const PacketWriter&) = delete;
    PacketWriter& operator=(const PacketWriter&) = delete;

    // False, after the report, when the packet could not be framed (a body beyond LZ4's input
    // limit) or the writer has already written one.
    bool WritePacket(Packet& packet);
    const uint8_t* GetBytes() const { return bytes; }
    int32_t GetByteCount() const { return byteCount; }

private:
    bool Compress(WorldPacketId id);

    BitStreamWriter stream;
    PacketBuffer& compressBuffer;
    PacketBuffer temporaryBuffer;
    const uint8_t* bytes = nullptr;
    int32_t byteCount = 0;
    bool hasWritten = false;
};

// The ENet packet of packet, with its channel's flags; ENet copies the bytes. Null when the
// packet could not be written.
ENetPacket* CreateENetPacket(Packet& packet, PacketBuffer& writeBuffer, PacketBuffer& compressBuffer);
