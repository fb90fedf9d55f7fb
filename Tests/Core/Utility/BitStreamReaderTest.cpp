/*
 * Checks BitStreamReader against hand-made bytes, streams from BitStreamWriter and random data.
 * Bits are taken from the lowest of each byte upwards, and a value may start in the middle of a
 * byte. The tests share one contract: a failed read returns false, leaves the bit position where
 * it was and tells the error handler if one is set, so a caller can repeat it with other limits.
 * An integer out of range and a refused string still set their result, to the minimum and to an
 * empty string, while ReadBool and ReadBits leave theirs alone.
 */
#include "Core/Utility/BitStreamReader.h"

#include "Core/String/DynamicString.h"
#include "Core/Utility/BitStreamWriter.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
class RecordingErrorHandler : public BitStreamReaderErrorHandler
{
public:
    void OnReadError(const char* message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// The stream's bytes in a heap block of exactly their size, so that the
// sanitizer catches any read beyond them.
std::unique_ptr<uint8_t[]> ExactCopy(const std::vector<uint8_t>& bytes)
{
    // For an empty stream this is a block of zero bytes, of which nothing may be read.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return copy;
}
}

TEST(BitStreamReaderTest, ReadsTheGoldenBoolAndInt32)
{
    // The flag is bit 0 and the integer follows from bit 1, low byte first: 0x12345678 shifted
    // left by one is 0x2468ACF0, and with the flag set the bytes are F1 AC 68 24.
    const std::vector<uint8_t> bytes = {0xF1, 0xAC, 0x68, 0x24, 0x00};
    BitStreamReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    bool flag = false;
    int32_t value = 0;
    EXPECT_TRUE(reader.ReadBool(flag));
    EXPECT_FALSE(reader.IsFullyRead());
    EXPECT_TRUE(reader.ReadBits(&value, 32));
    EXPECT_TRUE(flag);
    EXPECT_EQ(0x12345678, value);
    EXPECT_EQ(33u, reader.GetBitPosition());
    // The seven spare bits of the last byte need not be read.
    EXPECT_TRUE(reader.IsFullyRead());
}

TEST(BitStreamReaderTest, UnalignedReadsClearTheSpareBitsOfTheLastDestinationByte)
{
    const std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF};
    BitStreamReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    bool flag = false;
    ASSERT_TRUE(reader.ReadBool(flag));
    // Filled with 0xAA so that bits left over from before would show. Eleven one bits give 0xFF
    // and then three bits, 0x07; the other five bits of the second byte must come out as 0.
    uint8_t destination[2] = {0xAA, 0xAA};
    ASSERT_TRUE(reader.ReadBits(destination, 11));
    EXPECT_EQ(0xFF, destination[0]);
    EXPECT_EQ(0x07, destination[1]);
    EXPECT_EQ(12u, reader.GetBitPosition());
}

