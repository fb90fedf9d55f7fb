/*
 * Writes a packet into a bit stream and, for a compressed kind, compresses the body behind a new
 * header. The result is only a pointer and a count into the stream or a compression buffer, so
 * CreateENetPacket has ENet copy the bytes before its local writer goes.
 */
#include "Game/Network/PacketWriter.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Network/PacketArchive.h"
#include "Game/Network/PacketFrame.h"
#include "Game/Network/Packets/Packet.h"

#include <enet/enet.h>
#include <lz4.h>

PacketWriter::PacketWriter(PacketBuffer& writeBuffer, PacketBuffer& compressBuffer)
    : stream(writeBuffer.Bytes(), writeBuffer.Capacity())
    , compressBuffer(compressBuffer)
{
}

PacketWriter::~PacketWriter()
{
    temporaryBuffer.Free();
}

bool PacketWriter::WritePacket(Packet& packet)
{
    ProfilerScope profilerScope("WritePacket");
    if (!ASSERT(!hasWritten))
        return false;
    // Set before the writing, so a failed attempt uses up the writer too.
    hasWritten = true;
    // The range 0 to 255 fills 8 bits, so the body starts at the second byte, where Compress picks
    // it up.
    stream.WriteIntX(static_cast<int32_t>(packet.id), 0, 255);
    PacketArchive archive(stream);
    packet.Write(archive);
    if (!IsWorldPacketCompressed(packet.id))
    {
        bytes = stream.GetData();
        byteCount = stream.GetByteCount();
        return true;
    }
    return Compress(packet.id);
}

bool PacketWriter::Compress(WorldPacketId id)
{
    const int32_t bodySize = stream.GetByteCount() - 1;
    const int32_t bound = LZ4_compressBound(bodySize);
    if (!ASSERT(bound > 0))
        return false;
    const int32_t frameCapacity = bound + PacketFrame::kHeaderSize;
    PacketBuffer* target = &compressBuffer;
    // The worst case decides, not the real result: a body of 14000 bytes has a bound of 14070, so
    // its frame asks for 14075.
    if (compressBuffer.Capacity() < frameCapacity)
    {
        temporaryBuffer.Allocate(frameCapacity);
        target = &temporaryBuffer;
    }
    uint8_t* frame = target->Bytes();
    PacketFrame::WriteHeader(frame, id, static_cast<uint32_t>(bodySize));
    const int compressedSize =
        LZ4_compress_default(reinterpret_cast<const char*>(stream.GetData() + 1),
                             reinterpret_cast<char*>(frame + PacketFrame::kHeaderSize), bodySize, bound);
    // With the bound's room the block compressor cannot fail.
    if (!ASSERT_AS(compressedSize > 0, "compressedSize >= 0"))
        return false;
    // Set only on success; after a failure GetBytes stays null and GetByteCount 0.
    bytes = frame;
    byteCount = compressedSize + PacketFrame::kHeaderSize;
    return true;
}

ENetPacket* CreateENetPacket(Packet& packet, PacketBuffer& writeBuffer, PacketBuffer& compressBuffer)
{
    PacketWriter writer(writeBuffer, compressBuffer);
    if (!writer.WritePacket(packet))
        return nullptr;
    return enet_packet_create(writer.GetBytes(), static_cast<size_t>(writer.GetByteCount()),
                              GetPacketChannelENetFlags(GetWorldPacketChannel(packet.id)));
}
