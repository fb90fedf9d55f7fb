/*
 * Carries a host's world state through framing and reading into a client world, then compares the
 * two by checksum. Frame turns a packet into bytes, and Receive turns bytes into a pooled packet,
 * or null when reading fails. Malformed bodies come from a crafted packet that bears the real id
 * but writes its own fields, so the real reading code meets them. The captured allocation line
 * tells whether that code got as far as reserving room for the world bytes.
 */
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Game/World/World.h"
#include "Support/FenMatch.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A packet whose fields are bits a test crafts: the mode's text, then what follows it.
class SetupWorldCraftedPacket final : public Packet
{
public:
    explicit SetupWorldCraftedPacket(std::function<void(Archive&)> write)
        : Packet(WorldPacketId::SetupWorldWithServerState)
        , write(std::move(write))
    {
    }
    void Write(Archive& archive) override
    {
        // The mode's text is the first field of the body, so it is written here for each case; the
        // callback continues with the byte count. Without it the reader would take the count for
        // the text.
        archive.WriteString("worldGameModeId", "Fen_Open", 256);
        write(archive);
    }

private:
    std::function<void(Archive&)> write;
};

// Looks for a fragment only, because the full line contains a byte count that differs from case to
// case.
bool HasAllocationLine(const OutputCapture& capture)
{
    for (const std::string& line : capture.PrintedLines())
    {
        if (line.find("allocating") != std::string::npos)
            return true;
    }
    return false;
}

class SetupWorldWithServerStatePacketTest : public FenMatch
{
protected:
    MatchPacketEnd packets;
};
} // namespace

TEST_F(SetupWorldWithServerStatePacketTest, TheHostsSeatsAndStateReachTheClientWhole)
{
    StartServerMatch();
    SetupWorldWithServerStatePacket sent;
    sent.worldGameModeId = "Fen_Open";
    sent.shouldSkipLoading = true;
    sent.isServerPaused = true;
    sent.SetWritableWorld(&server);
    std::vector<uint8_t> bytes;
    {
        // The inner scope ends this capture before the receiving one starts, so the line expected
        // below can only come from reading.
        OutputCapture capture;
        bytes = packets.Frame(sent);
        ASSERT_TRUE(capture.IsClean());
    }
    // Writing the state must leave the host's own world valid, as the match goes on from it.
    EXPECT_TRUE(server.IsStateValid());

    OutputCapture capture;
    PooledPacket received = packets.Receive(bytes);
    ASSERT_NE(nullptr, received);
    auto& read = static_cast<SetupWorldWithServerStatePacket&>(*received);
    EXPECT_STREQ("Fen_Open", read.worldGameModeId.GetBuffer());
    EXPECT_TRUE(read.shouldSkipLoading);
    EXPECT_TRUE(read.isServerPaused);
    EXPECT_EQ(sent.WorldByteCount(), read.WorldByteCount());
    EXPECT_EQ(Strings{"SetupWorldWithServerStatePacket allocating " + std::to_string(read.WorldByteCount()) +
                      " bytes to read world state."},
              capture.PrintedLines());

    // The client takes the bytes over; the packet holds none afterwards.
    const int32_t byteCount = read.WorldByteCount();
    // Ownership moves to the unique_ptr. The packet is then released before the bytes are used,
    // which shows that they do not depend on its lifetime.
    const std::unique_ptr<uint8_t[]> worldBytes = read.TakeWorldBytes();
    EXPECT_EQ(nullptr, read.ReadWorldBytes());
    received.reset();
    ASSERT_TRUE(client.LoadWorld("Fen_Open"));
    MemoryStream stream(worldBytes.get(), static_cast<uint32_t>(byteCount));
    BinaryStreamArchive archive(&stream);
    // The player slots lie ahead of the state in the same stream, so they have to be read first.
    // Read the other way round, the state would start at the wrong byte.
    archive.ReadObject("playerSlots", client.GetPlayerSlots());
    WorldChecksum storedChecksum;
    ASSERT_TRUE(client.ReadState(archive, storedChecksum));
    // Nothing may be left over: a remainder would mean that the writer and the reader disagree
    // about the fields.
    EXPECT_EQ(0u, stream.GetReadRemaining());
    // ReadState hands out the checksum stored by the host, and this second step takes it to
    // complete the client's world. The checksums are compared only after both steps.
    ASSERT_TRUE(client.RestoreNonArchivableState(storedChecksum, true));
    EXPECT_TRUE(HaveEqualChecksums(server, client));
    EXPECT_EQ(server.GetPlayerSlots().Count(), client.GetPlayerSlots().Count());
}

