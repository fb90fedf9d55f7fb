/*
 * Sends records through an in-memory image and checks sizes, positions and values that come back.
 * Image Write runs the record's own Write twice, first to count the bytes and then to store them,
 * so a record must write the same values both times. Read then starts at the front of what was
 * stored, and CopyArchivable covers both directions in one call. An OutputCapture in each test
 * collects the prints and asserts that are compared at the end.
 */
#include "Core/Archive/ArchivableImage.h"

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/FixedVector.h"
#include "Support/EveryValueRecord.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Writes count ints: 4 x count bytes.
struct IntsRecord : public Archivable
{
    // The count is not part of the stored data, so the reading side must set it before Read; left
    // at 0, no value is read.
    int32_t count = 0;
    std::vector<int32_t> values;
    void Read(Archive& archive) override
    {
        values.assign(static_cast<size_t>(count), 0);
        for (int32_t& value : values)
            archive.ReadInt("value", value);
    }
    void Write(Archive& archive) override
    {
        // Stores the index itself and not the values member, so after a read values[i] equals i.
        for (int32_t i = 0; i < count; ++i)
            archive.WriteInt("value", i);
    }
};

struct TextRecord : public Archivable
{
    DynamicString text;
    void Read(Archive& archive) override { archive.ReadString("text", text); }
    void Write(Archive& archive) override { archive.WriteString("text", text); }
};

// Holds up to four points, stored as a count and then the elements. Read and Write pass the same
// arguments so that both sides agree on the layout.
struct IconsRecord : public Archivable
{
    FixedVector<Point, 4> icons;
    void Read(Archive& archive) override { ReadFixedVector(archive, "iconCount", "icon", icons, true); }
    void Write(Archive& archive) override { WriteFixedVector(archive, "iconCount", "icon", icons, true); }
};
}

