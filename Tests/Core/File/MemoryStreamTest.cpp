/*
 * Checks MemoryStream in its two forms: one reads from bytes handed to its constructor, the other,
 * built without arguments, collects what is written. No files are involved.
 */
#include "Core/File/MemoryStream.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(MemoryStreamTest, ReadCopiesWhatIsLeftAndPeekCopiesAllOrNothing)
{
    const char data[] = "0123456789abcd";
    // The length of 14 leaves out the string's closing zero.
    MemoryStream stream(data, 14);
    char buffer[16] = {};
    ASSERT_TRUE(stream.Read(buffer, 10));
    EXPECT_EQ(10u, stream.GetReadPosition());
    EXPECT_EQ(4u, stream.GetReadRemaining());

    // The buffer is filled with dashes so that a byte the call did not write can be recognised.
    std::memset(buffer, '-', sizeof(buffer));
    // Ten bytes are asked for and four are left, so Peek copies nothing and the position stays at
    // 10.
    EXPECT_FALSE(stream.Peek(buffer, 10));
    EXPECT_EQ('-', buffer[0]);
    EXPECT_EQ(10u, stream.GetReadPosition());

    EXPECT_TRUE(stream.Peek(buffer, 4));
    EXPECT_EQ(0, std::memcmp(buffer, "abcd", 4));

    std::memset(buffer, '-', sizeof(buffer));
    // Read, given the same request, hands over the four remaining bytes, moves to the end and
    // still returns false. The fifth byte stays a dash, so nothing past them was written.
    EXPECT_FALSE(stream.Read(buffer, 10));
    EXPECT_EQ(0, std::memcmp(buffer, "abcd-", 5));
    EXPECT_EQ(14u, stream.GetReadPosition());
    EXPECT_EQ(0u, stream.GetReadRemaining());
    EXPECT_FALSE(stream.Read(buffer, 1));
}

TEST(MemoryStreamTest, ReadingAndWritingStreamsAreTellApart)
{
    OutputCapture capture;
    const char data[] = "x";
    MemoryStream reader(data, 1);
    MemoryStream writer;
    char name[kStreamNameCapacity];
    EXPECT_STREQ("MemoryStream", reader.GetName(name));
    EXPECT_TRUE(reader.CanRead());
    EXPECT_FALSE(reader.CanWrite());
    EXPECT_FALSE(writer.CanRead());
    EXPECT_TRUE(writer.CanWrite());
    char byte = 0;
    // Reading from a writing stream simply fails, without a report.
    EXPECT_FALSE(writer.Read(&byte, 1));
    EXPECT_TRUE(capture.IsClean());

    // The whole-buffer access belongs to file streams only.
    EXPECT_EQ(nullptr, reader.GetReadBuffer());
    EXPECT_EQ(0u, reader.GetReadBufferSize());
    // One assert for each of the two calls, which return null and zero.
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

TEST(MemoryStreamTest, WritesGrowTheBufferPastItsFirstSizeAndClearingKeepsItsRoom)
{
    MemoryStream stream;
    std::string expected;
    // The pieces add up to 1890 bytes: 10 of two, 90 of three and 400 of four characters.
    for (int i = 0; i < 500; ++i)
    {
        const std::string piece = std::to_string(i) + ",";
        stream.Write(piece.data(), static_cast<uint32_t>(piece.size()));
        expected += piece;
    }
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_EQ(expected, std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize()));

    // Cleared, it holds only what comes after, however much came before.
    stream.ClearWritten();
    EXPECT_EQ(stream.GetWrittenSize(), 0u);
    stream.Write("after", 5);
    EXPECT_EQ("after", std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize()));
}
