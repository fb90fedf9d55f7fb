/*
 * Judges received bytes in steps from cheap to costly: the kind, the sender's right to it, the
 * claimed body length, and only then the packet object, decompression and the fields.
 * ReadNewPacket drives this; a compressed kind goes through ReadCompressedPacket, and both ways
 * end in ReadFields. Once a packet exists, a failing path gives it back to the PacketPool, so a
 * caller that gets null has nothing to release.
 */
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

namespace
{
// The refusal for the caller, or, when it wants none, reported here.
void Refuse(PacketRefusal* refusal, const PacketRefusal& text)
{
    if (refusal != nullptr)
        *refusal = text;
    else
        REPORT_ERROR("%s", text.GetBuffer());
}

// The frame's header and its claimed body length, against the bytes and the kind's bound.
bool IsBodyLengthPossible(WorldPacketId id, const uint8_t* bytes, int32_t count, PacketRefusal* refusal)
{
    const char* name = ToString(id);
    // Has to come before ReadBodySize, which reads bytes 1 to 4 unchecked.
    if (count < PacketFrame::kHeaderSize)
    {
        Refuse(refusal, PacketRefusal("Packet too short for its body length: %s ByteCount=%d", name, count));
        return false;
    }
    const uint32_t bodySize = PacketFrame::ReadBodySize(bytes);
    const int32_t compressedSize = count - PacketFrame::kHeaderSize;
    // A frame of 105 bytes carries 100 compressed ones, so a claim above 25500 is refused even if
    // the kind's bound allows it. The product is taken in 64 bits, since 255 times a large count
    // would wrap in 32.
    if (bodySize > GetWorldPacketMaxBodySize(id) ||
        bodySize > static_cast<uint64_t>(PacketFrame::kMaxCompressionRatio) * static_cast<uint64_t>(compressedSize))
    {
        Refuse(refusal, PacketRefusal("Packet body length cannot be real: %s BodyLength=%u CompressedByteCount=%d",
                                      name, bodySize, compressedSize));
        return false;
    }
    return true;
}
}

bool PacketReader::MaySend(PacketSender sender, uint8_t kind)
{
    // Checked before the cast, so the lookups below see only real kinds.
    if (kind >= kWorldPacketIdCount)
        return false;
    const WorldPacketId id = static_cast<WorldPacketId>(kind);
    switch (sender)
    {
    case PacketSender::Any:
        return true;
    case PacketSender::Host:
        return !IsWorldPacketSentByClient(id);
    case PacketSender::JoinedClient:
        return IsWorldPacketSentByClient(id);
    case PacketSender::JoiningClient:
        return id == WorldPacketId::JoinGameRequest;
    }
    // Reached only by a value outside the enum, which may send nothing.
    return false;
}

Packet* PacketReader::ReadNewPacket(const uint8_t* bytes, int32_t count, PacketBuffer& decompressBuffer,
                                    PacketSender sender, PacketRefusal* refusal)
{
    ProfilerScope profilerScope("ReadNewPacket");
    // Nothing to judge: null comes back without a reason, and a given refusal keeps what it held.
    if (bytes == nullptr || count <= 0)
        return nullptr;
    // Read unsigned, so that every byte above the last kind is refused alike; and refused, as a kind
    // the sender may not send, before anything is taken or decompressed for it.
    if (bytes[0] >= kWorldPacketIdCount)
    {
        Refuse(refusal, "Invalid WorldPacketId.");
        return nullptr;
    }
    const WorldPacketId id = static_cast<WorldPacketId>(bytes[0]);
    if (!MaySend(sender, bytes[0]))
    {
        Refuse(refusal,
               PacketRefusal(sender == PacketSender::JoiningClient ? "Packet %s refused: the peer has not joined"
                             : sender == PacketSender::Host        ? "Packet %s refused: clients send it"
                                                                   : "Packet %s refused: clients do not send it",
                             ToString(id)));
        return nullptr;
    }
    // The claimed body length is judged before the packet is made, too.
    if (IsWorldPacketCompressed(id) && !IsBodyLengthPossible(id, bytes, count, refusal))
        return nullptr;
    Packet* packet = PacketPool::Create(id);
    if (packet == nullptr)
        return nullptr;
    // Hands the packet over: on failure ReadCompressedPacket releases it, so it must not be
    // released here again.
    if (IsWorldPacketCompressed(packet->id))
        return ReadCompressedPacket(packet, bytes, count, decompressBuffer, refusal);
    if (!ReadFields(*packet, bytes + 1, count - 1, refusal))
    {
        PacketPool::Release(packet);
        return nullptr;
    }
    return packet;
}

// Returns the packet filled, or releases it and returns null. It relies on IsBodyLengthPossible
// having passed for the same bytes; without that, the compressed size could be negative and the
// claimed length unbounded.
Packet* PacketReader::ReadCompressedPacket(Packet* packet, const uint8_t* bytes, int32_t count,
                                           PacketBuffer& decompressBuffer, PacketRefusal* refusal)
{
    const char* name = ToString(packet->id);
    const uint32_t bodySize = PacketFrame::ReadBodySize(bytes);
    const int32_t compressedSize = count - PacketFrame::kHeaderSize;
    const int32_t body32 = static_cast<int32_t>(bodySize);
    PacketBuffer temporaryBuffer;
    PacketBuffer* target = &decompressBuffer;
    // With a capacity of 14000, a body of 14000 bytes still uses the caller's buffer and one of
    // 14001 takes the temporary one. The caller's buffer is never grown.
    if (decompressBuffer.Capacity() < body32)
    {
        temporaryBuffer.Allocate(body32);
        target = &temporaryBuffer;
    }
    const int decompressedSize = LZ4_decompress_safe(reinterpret_cast<const char*>(bytes + PacketFrame::kHeaderSize),
                                                     reinterpret_cast<char*>(target->Bytes()), compressedSize, body32);
    bool isRead = false;
    // Only the exact length will do: after a shorter result, the rest of a reused buffer would
    // still hold old bytes, and ReadFields would take them for fields. Malformed input gives a
    // negative result and is refused here too.
    if (decompressedSize != body32)
        Refuse(refusal, PacketRefusal("Packet body did not decompress to its length: %s BodyLength=%u Result=%d", name,
                                      bodySize, decompressedSize));
    else
        isRead = ReadFields(*packet, target->Bytes(), body32, refusal);
    // Must wait until ReadFields is done, as the stream reads straight from this buffer. The
    // explicit call is needed because the buffer's destructor reports bytes still held.
    temporaryBuffer.Free();
    if (!isRead)
    {
        PacketPool::Release(packet);
        return nullptr;
    }
    return packet;
}

bool PacketReader::ReadFields(Packet& packet, const uint8_t* body, int32_t bodySize, PacketRefusal* refusal)
{
    BitStreamReader stream(body, static_cast<uint32_t>(bodySize));
    PacketArchive archive(stream);
    archive.SetOk(true);
    packet.Read(archive);
    if (!archive.IsOk())
    {
        Refuse(refusal, PacketRefusal("Failed to read packet: %s", ToString(packet.id)));
        return false;
    }
    // Fields that all read well are not enough: data left over means the bytes are not exactly
    // this packet.
    if (!stream.IsFullyRead())
    {
        Refuse(refusal, PacketRefusal("Not all data was read from packet: %s", ToString(packet.id)));
        return false;
    }
    return true;
}