TEST(ArchivableImageTest, BufferIsTwiceTheNeededSizeAndGrowsWithALogLine)
{
    OutputCapture capture;
    ArchivableImage image;
    IntsRecord hundredBytes;
    // 25 ints x 4 bytes = 100 bytes needed, doubled to a buffer of 200.
    hundredBytes.count = 25;
    image.Write(&hundredBytes);
    EXPECT_EQ(200, image.BufferSize());
    EXPECT_EQ(100, image.WriteNeededSize());
    EXPECT_EQ(100, image.WritePos());
    EXPECT_TRUE(capture.Prints().empty());

    IntsRecord fitting;
    // 50 ints fill the 200 bytes exactly: growth starts only above the buffer size.
    fitting.count = 50;
    image.Write(&fitting);
    EXPECT_EQ(200, image.BufferSize()) << "an image that is large enough is kept";

    IntsRecord threeHundredBytes;
    // 300 bytes exceed 200, so the new buffer is 2 x 300 = 600. The first allocation printed
    // nothing; only this growth does.
    threeHundredBytes.count = 75;
    image.Write(&threeHundredBytes);
    EXPECT_EQ(600, image.BufferSize());
    EXPECT_EQ((Strings{"Resizing ArchivableImage WriteBuffer. 200 -> 600 bytes.\n"}), capture.Prints());

    IntsRecord read;
    read.count = 75;
    image.Read(&read);
    // The read position ends at the 75 x 4 bytes stored, not at the buffer size of 600.
    EXPECT_EQ(300, image.ReadPos());
    EXPECT_EQ(74, read.values[74]);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ArchivableImageTest, CopyArchivableCopiesEveryValueType)
{
    OutputCapture capture;
    EveryValueRecord source;
    source.Fill();
    source.floatValue = 0.1f; // no text is involved: every bit is kept
    EveryValueRecord copy;
    // The target comes first, the source second.
    CopyArchivable(copy, source);
    EXPECT_TRUE(copy == source);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ArchivableImageTest, BoundedCountsCopyTheirElements)
{
    OutputCapture capture;
    IconsRecord source;
    source.icons.PushBack(Point(1, 2));
    source.icons.PushBack(Point(3, 4));
    IconsRecord copy;
    CopyArchivable(copy, source);
    // Two of the four places are used, and the count that arrives is 2, not the capacity. The
    // index below needs both elements, hence the ASSERT.
    ASSERT_EQ(2, copy.icons.Count());
    EXPECT_EQ(Point(3, 4), copy.icons[1]);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ArchivableImageTest, ARecordWithALongStringIsCopiedWholeBothWays)
{
    struct Lore : public Archivable
    {
        DynamicString text;
        // Room for 3000 characters and the terminating zero.
        char title[3001] = {};
        bool isRead = false;
        int64_t id = 0;
        void Read(Archive& archive) override
        {
            archive.ReadString("text", text);
            archive.ReadString("title", title, sizeof(title));
            archive.ReadBool("isRead", isRead);
            archive.ReadInt64("id", id);
        }
        void Write(Archive& archive) override
        {
            archive.WriteString("text", text);
            archive.WriteString("title", title, sizeof(title));
            archive.WriteBool("isRead", isRead);
            archive.WriteInt64("id", id);
        }
    };
    OutputCapture capture;
    Lore source;
    // 5000 + 3 + 10 = 5013 bytes: the character in the middle takes three bytes, and lengths here
    // are counted in bytes.
    const std::string longText = std::string(5000, 'x') + "\xE2\x82\xAC" + std::string(10, 'y');
    source.text.Append(longText.c_str());
    const std::string longTitle(3000, 't');
    // The + 1 copies the terminator too, which fills title to its last byte.
    std::memcpy(source.title, longTitle.c_str(), longTitle.size() + 1);
    source.isRead = true;
    source.id = 0x123456789ALL;

    ArchivableImage image;
    image.Write(&source);
    EXPECT_EQ(image.WriteNeededSize(), image.WritePos());
    // Each string is a 4-byte length and its bytes without a terminator, the bool takes 1 byte and
    // the int64 8: 4 + 5013 + 4 + 3000 + 1 + 8 = 8030.
    EXPECT_EQ(4 + static_cast<int32_t>(longText.size()) + 4 + 3000 + 1 + 8, image.WriteNeededSize());

    Lore copy;
    // Text already in the target must be replaced, not appended to.
    copy.text.Append("stale");
    image.Read(&copy);
    EXPECT_EQ(image.WriteNeededSize(), image.ReadPos()) << "reading consumes exactly what was written";
    EXPECT_EQ(longText, copy.text.GetBuffer());
    EXPECT_EQ(longTitle, copy.title);
    EXPECT_TRUE(copy.isRead);
    EXPECT_EQ(0x123456789ALL, copy.id);
    EXPECT_TRUE(capture.IsClean());
}

TEST(ArchivableImageTest, MissingObjectIsReported)
{
    OutputCapture capture;
    ArchivableImage image;
    image.Write(nullptr);
    image.Read(nullptr);
    // One assert per call. The refused write allocates nothing, so the buffer size stays 0.
    EXPECT_EQ((Strings{"object != NULL", "object != NULL"}), capture.Asserts());
    EXPECT_EQ(0, image.BufferSize());
}

TEST(ArchivableImageTest, ObjectWritingOtherValuesInItsSecondPassIsReported)
{
    struct Unsteady : public Archivable
    {
        // Kept between the two passes of one image Write, so the first writes one int and the
        // second two.
        int32_t passes = 0;
        void Read(Archive&) override {}
        void Write(Archive& archive) override
        {
            ++passes;
            for (int32_t i = 0; i < passes; ++i)
                archive.WriteInt("value", i);
        }
    } unsteady;
    OutputCapture capture;
    ArchivableImage image;
    image.Write(&unsteady);
    // Pass one counts 4 bytes (an 8-byte buffer); pass two writes 8 bytes: it fits but differs.
    EXPECT_EQ((Strings{"writePos == writeNeededSize"}), capture.Asserts());
    EXPECT_EQ(8, image.WritePos());
}
