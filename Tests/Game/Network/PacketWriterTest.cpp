/*
 * Writes packets through the writer and checks the resulting bytes, which buffer holds them and
 * what ENet receives. The fields go into the write buffer first. A raw kind is sent from there,
 * while other kinds are compressed into the compression buffer behind an id and a length. A packet
 * too large for these buffers is written through temporary memory instead. A writer serves one
 * packet, and its bytes are read through its getters after WritePacket succeeds.
 */
#include "Game/Network/PacketWriter.h"

#include "Core/Archive/Archive.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/Network/Packets/FinishGameSetupPacket.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPacketSystems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <enet/enet.h>
#include <lz4.h>
#include <vector>

namespace
{
// A packet of a compressed kind whose body is the given bytes.
class PacketWriterPayloadPacket final : public Packet
{
public:
    // Uses the id of a compressed kind, so the writer treats the payload as it would that kind's
    // fields.
    explicit PacketWriterPayloadPacket(std::vector<uint8_t> bytes)
        : Packet(WorldPacketId::SetupWorldWithServerState)
        , payload(std::move(bytes))
    {
    }

    void Write(Archive& archive) override
    {
        // No count goes before the bytes, so the body equals the payload and its length is exactly
        // the payload's size.
        archive.WriteBytes("payload", payload.data(), static_cast<int32_t>(payload.size()));
    }

    std::vector<uint8_t> payload;
};

// Copies the bytes out, because the writer only gives a pointer into a buffer.
std::vector<uint8_t> PacketWriterBytes(const PacketWriter& writer)
{
    return std::vector<uint8_t>(writer.GetBytes(), writer.GetBytes() + writer.GetByteCount());
}

// The body of a compressed frame, decompressed with the frame's own length.
std::vector<uint8_t> PacketWriterBody(const std::vector<uint8_t>& frame)
{
    // Puts the length together from its lowest byte up. The top byte is widened to unsigned first,
    // since shifting a value of 128 or more by 24 would reach the sign bit of an int.
    const uint32_t length = frame[1] | (frame[2] << 8) | (frame[3] << 16) | (static_cast<uint32_t>(frame[4]) << 24);
    std::vector<uint8_t> body(length);
    // The target has exactly the claimed length, so a body that is longer fails to decompress and
    // a shorter one gives a smaller result. Either way the comparison below catches it.
    const int result =
        LZ4_decompress_safe(reinterpret_cast<const char*>(frame.data() + 5), reinterpret_cast<char*>(body.data()),
                            static_cast<int>(frame.size() - 5), static_cast<int>(length));
    EXPECT_EQ(static_cast<int>(length), result);
    return body;
}

// Pseudo-random bytes that LZ4 can't shrink. The fixed seed makes each run write the same data,
// and unsigned overflow simply wraps.
std::vector<uint8_t> PacketWriterNoise(size_t count)
{
    std::vector<uint8_t> bytes(count);
    uint32_t state = 12345;
    for (uint8_t& byte : bytes)
    {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after short cycles
        // and could be compressed.
        byte = static_cast<uint8_t>(state >> 16);
    }
    return bytes;
}
}

