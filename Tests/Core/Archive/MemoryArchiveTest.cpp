/*
 * Checks MemoryArchive, which stores values as bytes in an ArchivableImage. Two flags choose what
 * a pass does: count the size needed, write into the buffer or read back from it. Some tests drive
 * an archive directly over an image that has no buffer, to see the mode and bounds checks fire;
 * others go through the image's own Write and Read with a small Archivable. Failures appear as
 * asserts or errors held by an OutputCapture, which must exist before the calls it watches.
 */
#include "Core/Archive/MemoryArchive.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Color.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/FixedArray.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct SizeCase
{
    const char* name;
    int32_t bytes;
    std::function<void(Archive&)> write;
};

// Both flags are true, which selects the counting pass: the image is given no buffer, and the
// total is taken from WriteNeededSize.
int32_t CountedBytes(const std::function<void(Archive&)>& write)
{
    ArchivableImage image;
    MemoryArchive archive(&image, true, true);
    write(archive);
    return image.WriteNeededSize();
}
}

TEST(MemoryArchiveTest, EachValueTakesItsFixedSize)
{
    // A string costs a 4-byte length plus its characters without the terminator: 255 characters
    // take 259 bytes, though the capacity passed is 256. An empty string still takes the 4 bytes,
    // and a range given for an int does not shrink it.
    const SizeCase cases[] = {
        {"bool", 1, [](Archive& a) { a.WriteBool("v", true); }},
        {"char", 1, [](Archive& a) { a.WriteChar("v", 'c'); }},
        {"int", 4, [](Archive& a) { a.WriteInt("v", 1); }},
        {"formatted int", 4, [](Archive& a) { a.WriteInt("v", 1, IntFormat::InRange(0, 3)); }},
        {"float", 4, [](Archive& a) { a.WriteFloat("v", 1.0f); }},
        {"int64", 8, [](Archive& a) { a.WriteInt64("v", 1); }},
        {"point", 8, [](Archive& a) { a.WritePoint("v", Point()); }},
        {"size", 8, [](Archive& a) { a.WriteSize("v", Size()); }},
        {"vector2", 8, [](Archive& a) { a.WriteVector2("v", Vector2()); }},
        {"vector3", 12, [](Archive& a) { a.WriteVector3("v", Vector3()); }},
        {"rect", 16, [](Archive& a) { a.WriteRect("v", Rect()); }},
        {"vector4", 16, [](Archive& a) { a.WriteVector4("v", Vector4()); }},
        {"color", 16, [](Archive& a) { a.WriteColor("v", Color()); }},
        {"int4", 16, [](Archive& a) { a.WriteInt4("v", Int4()); }},
        {"matrix33", 36, [](Archive& a) { a.WriteMatrix33("v", Matrix33()); }},
        {"matrix44", 64, [](Archive& a) { a.WriteMatrix44("v", Matrix44()); }},
        {"empty string", 4, [](Archive& a) { a.WriteString("v", "", 1); }},
        {"string of 255", 4 + 255, [](Archive& a) { a.WriteString("v", std::string(255, 'a').c_str(), 256); }},
        {"string of 3000", 4 + 3000, [](Archive& a) { a.WriteString("v", std::string(3000, 'a').c_str(), 3001); }},
        {"dynamic string", 4, [](Archive& a) { a.WriteString("v", DynamicString()); }},
    };
    OutputCapture capture;
    for (const SizeCase& c : cases)
        EXPECT_EQ(c.bytes, CountedBytes(c.write)) << c.name;
    EXPECT_TRUE(capture.IsClean()) << "the counting pass touches no buffer, even an empty one";
}

// The name follows the last flag alone: a reading archive, whose middle flag is false, also
// answers ActualWrite.
TEST(MemoryArchiveTest, LocationNamesThePass)
{
    ArchivableImage image;
    char location[kArchiveLocationCapacity];
    EXPECT_STREQ("MemoryArchive:CalculateSize", MemoryArchive(&image, true, true).GetLocation(location));
    EXPECT_STREQ("MemoryArchive:ActualWrite", MemoryArchive(&image, true, false).GetLocation(location));
    EXPECT_STREQ("MemoryArchive:ActualWrite", MemoryArchive(&image, false, false).GetLocation(location));
}

