/*
 * Feeds byte frames to the packet reader and checks that it returns either one complete packet or
 * null with a single reason. A compressed frame is an id byte, a four-byte little-endian body
 * length and an LZ4 block, while a raw kind has its fields directly after the id. Faulty frames
 * are reported as errors when the caller passes no refusal object; otherwise the reason goes into
 * that object and nothing is logged. The sender and the bound of the kind are checked before
 * memory is taken. Packets that do come back belong to the caller, who releases them to the pool.
 */
#include "Game/Network/PacketReader.h"

#include "Game/Network/PacketPool.h"
#include "Game/Network/Packets/Packet.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/ScopedPacketSystems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <lz4.h>
#include <string>
#include <vector>

namespace
{
// A compressed frame of the kind whose body is body.
std::vector<uint8_t> PacketReaderFrame(uint8_t id, const std::vector<uint8_t>& body)
{
    // Five header bytes plus LZ4's worst case for the body, so compression can't run out of room
    // even when the body doesn't shrink.
    std::vector<uint8_t> frame(5 + static_cast<size_t>(LZ4_compressBound(static_cast<int>(body.size()))));
    frame[0] = id;
    const uint32_t length = static_cast<uint32_t>(body.size());
    // Lowest byte first: a length of 900, or 0x0384, becomes 84 03 00 00.
    for (int i = 0; i < 4; ++i)
        frame[1 + i] = static_cast<uint8_t>(length >> (8 * i));
    const int size =
        LZ4_compress_default(reinterpret_cast<const char*>(body.data()), reinterpret_cast<char*>(frame.data() + 5),
                             static_cast<int>(body.size()), static_cast<int>(frame.size() - 5));
    // Cuts off the unused worst-case room, because the reader takes everything behind the header
    // as the block.
    frame.resize(5 + static_cast<size_t>(size));
    return frame;
}

// Id 6, a body length of 0 and a block of one zero byte, which is how LZ4 encodes empty input.
const std::vector<uint8_t> kPacketReaderFinishGameSetup = {0x06, 0x00, 0x00, 0x00, 0x00, 0x00};

// One faulty frame and the report it must cause.
struct PacketReaderDropCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    // The start of the one error report.
    const char* error;
};

// Runs the same check once for each faulty frame, under the name of its case.
class PacketReaderDropTest : public testing::TestWithParam<PacketReaderDropCase>
{
};

std::vector<PacketReaderDropCase> PacketReaderDropCases()
{
    // The first count bytes of a valid frame. Up to 4 the header is incomplete, and 5 leaves the
    // header without a block.
    const auto prefix = [](size_t count) {
        return std::vector<uint8_t>(kPacketReaderFinishGameSetup.begin(), kPacketReaderFinishGameSetup.begin() + count);
    };
    // All four length bytes become 0xFF, which reads as 4294967295 and would be -1 in a signed
    // integer.
    std::vector<uint8_t> hugeLength = kPacketReaderFinishGameSetup;
    for (int i = 1; i <= 4; ++i)
        hugeLength[static_cast<size_t>(i)] = 0xFF;
    // Within LZ4's ratio for its 1,000 bytes, but not what they decompress to.
    std::vector<uint8_t> largerThanItsBlock = PacketReaderFrame(0x06, std::vector<uint8_t>(900, 0x33));
    // Zero padding brings the block to exactly 1,000 bytes behind the 5-byte header. LZ4 can
    // expand a byte to about 255 at best, so 1,000 bytes could hold the claimed 60,000 and the
    // ratio alone can't refuse the frame.
    largerThanItsBlock.resize(1005, 0x00);
    // 60,000 bytes: within the bound of the kind as well.
    largerThanItsBlock[1] = 0x60;
    largerThanItsBlock[2] = 0xEA;
    largerThanItsBlock[3] = 0x00;
    // The length reads 0x01000001 = 16777217, one more than 16 MiB. The frame is this long so that
    // the ratio would allow it: 69,995 block bytes times 255 is over 17.8 million. Only the limit
    // on the body size can refuse it.
    std::vector<uint8_t> beyondMaximum = std::vector<uint8_t>(70000, 0x00);
    beyondMaximum[0] = 0x06;
    beyondMaximum[1] = 0x01;
    beyondMaximum[4] = 0x01;
    // Inverts the block but leaves the header intact, so the length of 64 passes the checks and
    // the fault appears in decompression.
    std::vector<uint8_t> flipped = PacketReaderFrame(0x06, std::vector<uint8_t>(64, 0x5A));
    for (size_t i = 5; i < flipped.size(); ++i)
        flipped[i] ^= 0xFF;
    // The cases follow the order of the reader's steps: header size, claimed length,
    // decompression, then leftover data. A claim of 256 bytes from a single block byte is just
    // past the ratio of 255. The body with a byte left over decompresses correctly, but its kind
    // has no fields to read that byte.
    return {
        {"OneByte", prefix(1), "Packet too short for its body length: FinishGameSetup ByteCount=1"},
        {"TwoBytes", prefix(2), "Packet too short for its body length: FinishGameSetup ByteCount=2"},
        {"FourBytes", prefix(4), "Packet too short for its body length: FinishGameSetup ByteCount=4"},
        {"NoBlock", prefix(5), "Packet body did not decompress to its length: FinishGameSetup BodyLength=0 Result=-1"},
        {"LengthZeroWithALongerBlock",
         {0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         "Packet body did not decompress to its length: FinishGameSetup BodyLength=0"},
        {"LengthOfAllOnes", hugeLength,
         "Packet body length cannot be real: FinishGameSetup BodyLength=4294967295 CompressedByteCount=1"},
        {"LengthBeyondTheBestRatio",
         {0x06, 0x00, 0x01, 0x00, 0x00, 0x00},
         "Packet body length cannot be real: FinishGameSetup BodyLength=256 CompressedByteCount=1"},
        {"LengthBeyondTheLargestBody", beyondMaximum,
         "Packet body length cannot be real: FinishGameSetup BodyLength=16777217 CompressedByteCount=69995"},
        {"LengthLargerThanItsBlock", largerThanItsBlock,
         "Packet body did not decompress to its length: FinishGameSetup BodyLength=60000"},
        {"FlippedBody", flipped, "Packet body did not decompress to its length: FinishGameSetup BodyLength=64"},
        {"BodyWithAByteLeftOver", PacketReaderFrame(0x06, {0x00}),
         "Not all data was read from packet: FinishGameSetup"},
        // An acknowledgement of tick -1: the flag and 19 zero bits, then a byte too many.
        {"RawKindWithAByteLeftOver", {23, 0x01, 0x00, 0x00, 0x00}, "Not all data was read from packet: AddCommandsAck"},
        {"IdOfTwentySeven", {27, 0x00, 0x00, 0x00, 0x00, 0x00}, "Invalid WorldPacketId."},
        {"IdOfTwoHundredFiftyFive", {255}, "Invalid WorldPacketId."},
    };
}

// Becomes part of the test's name, so the case names use only letters and digits, as GoogleTest
// requires.
std::string PacketReaderDropCaseName(const testing::TestParamInfo<PacketReaderDropCase>& info)
{
    return info.param.name;
}
}

