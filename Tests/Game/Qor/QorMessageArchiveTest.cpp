// The wire form of each value kind, and the read errors of bytes the service should not send.
#include "Game/Qor/QorMessageArchive.h"

#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"
#include "Core/String/DynamicString.h"
#include "Support/OutputCapture.h"
#include "Support/QorMessageBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
std::vector<uint8_t> QorArchiveWritten(const std::function<void(QorMessageArchive&)>& write)
{
    return QorArchiveBytes(write);
}

struct QorArchiveEncodingCase
{
    const char* name;
    std::function<void(QorMessageArchive&)> write;
    // The whole output, compared for equality, so an extra prefix or padding byte fails as well as
    // a wrong one.
    std::vector<uint8_t> bytes;
};
}

TEST(QorMessageArchiveTest, EachValueKindHasItsLittleEndianForm)
{
    const DynamicString empty;
    DynamicString hi;
    hi.Append("hi");
    // Four different values, so that a member written out of its place shows in the bytes.
    const Rect rect{1, 2, 3, 4};
    // Two channels lie outside 0 to 1 to reach both clamps, and 0.5 * 255 = 127.5 must round up to
    // 128, which is 0x80.
    const Color color{1.0f, 0.5f, -3.0f, 2.0f};
    const std::vector<QorArchiveEncodingCase> cases = {
        {"int", [](QorMessageArchive& a) { a.WriteInt("v", -2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int64",
         [](QorMessageArchive& a) { a.WriteInt64("v", 0x0102030405060708); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"bool", [](QorMessageArchive& a) { a.WriteBool("v", true); }, {0x01}},
        {"float", [](QorMessageArchive& a) { a.WriteFloat("v", 1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"string", [&](QorMessageArchive& a) { a.WriteString("v", hi); }, {0x02, 0, 0, 0, 'h', 'i'}},
        {"empty string", [&](QorMessageArchive& a) { a.WriteString("v", empty); }, {0, 0, 0, 0}},
        {"fixed string", [](QorMessageArchive& a) { a.WriteString("v", "abc", 8); }, {3, 0, 0, 0, 'a', 'b', 'c'}},
        // Second, first, fourth, third member.
        {"rect",
         [&](QorMessageArchive& a) { a.WriteRect("v", rect); },
         {2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0}},
        // Alpha to blue from the high byte, each channel clamped and rounded: b 0, g 128, r 255, a 255.
        {"color", [&](QorMessageArchive& a) { a.WriteColor("v", color); }, {0x00, 0x80, 0xFF, 0xFF}},
    };
    for (const QorArchiveEncodingCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(testCase.bytes, QorArchiveWritten(testCase.write));
    }
}

// The bytes hold values only, no names or type marks, so the reads below must follow the order of
// the writes exactly.
TEST(QorMessageArchiveTest, ValuesReadBackAsWritten)
{
    DynamicString text;
    text.Append("some text");
    const Rect rect{-1, 2, 300, 40000};
    const Color color{0.2f, 0.4f, 0.6f, 0.8f};
    const std::vector<uint8_t> bytes = QorArchiveWritten([&](QorMessageArchive& a) {
        a.WriteInt("i", -123456);
        // Needs more than 32 bits, so losing the upper half would show.
        a.WriteInt64("l", -9876543210);
        a.WriteFloat("f", 2.5f);
        a.WriteString("s", text);
        a.WriteRect("r", rect);
        a.WriteColor("c", color);
        a.WriteBool("b", false);
    });
    QorMessageArchive archive;
    archive.SetReadBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Each of these scalars starts at something other than what was written, b at true because
    // false is expected, so a read that stores nothing cannot pass.
    int32_t i = 0;
    int64_t l = 0;
    float f = 0.0f;
    DynamicString s;
    Rect r;
    Color c;
    bool b = true;
    archive.ReadInt("i", i);
    archive.ReadInt64("l", l);
    archive.ReadFloat("f", f);
    archive.ReadString("s", s);
    archive.ReadRect("r", r);
    archive.ReadColor("c", c);
    archive.ReadBool("b", b);
    EXPECT_TRUE(archive.HasNoError());
    // Every byte is used up: 4 + 8 + 4 for the numbers, 4 + 9 for the text, 16 for the rect, 4 for
    // the color and 1 for the bool make 50.
    EXPECT_EQ(archive.ReadSize(), archive.ReadBytePos());
    EXPECT_EQ(-123456, i);
    EXPECT_EQ(-9876543210, l);
    EXPECT_EQ(2.5f, f);
    EXPECT_STREQ("some text", s.GetBuffer());
    EXPECT_EQ(rect.left, r.left);
    EXPECT_EQ(rect.top, r.top);
    EXPECT_EQ(rect.right, r.right);
    EXPECT_EQ(rect.bottom, r.bottom);
    // A channel travels as one byte, so rounding may move it by up to half a step of 1/255.
    EXPECT_NEAR(0.2f, c.r, 0.5f / 255.0f);
    EXPECT_NEAR(0.8f, c.a, 0.5f / 255.0f);
    EXPECT_FALSE(b);
}

TEST(QorMessageArchiveTest, OnlyTheByteOneReadsAsTrue)
{
    // 2 and 0xFF are the cases that matter: a plain non-zero test would take them as true. They
    // are no errors either, so reading goes on.
    const uint8_t bytes[] = {1, 2, 0, 0xFF};
    QorMessageArchive archive;
    archive.SetReadBuffer(bytes, 4);
    for (const bool expected : {true, false, false, false})
    {
        // Starts at the opposite of the expected value, so a read that leaves it untouched fails.
        bool value = !expected;
        archive.ReadBool("b", value);
        EXPECT_EQ(expected, value);
    }
    EXPECT_TRUE(archive.HasNoError());
}

TEST(QorMessageArchiveTest, AFixedBufferTakesOneCharacterLessThanItsCapacity)
{
    // 255 characters and the terminator just fill the 256 bytes; 256 characters would leave no
    // room for the terminator.
    for (const int32_t length : {255, 256})
    {
        SCOPED_TRACE(length);
        OutputCapture capture;
        QorFrameBuilder frame;
        frame.String(std::string(static_cast<size_t>(length), 'x'));
        // The dash marks the old content, which a refused read must leave as it was.
        char buffer[256] = {'-', '\0'};
        QorMessageArchive archive;
        archive.SetReadBuffer(frame.Data(), frame.Size());
        archive.ReadString("s", buffer, 256);
        if (length == 255)
        {
            EXPECT_TRUE(archive.HasNoError());
            EXPECT_EQ(255u, std::string(buffer).size());
            EXPECT_TRUE(capture.IsClean());
        }
        else
        {
            EXPECT_FALSE(archive.HasNoError());
            EXPECT_STREQ("-", buffer);
            ASSERT_EQ(1u, capture.Errors().size());
            // The position is 4 because the length has already been read when it is compared with
            // the capacity less one.
            EXPECT_EQ("BitStream Read Error @ 4 >> 0 : String size is too large. Max = 255 | Read = 256",
                      capture.Errors()[0]);
        }
    }
}

TEST(QorMessageArchiveTest, AStringLengthTheBytesCannotHoldIsRefusedBeforeAnyCopy)
{
    // Two negative lengths, one that is a single byte more than the two present, and the largest
    // possible. All must end in the same error.
    for (const int32_t length : {-1, INT32_MIN, 3, INT32_MAX})
    {
        SCOPED_TRACE(length);
        OutputCapture capture;
        QorFrameBuilder frame;
        frame.Int(length).Byte('a').Byte('b');
        DynamicString text;
        text.Append("kept");
        QorMessageArchive archive;
        archive.SetReadBuffer(frame.Data(), frame.Size());
        archive.ReadString("s", text);
        EXPECT_FALSE(archive.HasNoError());
        EXPECT_STREQ("kept", text.GetBuffer());
        // The old text alone does not prove that nothing was reserved, so the buffer size is
        // bounded too: growing it for INT32_MAX before the check would show here.
        EXPECT_FALSE(text.GetBufferSize() > 64);
        ASSERT_EQ(1u, capture.Errors().size());
        EXPECT_EQ("BitStream Read Error @ 4 >> 0 : No more bytes to read.", capture.Errors()[0]);
    }
}

TEST(QorMessageArchiveTest, AfterTheFirstReadErrorEveryReadIsSkipped)
{
    OutputCapture capture;
    // One byte short of an int, so the very first read fails.
    const uint8_t bytes[] = {7, 0, 0};
    QorMessageArchive archive;
    archive.SetReadBuffer(bytes, 3);
    int32_t first = 5;
    int64_t second = 6;
    archive.ReadInt("first", first);
    archive.ReadInt64("second", second);
    EXPECT_EQ(5, first);
    EXPECT_EQ(6, second);
    // The failed read does not take the three bytes it could have had; the position stays where
    // the value began.
    EXPECT_EQ(0, archive.ReadBytePos());
    // The second read would not fit either, yet adds no error: the first failure is reported once
    // and the later reads stay silent.
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ("BitStream Read Error @ 0 >> 0 : No more bytes to read.", capture.Errors()[0]);
}

TEST(QorMessageArchiveTest, LocationTellsTheSizePass)
{
    char location[kArchiveLocationCapacity] = {};
    QorMessageArchive archive;
    EXPECT_STREQ("QorMessageArchive", archive.GetLocation(location));
    // The size pass is a state of the archive, entered and left by this pair of calls, and the
    // label must change back once it ends.
    archive.BeginCalculatingWriteBufferSize();
    EXPECT_STREQ("QorMessageArchive (Calculating Size)", archive.GetLocation(location));
    archive.EndCalculatingWriteBufferSize();
    EXPECT_STREQ("QorMessageArchive", archive.GetLocation(location));
}

TEST(QorMessageArchiveTest, UnsupportedOperationsAssert)
{
    OutputCapture capture;
    QorMessageArchive archive;
    // The size pass lets the writes run without a buffer.
    archive.BeginCalculatingWriteBufferSize();
    char value = 'x';
    archive.WriteChar("c", value);
    archive.WriteRawLine("line");
    // A size of 0 shows that neither refused write was counted.
    EXPECT_EQ(0, archive.EndCalculatingWriteBufferSize());
    const uint8_t bytes[] = {'y'};
    QorMessageArchive reading;
    reading.SetReadBuffer(bytes, 1);
    reading.ReadChar("c", value);
    EXPECT_EQ('x', value);
    // One assert each for WriteChar, WriteRawLine and ReadChar, the last of which also leaves the
    // value at 'x'.
    EXPECT_EQ((std::vector<std::string>{"false", "false", "false"}), capture.Asserts());
}

TEST(QorMessageArchiveTest, AWriteBeyondTheBufferAssertsAndWritesNothing)
{
    OutputCapture capture;
    uint8_t bytes[6] = {};
    QorMessageArchive archive;
    // Six bytes hold the first int and half of the second.
    archive.SetWriteBuffer(bytes, 6);
    archive.WriteInt("a", 0x01010101);
    archive.WriteInt("b", 0x02020202);
    EXPECT_EQ(4, archive.WritePos());
    // The second int is refused whole: the position stays at 4, and a partial copy would have put
    // a 2 here.
    EXPECT_EQ(0, bytes[4]);
    EXPECT_EQ(1u, capture.Asserts().size());
}