TEST(PacketWriterTest, AFieldlessPacketIsItsIdALengthOfZeroAndAnEmptyBlock)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    PacketWriter writer(systems.writeBuffer, systems.compressBuffer);
    FinishGameSetupPacket packet;
    ASSERT_TRUE(writer.WritePacket(packet));
    EXPECT_EQ((std::vector<uint8_t>{0x06, 0x00, 0x00, 0x00, 0x00, 0x00}), PacketWriterBytes(writer));
    // Even an empty body goes through compression, so the frame starts at the compression buffer.
    EXPECT_EQ(systems.compressBuffer.Bytes(), writer.GetBytes());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketWriterTest, ARawKindIsTheBitStreamItself)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    PacketWriter writer(systems.writeBuffer, systems.compressBuffer);
    // Tick -1: the short-game flag, then 0 in 19 bits.
    AddCommandsAckPacket packet;
    ASSERT_TRUE(writer.WritePacket(packet));
    // The flag is the lowest bit of the first byte behind the id, and 20 bits round up to 3 bytes.
    EXPECT_EQ((std::vector<uint8_t>{23, 0x01, 0x00, 0x00}), PacketWriterBytes(writer));
    // Raw bytes are not copied: the writer points into the write buffer.
    EXPECT_EQ(systems.writeBuffer.Bytes(), writer.GetBytes());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketWriterTest, ABodyIsCompressedBehindItsLittleEndianLength)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    // Compressible: the frame stays in the compression buffer and is smaller than the body.
    PacketWriterPayloadPacket packet(std::vector<uint8_t>(2000, 0x41));
    PacketWriter writer(systems.writeBuffer, systems.compressBuffer);
    ASSERT_TRUE(writer.WritePacket(packet));
    const std::vector<uint8_t> frame = PacketWriterBytes(writer);
    EXPECT_EQ(systems.compressBuffer.Bytes(), writer.GetBytes());
    // 2,000 equal bytes shrink to a few, so a frame near the body's size would mean that it was
    // stored uncompressed.
    EXPECT_LT(frame.size(), 200u);
    // Id 13, then 0x07D0 = 2000 with its low byte first.
    EXPECT_EQ((std::vector<uint8_t>{13, 0xD0, 0x07, 0x00, 0x00}),
              std::vector<uint8_t>(frame.begin(), frame.begin() + 5));
    EXPECT_EQ(packet.payload, PacketWriterBody(frame));
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketWriterTest, APacketBeyondTheBuffersTakesATemporaryBuffer)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    // Incompressible and larger than the 14,000-byte buffers.
    PacketWriterPayloadPacket packet(PacketWriterNoise(20000));
    PacketWriter writer(systems.writeBuffer, systems.compressBuffer);
    ASSERT_TRUE(writer.WritePacket(packet));
    const std::vector<uint8_t> frame = PacketWriterBytes(writer);
    EXPECT_NE(systems.compressBuffer.Bytes(), writer.GetBytes());
    // 0x4E20 = 20000: the header is the same when temporary memory is used.
    EXPECT_EQ((std::vector<uint8_t>{13, 0x20, 0x4E, 0x00, 0x00}),
              std::vector<uint8_t>(frame.begin(), frame.begin() + 5));
    EXPECT_EQ(packet.payload, PacketWriterBody(frame));
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketWriterTest, AWriterWritesOnePacket)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    PacketWriter writer(systems.writeBuffer, systems.compressBuffer);
    FinishGameSetupPacket packet;
    ASSERT_TRUE(writer.WritePacket(packet));
    // The refused second call must leave the first frame in place, which is why the byte count
    // stays at 6.
    EXPECT_FALSE(writer.WritePacket(packet));
    EXPECT_EQ(std::vector<std::string>{"!hasWritten"}, capture.Asserts());
    EXPECT_EQ(6, writer.GetByteCount());
}

TEST(PacketWriterTest, AnENetPacketCarriesTheBytesWithItsChannelsFlags)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    FinishGameSetupPacket reliable;
    ENetPacket* first = CreateENetPacket(reliable, systems.writeBuffer, systems.compressBuffer);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ((std::vector<uint8_t>{0x06, 0x00, 0x00, 0x00, 0x00, 0x00}),
              std::vector<uint8_t>(first->data, first->data + first->dataLength));
    // ENet's reliable flag alone.
    EXPECT_EQ(1u, first->flags);
    enet_packet_destroy(first);

    AddCommandsAckPacket unsequenced;
    ENetPacket* second = CreateENetPacket(unsequenced, systems.writeBuffer, systems.compressBuffer);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ((std::vector<uint8_t>{23, 0x01, 0x00, 0x00}),
              std::vector<uint8_t>(second->data, second->data + second->dataLength));
    // 10 is 2 + 8, ENet's unsequenced and unreliable-fragment flags. The no-allocate flag, 4, is
    // not set in either packet, so each has its own copy of the bytes and the shared buffers can
    // be used again.
    EXPECT_EQ(10u, second->flags);
    enet_packet_destroy(second);
    EXPECT_TRUE(capture.IsClean());
}