TEST_P(PacketReaderDropTest, BytesThatAreNotExactlyOnePacketAreDroppedWithOneReport)
{
    const PacketReaderDropCase& c = GetParam();
    OutputCapture capture;
    ScopedPacketSystems systems;
    // A private copy, so that a read past the end is caught by the address sanitizer.
    const std::vector<uint8_t> bytes = c.bytes;
    EXPECT_EQ(nullptr,
              PacketReader::ReadNewPacket(bytes.data(), static_cast<int32_t>(bytes.size()), systems.decompressBuffer));
    // Stops here on failure, since the next line reads the first error.
    ASSERT_EQ(1u, capture.Errors().size());
    // rfind with position 0 matches only at the start of the text, so the end of a report may
    // vary.
    EXPECT_EQ(0u, capture.Errors()[0].rfind(c.error, 0)) << capture.Errors()[0];
    EXPECT_TRUE(capture.Asserts().empty());
    // A packet that was already created when the fault appeared has to be back in the pool.
    EXPECT_EQ(0u, systems.GetPool().ObjectCount());
}

INSTANTIATE_TEST_SUITE_P(Faults, PacketReaderDropTest, testing::ValuesIn(PacketReaderDropCases()),
                         PacketReaderDropCaseName);

TEST(PacketReaderTest, AFieldlessPacketReadsBackWithNothingLeftOver)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    // Both kinds have no fields, so the empty block is all that there is to decompress.
    for (const std::vector<uint8_t>& bytes :
         {kPacketReaderFinishGameSetup, std::vector<uint8_t>{24, 0x00, 0x00, 0x00, 0x00, 0x00}})
    {
        Packet* packet =
            PacketReader::ReadNewPacket(bytes.data(), static_cast<int32_t>(bytes.size()), systems.decompressBuffer);
        ASSERT_NE(nullptr, packet);
        EXPECT_EQ(static_cast<WorldPacketId>(bytes[0]), packet->id);
        PacketPool::Release(packet);
    }
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(0u, systems.GetPool().ObjectCount());
}

TEST(PacketReaderTest, NothingReceivedGivesNothingWithoutAReport)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    const uint8_t byte = 0x06;
    // The pointer is valid and only the count is 0, so the count alone must end the read, before
    // the id byte is looked at.
    EXPECT_EQ(nullptr, PacketReader::ReadNewPacket(&byte, 0, systems.decompressBuffer));
    EXPECT_TRUE(capture.IsClean());
}

