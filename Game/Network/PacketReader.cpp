#include "Game/Network/PacketReader.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/BitStreamReader.h"
#include "Core/Utility/Output.h"
#include "Game/Network/PacketArchive.h"
#include "Game/Network/PacketBuffer.h"
#include "Game/Network/PacketFrame.h"
#include "Game/Network/PacketPool.h"
#include "Game/Network/Packets/Packet.h"

#include <lz4.h>

Packet* PacketReader::ReadNewPacket(const uint8_t* bytes, int32_t count, PacketBuffer& decompressBuffer)
{
    ProfilerScope profilerScope("ReadNewPacket");
    if (bytes == nullptr || count <= 0)
        return nullptr;
    // Read unsigned, so that every byte above the last kind is refused alike.
    Packet* packet = PacketPool::Create(static_cast<WorldPacketId>(bytes[0]));
    if (packet == nullptr)
        return nullptr;
    if (IsWorldPacketCompressed(packet->id))
        return ReadCompressedPacket(packet, bytes, count, decompressBuffer);
    if (!ReadFields(*packet, bytes + 1, count - 1))
    {
        PacketPool::Release(packet);
        return nullptr;
    }
    return packet;
}

Packet* PacketReader::ReadCompressedPacket(Packet* packet, const uint8_t* bytes, int32_t count,
                                           PacketBuffer& decompressBuffer)
{
    const char* name = ToString(packet->id);
    if (count < PacketFrame::kHeaderSize)
    {
        REPORT_ERROR("Packet too short for its body length: %s ByteCount=%d", name, count);
        PacketPool::Release(packet);
        return nullptr;
    }
    const uint32_t bodySize = PacketFrame::ReadBodySize(bytes);
    const int32_t compressedSize = count - PacketFrame::kHeaderSize;
    if (bodySize > PacketFrame::kMaxPacketBodySize ||
        bodySize > static_cast<uint64_t>(PacketFrame::kMaxCompressionRatio) * static_cast<uint64_t>(compressedSize))
    {
        REPORT_ERROR("Packet body length cannot be real: %s BodyLength=%u CompressedByteCount=%d", name, bodySize,
                     compressedSize);
        PacketPool::Release(packet);
        return nullptr;
    }
    const int32_t body32 = static_cast<int32_t>(bodySize);
    PacketBuffer temporaryBuffer;
    PacketBuffer* target = &decompressBuffer;
    if (decompressBuffer.Capacity() < body32)
    {
        temporaryBuffer.Allocate(body32);
        target = &temporaryBuffer;
    }
    const int decompressedSize = LZ4_decompress_safe(reinterpret_cast<const char*>(bytes + PacketFrame::kHeaderSize),
                                                     reinterpret_cast<char*>(target->Bytes()), compressedSize, body32);
    bool isRead = false;
    if (decompressedSize != body32)
        REPORT_ERROR("Packet body did not decompress to its length: %s BodyLength=%u Result=%d", name, bodySize,
                     decompressedSize);
    else
        isRead = ReadFields(*packet, target->Bytes(), body32);
    temporaryBuffer.Free();
    if (!isRead)
    {
        PacketPool::Release(packet);
        return nullptr;
    }
    return packet;
}

bool PacketReader::ReadFields(Packet& packet, const uint8_t* body, int32_t bodySize)
{
    BitStreamReader stream(body, static_cast<uint32_t>(bodySize));
    PacketArchive archive(stream);
    archive.SetOk(true);
    packet.Read(archive);
    if (!archive.IsOk())
    {
        REPORT_ERROR("Failed to read packet: %s", ToString(packet.id));
        return false;
    }
    if (!stream.IsFullyRead())
    {
        REPORT_ERROR("Not all data was read from packet: %s", ToString(packet.id));
        return false;
    }
    return true;
}