TEST_F(SetupWorldWithServerStatePacketTest, AByteCountThePacketCannotHoldFailsBeforeAnyAllocation)
{
    // Three ways for a count to be wrong: -1 is no length, 1 << 30 claims 1073741824 bytes with 16
    // behind it, and 17 against 16 misses by a single byte. The last one fails only if the count
    // is held against what is really left in the packet.
    const struct
    {
        const char* name;
        int32_t count;
        int32_t bytesSent;
    } cases[] = {
        {"negative", -1, 0},
        {"beyond the packet", 1 << 30, 16},
        {"one beyond what is left", 17, 16},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        SetupWorldCraftedPacket crafted([&](Archive& archive) {
            archive.WriteInt("worldByteCount", entry.count);
            const std::vector<uint8_t> filler(static_cast<size_t>(entry.bytesSent), 0x5A);
            archive.WriteBytes("worldBytes", filler.data(), entry.bytesSent);
        });
        OutputCapture capture;
        EXPECT_EQ(nullptr, packets.Receive(packets.Frame(crafted)));
        EXPECT_FALSE(HasAllocationLine(capture));
        ASSERT_FALSE(capture.Errors().empty());
        EXPECT_EQ("Failed to read packet: SetupWorldWithServerState", capture.Errors().back());
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
    // The pool must be empty again after the three refusals, so a failed read gives its packet
    // back.
    EXPECT_EQ(0u, packets.PacketPoolOfScope().ObjectCount());
}

TEST_F(SetupWorldWithServerStatePacketTest, BytesReadAndNeverTakenAreFreedWithThePacket)
{
    // The count fits, the flags after the bytes are missing: the bytes were taken and go with the
    // dropped packet; a whole packet never executed frees them on release. The leak checker of the
    // sanitized build watches both.
    for (bool withFlags : {false, true})
    {
        SCOPED_TRACE(withFlags);
        SetupWorldCraftedPacket crafted([&](Archive& archive) {
            archive.WriteInt("worldByteCount", 3);
            archive.WriteBytes("worldBytes", "abc", 3);
            if (withFlags)
            {
                archive.WriteBool("shouldSkipLoading", false);
                archive.WriteBool("isServerPaused", true);
            }
        });
        OutputCapture capture;
        PooledPacket read = packets.Receive(packets.Frame(crafted));
        EXPECT_TRUE(HasAllocationLine(capture));
        // Without the flags the read fails only after the allocation, so the line is there
        // although no packet comes out.
        ASSERT_EQ(withFlags, read != nullptr);
        if (read != nullptr)
        {
            const auto& packet = static_cast<const SetupWorldWithServerStatePacket&>(*read);
            EXPECT_EQ(3, packet.WorldByteCount());
            EXPECT_EQ(0, std::memcmp("abc", packet.ReadWorldBytes(), 3));
            EXPECT_TRUE(packet.isServerPaused);
        }
    }
}

TEST_F(SetupWorldWithServerStatePacketTest, WritingNeedsAWorld)
{
    SetupWorldWithServerStatePacket packet;
    OutputCapture capture;
    // SetWritableWorld was not called, unlike in the round trip above, so writing must report the
    // missing world by an assert.
    MatchPacketEnd::WriteFields(packet);
    EXPECT_EQ(Strings{"writableWorld != NULL"}, capture.Asserts());
}