namespace
{
// A kind, the peer it comes from and the full text of the refusal. The kind is a plain byte, so
// that a case can use a number that is no kind.
struct PacketReaderSenderCase
{
    const char* name;
    PacketSender sender;
    uint8_t kind;
    const char* refusal;
};

class PacketReaderSenderTest : public testing::TestWithParam<PacketReaderSenderCase>
{
};

// A frame of the kind claiming the largest body there is, its compressed bytes all a peer could
// send in one packet.
std::vector<uint8_t> PacketReaderHugeClaim(uint8_t kind)
{
    // 65,803 bytes remain behind the header. At 255 to 1 they could hold 16,779,765 bytes, just
    // above the 16,777,216 claimed, so the claim passes the ratio and has to be refused for
    // another reason.
    std::vector<uint8_t> frame(65808, 0x00);
    frame[0] = kind;
    const uint32_t length = 16u * 1024u * 1024u;
    for (int i = 0; i < 4; ++i)
        frame[1 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
    return frame;
}
} // namespace

// What the sender may not send, or no kind at all, is refused on its first byte: no packet is made,
// no buffer taken and nothing decompressed for the length it claims.
TEST_P(PacketReaderSenderTest, AKindTheSenderMayNotSendIsRefusedBeforeAnyAllocation)
{
    const PacketReaderSenderCase& c = GetParam();
    // Without a working counter the count of 0 below would prove nothing.
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    OutputCapture capture;
    ScopedPacketSystems systems;
    // The frame and the refusal object are made before counting starts, so that only the call
    // itself is measured.
    const std::vector<uint8_t> bytes = PacketReaderHugeClaim(c.kind);
    PacketRefusal refusal;
    Packet* packet = nullptr;
    uint64_t allocations = 0;
    {
        const ScopedAllocationCount count;
        packet = PacketReader::ReadNewPacket(bytes.data(), static_cast<int32_t>(bytes.size()), systems.decompressBuffer,
                                             c.sender, &refusal);
        // Read while the counter is still in scope. The expectations come after it, so what
        // GoogleTest allocates isn't counted.
        allocations = count.Count();
    }
    EXPECT_EQ(nullptr, packet);
    EXPECT_EQ(0u, allocations);
    EXPECT_STREQ(c.refusal, refusal.GetBuffer());
    // The caller reports it, as it sees fit.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(0u, systems.GetPool().ObjectCount());
}

// Where two reasons could apply, the cases fix which one wins. A world state from a joining peer
// is refused for not having joined, not for being a kind that clients don't send, and 200 from the
// same peer is reported as an invalid id.
INSTANTIATE_TEST_SUITE_P(
    Senders, PacketReaderSenderTest,
    testing::Values(PacketReaderSenderCase{"WorldStateFromAClient", PacketSender::JoinedClient,
                                           static_cast<uint8_t>(WorldPacketId::SetupWorldWithServerState),
                                           "Packet SetupWorldWithServerState refused: clients do not send it"},
                    PacketReaderSenderCase{"LobbyDeltaFromAClient", PacketSender::JoinedClient,
                                           static_cast<uint8_t>(WorldPacketId::LobbyDelta),
                                           "Packet LobbyDelta refused: clients do not send it"},
                    PacketReaderSenderCase{"CommandBeforeTheJoin", PacketSender::JoiningClient,
                                           static_cast<uint8_t>(WorldPacketId::ExecuteCommand),
                                           "Packet ExecuteCommand refused: the peer has not joined"},
                    PacketReaderSenderCase{"WorldStateBeforeTheJoin", PacketSender::JoiningClient,
                                           static_cast<uint8_t>(WorldPacketId::SetupWorldWithServerState),
                                           "Packet SetupWorldWithServerState refused: the peer has not joined"},
                    PacketReaderSenderCase{"JoinRequestFromTheHost", PacketSender::Host,
                                           static_cast<uint8_t>(WorldPacketId::JoinGameRequest),
                                           "Packet JoinGameRequest refused: clients send it"},
                    PacketReaderSenderCase{"NoKind", PacketSender::JoiningClient, 200, "Invalid WorldPacketId."}),
    [](const testing::TestParamInfo<PacketReaderSenderCase>& info) { return info.param.name; });

// A kind the sender may send is read against its own bound: a join request claiming the world
// state's length is refused before a buffer is taken for it.
TEST(PacketReaderTest, AJoinRequestBeyondItsKindsBoundIsRefusedBeforeAnyAllocation)
{
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    OutputCapture capture;
    ScopedPacketSystems systems;
    // A joining client may send this kind, so the sender check lets the frame through and the
    // kind's own length bound must stop it.
    const std::vector<uint8_t> bytes = PacketReaderHugeClaim(static_cast<uint8_t>(WorldPacketId::JoinGameRequest));
    PacketRefusal refusal;
    uint64_t allocations = 0;
    {
        const ScopedAllocationCount count;
        Packet* packet = PacketReader::ReadNewPacket(bytes.data(), static_cast<int32_t>(bytes.size()),
                                                     systems.decompressBuffer, PacketSender::JoiningClient, &refusal);
        // Taken before the expectation, so that the comparison can't add to the count.
        allocations = count.Count();
        EXPECT_EQ(nullptr, packet);
    }
    // The packet itself comes from the pool's own blocks.
    EXPECT_EQ(0u, allocations);
    // Compares only the start of the text, leaving the numbers behind the kind's name open.
    EXPECT_EQ(0u, std::string(refusal.GetBuffer()).rfind("Packet body length cannot be real: JoinGameRequest", 0))
        << refusal.GetBuffer();
    EXPECT_TRUE(capture.IsClean());
}
