/*
 * Checks a buffered writer that formats numbers and text onto a file descriptor, along with its
 * helpers for appending to a fixed array and reading hex. The file tests let the writer go before
 * closing the descriptor, then read the file back.
 */
#include "CorePlatform/Posix/SignalSafeWriter.h"

#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

namespace
{
std::string SignalSafeWriterReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

TEST(SignalSafeWriterTest, FormatsNumbersAndTextsByHand)
{
    ScopedTempFolder folder;
    const std::string path = folder / "out.txt";
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    {
        // The block matters: the writer's end sends out what is still buffered, so it must come
        // before close.
        SignalSafeWriter writer(file);
        writer.Decimal(0);
        writer.Char(' ');
        writer.Decimal(-42);
        writer.Char(' ');
        // The smallest value has no positive counterpart in 64 bits, so plain negation would
        // overflow.
        writer.Decimal(std::numeric_limits<int64_t>::min());
        writer.Char(' ');
        writer.Hex(0x1234abcdULL);
        writer.Char(' ');
        writer.ShortHex(0);
        writer.Char(' ');
        writer.ShortHex(0xfeedULL);
        writer.Text(" end");
        EXPECT_FALSE(writer.HasFailed());
    }
    close(file);
    EXPECT_EQ(SignalSafeWriterReadFile(path), "0 -42 -9223372036854775808 0x000000001234abcd 0x0 0xfeed end");
}

TEST(SignalSafeWriterTest, TextsLongerThanTheBufferArriveWhole)
{
    ScopedTempFolder folder;
    const std::string path = folder / "long.txt";
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    // Fills the buffer three times and leaves 17 characters for a last, partial write.
    const std::string text(3 * SignalSafeWriter::kBufferSize + 17, 'x');
    {
        SignalSafeWriter writer(file);
        writer.Text(text.c_str());
    }
    close(file);
    EXPECT_EQ(SignalSafeWriterReadFile(path), text);
}

TEST(SignalSafeWriterTest, AFailedWriteIsKnown)
{
    SignalSafeWriter writer(-1);
    writer.Text("lost");
    // Short text may still sit in the buffer; flushing forces the write to descriptor -1, which
    // fails.
    writer.Flush();
    EXPECT_TRUE(writer.HasFailed());
}

TEST(SignalSafeWriterTest, AppendCutsAtTheCapacity)
{
    char text[8] = "abc";
    EXPECT_TRUE(SignalSafeWriter::Append(text, sizeof(text), "de"));
    EXPECT_STREQ(text, "abcde");
    // Eight bytes hold seven characters and the terminator. Five are used, so "fg" fits and the
    // rest is cut.
    EXPECT_FALSE(SignalSafeWriter::Append(text, sizeof(text), "fghij"));
    EXPECT_STREQ(text, "abcdefg");
}

TEST(SignalSafeWriterTest, ParsesHexAndStopsAfterIt)
{
    const char* text = "7fA0-10";
    EXPECT_EQ(SignalSafeWriter::ParseHex(text), 0x7fa0u);
    // The pointer itself is moved on to the first character that is not a hex digit.
    EXPECT_STREQ(text, "-10");
}