TEST(BitStreamReaderTest, ReadPastTheEndFailsWithoutMoving)
{
    // Only bit 7 is set. After the bool seven bits remain, one short of the 8 asked for; read as 7
    // bits they give 0x40, as bit 7 has moved down by one.
    const std::vector<uint8_t> bytes = {0x80};
    RecordingErrorHandler handler;
    BitStreamReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.SetErrorHandler(&handler);
    bool flag = false;
    ASSERT_TRUE(reader.ReadBool(flag));
    uint8_t destination = 0x55;
    EXPECT_FALSE(reader.ReadBits(&destination, 8));
    EXPECT_EQ(1u, reader.GetBitPosition());
    EXPECT_EQ(0x55, destination);
    EXPECT_EQ((std::vector<std::string>{"No more bits remaining."}), handler.messages);

    // The remaining 7 bits are still there to read.
    ASSERT_TRUE(reader.ReadBits(&destination, 7));
    EXPECT_EQ(0x40, destination);
    // Set to true so that a failed read which cleared it would show.
    flag = true;
    EXPECT_FALSE(reader.ReadBool(flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(2u, handler.messages.size());
}

TEST(BitStreamReaderTest, FailuresWithoutAHandlerAreSilentButStillFail)
{
    OutputCapture capture;
    // An empty stream may have no data pointer: it is fully read from the start, and a read that
    // needs a bit fails.
    BitStreamReader reader(nullptr, 0);
    bool flag = false;
    int32_t value = 0;
    char text[4];
    EXPECT_FALSE(reader.ReadBool(flag));
    EXPECT_FALSE(reader.ReadIntX(value, 0, 1));
    EXPECT_FALSE(reader.ReadString(text, sizeof(text)));
    EXPECT_TRUE(reader.IsFullyRead());
    EXPECT_TRUE(capture.IsClean());
}

TEST(BitStreamReaderTest, RangedIntegers)
{
    uint8_t buffer[16];
    BitStreamWriter writer(buffer, sizeof(buffer));
    // The widths are 2, 2, 32, 32 and 24 bits, 92 in all, so the full-range values cross byte
    // boundaries and four spare bits end the twelfth byte.
    writer.WriteIntX(-1, -1, 1);
    writer.WriteIntX(1, -1, 1);
    writer.WriteIntX(INT_MIN, INT_MIN, INT_MAX);
    writer.WriteIntX(INT_MAX, INT_MIN, INT_MAX);
    writer.WriteIntX(8640000, -1, 8640000);

    BitStreamReader reader(writer.GetData(), static_cast<uint32_t>(writer.GetByteCount()));
    int32_t value = 0;
    // A range of one value is known without reading, so this works although the writer put nothing
    // there for it.
    EXPECT_TRUE(reader.ReadIntX(value, 5, 5)); // no bits at all
    EXPECT_EQ(5, value);
    EXPECT_EQ(0u, reader.GetBitPosition());
    EXPECT_TRUE(reader.ReadIntX(value, -1, 1));
    EXPECT_EQ(-1, value);
    EXPECT_TRUE(reader.ReadIntX(value, -1, 1));
    EXPECT_EQ(1, value);
    EXPECT_TRUE(reader.ReadIntX(value, INT_MIN, INT_MAX));
    EXPECT_EQ(INT_MIN, value);
    EXPECT_TRUE(reader.ReadIntX(value, INT_MIN, INT_MAX));
    EXPECT_EQ(INT_MAX, value);
    EXPECT_TRUE(reader.ReadIntX(value, -1, 8640000));
    EXPECT_EQ(8640000, value);
    EXPECT_TRUE(reader.IsFullyRead());
}

TEST(BitStreamReaderTest, RangedIntegerOutsideItsRangeFailsTheRead)
{
    // Range 0 .. 4 takes 3 bits, so a peer can send 5, 6 or 7.
    const std::vector<uint8_t> bytes = {0x07 | (0x03 << 3) | (0x05 << 5)};
    RecordingErrorHandler handler;
    BitStreamReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.SetErrorHandler(&handler);
    // Outside the range, so the 0 below proves that the failed read set the result to the minimum.
    int32_t value = 99;
    EXPECT_FALSE(reader.ReadIntX(value, 0, 4));
    EXPECT_EQ(0, value);
    EXPECT_EQ(0u, reader.GetBitPosition());
    EXPECT_EQ((std::vector<std::string>{"Value out of range. ReadValue=7 , MinValue=0 , MaxValue=4"}),
              handler.messages);

    // The same three bits are there for a read over a range that holds them.
    EXPECT_TRUE(reader.ReadIntX(value, 0, 7));
    EXPECT_EQ(7, value);
    // An enumeration written as -1 .. 2 (2 bits): every code is valid.
    EXPECT_TRUE(reader.ReadIntX(value, -1, 2));
    EXPECT_EQ(2, value);
    // -10 .. -6 takes codes 0 .. 4 in 3 bits; code 5 would be -5.
    EXPECT_FALSE(reader.ReadIntX(value, -10, -6));
    EXPECT_EQ(-10, value);
    // Three bits for the first value and two for the second; both failed reads gave theirs back.
    EXPECT_EQ(5u, reader.GetBitPosition());
    ASSERT_EQ(2u, handler.messages.size());
    EXPECT_EQ("Value out of range. ReadValue=-5 , MinValue=-10 , MaxValue=-6", handler.messages[1]);
}

TEST(BitStreamReaderTest, StringIntoABufferNeedsRoomForTheTerminator)
{
    uint8_t buffer[64];
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.WriteBool(true); // unaligned on purpose
    writer.WriteString("0123456789");
    writer.WriteString("012345678");

    RecordingErrorHandler handler;
    BitStreamReader reader(writer.GetData(), static_cast<uint32_t>(writer.GetByteCount()));
    reader.SetErrorHandler(&handler);
    bool flag = false;
    ASSERT_TRUE(reader.ReadBool(flag));
    // Ten characters need eleven bytes with the terminator, so a length equal to the buffer size
    // is already too long. The old content is replaced by an empty string.
    char text[10] = "garbage";
    EXPECT_FALSE(reader.ReadString(text, sizeof(text)));
    EXPECT_STREQ("", text);
    // Back before the length field and not just before the characters, which lets the wider buffer
    // below read the same string.
    EXPECT_EQ(1u, reader.GetBitPosition());
    EXPECT_EQ((std::vector<std::string>{"String length exceeds buffer size. ReadLength=10 , BufferSize=10"}),
              handler.messages);

    char wide[11];
    ASSERT_TRUE(reader.ReadString(wide, sizeof(wide)));
    EXPECT_STREQ("0123456789", wide);
    ASSERT_TRUE(reader.ReadString(text, sizeof(text)));
    EXPECT_STREQ("012345678", text);
    EXPECT_TRUE(reader.IsFullyRead());
}

TEST(BitStreamReaderTest, StringLengthPastTheEndFailsCleanly)
{
    // A length of 200 with three bytes behind it.
    const std::vector<uint8_t> bytes = {200, 0, 'a', 'b', 'c'};
    const std::unique_ptr<uint8_t[]> exact = ExactCopy(bytes);
    RecordingErrorHandler handler;
    BitStreamReader reader(exact.get(), static_cast<uint32_t>(bytes.size()));
    reader.SetErrorHandler(&handler);
    // Large enough for 200 characters, so the refusal comes from the end of the stream and not
    // from the buffer size.
    std::vector<char> text(1024, 'x');
    EXPECT_FALSE(reader.ReadString(text.data(), static_cast<int32_t>(text.size())));
    EXPECT_STREQ("", text.data());
    EXPECT_EQ(0u, reader.GetBitPosition());
    EXPECT_EQ((std::vector<std::string>{"No more bits remaining."}), handler.messages);

    // A truncated length field fails the same way.
    const std::unique_ptr<uint8_t[]> one = ExactCopy({7});
    // One byte is less than the two-byte length field; without a handler the failure shows just in
    // the result and the position.
    BitStreamReader shortReader(one.get(), 1);
    EXPECT_FALSE(shortReader.ReadString(text.data(), static_cast<int32_t>(text.size())));
    EXPECT_EQ(0u, shortReader.GetBitPosition());
}

TEST(BitStreamReaderTest, StringIntoAHeapString)
{
    const std::string longText(1000, 'L');
    // Given no buffer, the writer finds its own room for more than 1000 bytes.
    BitStreamWriter writer(nullptr, 0);
    writer.WriteString("aligned");
    // This one bit puts the remaining strings, the long and the empty one among them, off the byte
    // boundary.
    writer.WriteBool(true);
    writer.WriteString("unaligned");
    writer.WriteString(longText.c_str());
    writer.WriteString("");
    writer.WriteBool(false);

    OutputCapture capture;
    BitStreamReader reader(writer.GetData(), static_cast<uint32_t>(writer.GetByteCount()));
    DynamicString text;
    bool flag = false;
    ASSERT_TRUE(reader.ReadString(text));
    EXPECT_STREQ("aligned", text);
    EXPECT_EQ(8, text.GetBufferSize()); // exactly the length and the terminator
    ASSERT_TRUE(reader.ReadBool(flag));
    ASSERT_TRUE(reader.ReadString(text));
    EXPECT_STREQ("unaligned", text);
    ASSERT_TRUE(reader.ReadString(text));
    EXPECT_EQ(longText, text.GetBuffer());
    ASSERT_TRUE(reader.ReadString(text));
    EXPECT_STREQ("", text);
    ASSERT_TRUE(reader.ReadBool(flag));
    EXPECT_TRUE(reader.IsFullyRead());
    EXPECT_TRUE(capture.IsClean());
}

TEST(BitStreamReaderTest, HeapStringRefusesTheLongestLengthAndLengthsPastTheEnd)
{
    // A peer's 65535-byte string: the length field holds it, the heap string does not take it.
    std::vector<uint8_t> bytes(2 + 65535, 'z');
    // All 65535 bytes are present, so it is the length itself that is refused and not a lack of
    // data.
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    RecordingErrorHandler handler;
    BitStreamReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.SetErrorHandler(&handler);
    DynamicString text;
    // Old content that must be gone after the refusal, as with a plain buffer.
    text.Append("old");
    EXPECT_FALSE(reader.ReadString(text));
    EXPECT_STREQ("", text);
    EXPECT_EQ(0u, reader.GetBitPosition());
    EXPECT_EQ((std::vector<std::string>{"String length is too large. ReadLength=65535"}), handler.messages);

    // 300 is 0x12C, with 44 as its low byte. Shifted by 0 the stream starts 0x2C 0x01 0x00;
    // shifted by 3 it starts 0x60 0x09 0x00, with three bits to skip before the length.
    for (uint32_t shift : {0u, 3u})
    {
        // A length of 300 with 10 bytes behind it, aligned and not.
        std::vector<uint8_t> stream = {static_cast<uint8_t>((44u << shift) & 0xFF),
                                       static_cast<uint8_t>(((300u << shift) >> 8) & 0xFF),
                                       static_cast<uint8_t>((300u << shift) >> 16)};
        stream.resize(13, 'a');
        const std::unique_ptr<uint8_t[]> exact = ExactCopy(stream);
        RecordingErrorHandler shortHandler;
        BitStreamReader shortReader(exact.get(), static_cast<uint32_t>(stream.size()));
        shortReader.SetErrorHandler(&shortHandler);
        uint8_t skipped = 0;
        ASSERT_TRUE(shortReader.ReadBits(&skipped, shift));
        EXPECT_FALSE(shortReader.ReadString(text));
        EXPECT_EQ(shift, shortReader.GetBitPosition());
        EXPECT_EQ((std::vector<std::string>{"No more bits remaining."}), shortHandler.messages);
    }
}

TEST(BitStreamReaderTest, HostileBytesNeverReadOutsideTheBuffer)
{
    OutputCapture capture;
    // A fixed seed gives the same streams on each run, so a failure can be repeated.
    std::mt19937 random(99);
    RecordingErrorHandler handler;
    for (int round = 0; round < 300; ++round)
    {
        std::vector<uint8_t> bytes(random() % 24);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        const std::unique_ptr<uint8_t[]> exact = ExactCopy(bytes);
        BitStreamReader reader(bytes.empty() ? nullptr : exact.get(), static_cast<uint32_t>(bytes.size()));
        reader.SetErrorHandler(&handler);
        for (int i = 0; i < 20; ++i)
        {
            const uint32_t before = reader.GetBitPosition();
            bool ok = false;
            switch (random() % 5)
            {
            case 0:
            {
                bool flag = false;
                ok = reader.ReadBool(flag);
                break;
            }
            case 1:
            {
                int32_t value = 0;
                const int32_t minValue = static_cast<int32_t>(random() % 100) - 50;
                // The span is at most 999, so up to 10 bits. Unless it is one below a power of
                // two, random bits can give a value above the maximum, which the read must refuse.
                const int32_t maxValue = minValue + static_cast<int32_t>(random() % 1000);
                ok = reader.ReadIntX(value, minValue, maxValue);
                if (ok)
                {
                    EXPECT_GE(value, minValue);
                    EXPECT_LE(value, maxValue);
                }
                break;
            }
            case 2:
            {
                char text[8];
                ok = reader.ReadString(text, sizeof(text));
                // Checked after a failed read as well: the buffer must be terminated within its 8
                // bytes either way, or the length would run past it.
                EXPECT_LT(std::char_traits<char>::length(text), sizeof(text));
                break;
            }
            case 3:
            {
                DynamicString text;
                ok = reader.ReadString(text);
                break;
            }
            default:
            {
                // Eight bytes take the largest request, 64 bits; a request for 0 bits can come up
                // too.
                uint8_t block[8];
                ok = reader.ReadBits(block, static_cast<uint32_t>(random() % 65));
                break;
            }
            }
            if (!ok)
            {
                EXPECT_EQ(before, reader.GetBitPosition());
            }
            EXPECT_LE(reader.GetBitPosition(), bytes.size() * 8);
        }
    }
    EXPECT_TRUE(capture.IsClean());
}