TEST(MemoryArchiveTest, WrongModesAndBoundsAreReportedWithoutTouchingMemory)
{
    OutputCapture capture;
    ArchivableImage image;
    {
        MemoryArchive writer(&image, true, false);
        writer.WriteInt("v", 5); // the image has no buffer yet
        int32_t value = 3;
        writer.ReadInt("v", value);
        EXPECT_EQ(3, value);
    }
    // A captured assert does not stop the call, so one wrong call can leave two entries. WriteInt
    // needs 0 + 4 <= 0 and fails on the bounds; ReadInt on a writer fails on the mode, then on the
    // bounds, and leaves value at 3.
    EXPECT_EQ((Strings{"image->writePos + dataSize <= image->bufferSize", "!isWrite",
                       "image->readPos + sizeof(T) <= image->bufferSize"}),
              capture.Asserts());
    EXPECT_EQ(0, image.WritePos());

    capture.Clear();
    {
        MemoryArchive reader(&image, false, false);
        reader.WriteFloat("v", 1.0f);
        reader.ReportError("anything");
        reader.ReadBytes("v", nullptr, 0);
        reader.WriteRawLine("line");
    }
    // WriteFloat gives the first two entries, mode and then bounds; ReportError, ReadBytes and
    // WriteRawLine give one plain false each.
    EXPECT_EQ((Strings{"isWrite", "image->writePos + dataSize <= image->bufferSize", "false", "false", "false"}),
              capture.Asserts());
}

TEST(MemoryArchiveTest, StringsReadBackIntoSmallerBuffersWithAReport)
{
    struct Name : public Archivable
    {
        char text[8] = {};
        void Read(Archive& archive) override { archive.ReadString("name", text, sizeof(text)); }
        void Write(Archive& archive) override { archive.WriteString("name", "GryphonRider", 13); }
    } name;
    OutputCapture capture;
    ArchivableImage image;
    image.Write(&name);
    EXPECT_TRUE(capture.IsClean());
    // Twelve characters were stored; the 8-byte buffer takes seven and the terminator, and the cut
    // is reported.
    image.Read(&name);
    EXPECT_STREQ("Gryphon", name.text);
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
}

TEST(MemoryArchiveTest, AStringLengthThatDoesNotFitTheImageIsReportedAndNothingPastItIsRead)
{
    struct Texts : public Archivable
    {
        DynamicString first;
        int32_t after = 7;
        void Read(Archive& archive) override
        {
            archive.ReadString("first", first);
            archive.ReadInt("after", after);
        }
        void Write(Archive& archive) override
        {
            archive.WriteString("first", first);
            archive.WriteInt("after", after);
        }
    } texts;
    texts.first.Append("abc");
    OutputCapture capture;
    ArchivableImage image;
    image.Write(&texts);
    // The length of the first text now claims more bytes than the image holds.
    const int32_t wrongLength = image.BufferSize();
    // The length is the first thing written, so it sits at the start of the buffer. Set to the
    // whole buffer size N it cannot fit, whatever N is: its own four bytes are already consumed
    // when it is checked, and 4 + N is more than N.
    std::memcpy(const_cast<uint8_t*>(image.Buffer()), &wrongLength, sizeof(wrongLength));

    // Both fields now differ from what was written, so a cleared text and an untouched int can be
    // told from a successful read.
    texts.first.Append("stale");
    texts.after = -1;
    image.Read(&texts);
    EXPECT_STREQ("", texts.first.GetBuffer());
    EXPECT_EQ(-1, texts.after) << "the bytes after a bad length are not taken for values";
    ASSERT_FALSE(capture.Asserts().empty());
    // Only the first assert is pinned, since the read of the int that follows may add its own.
    EXPECT_EQ("length >= 0 && static_cast<int64_t>(image->readPos) + length <= image->bufferSize",
              capture.Asserts()[0]);
}
