/*
 * Writes values through a PacketArchive into a bit stream, reads them back through a second
 * archive and checks values, bit counts and reports. The stream carries no labels, so reading has
 * to ask for the same fields, in the same order and with the same formats, as writing did; the
 * labels turn up in error reports instead. A failed read marks the archive as failed, and this
 * state lasts for the later reads. Reports are gathered by an OutputCapture, which must exist
 * before the call it is to observe.
 */
#include "Game/Network/PacketArchive.h"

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
#include "Core/Utility/BitStreamReader.h"
#include "Core/Utility/BitStreamWriter.h"
#include "Game/Network/WorldPacketId.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
struct PacketArchiveIntCase
{
    const char* name;
    // Decides the bits, lowest first. InRange(-1, 26) has 28 values, so 5 bits hold the offset 3 -
    // (-1) = 4. IsDefault writes a single 1 for the usual value 5; another value follows a 0 in 32
    // bits, so 6 starts with 6 << 1 = 0x0C. WithinMax writes a 1 and 5 bits for 31, giving 0x3F,
    // but a 0 and 32 bits for 32 or for -1.
    IntFormat format;
    int32_t value;
    // The exact size before rounding up to whole bytes: 33 bits make (33 + 7) / 8 = 5 bytes.
    uint32_t bits;
    // The stream's first byte; -1 when nothing is written.
    int32_t firstByte;
};

class PacketArchiveIntTest : public testing::TestWithParam<PacketArchiveIntCase>
{
};

// clang-format off
const PacketArchiveIntCase kPacketArchiveIntCases[] = {
    {"Plain", IntFormat::Plain(), 0x12345678, 32, 0x78},
    {"Range", IntFormat::InRange(-1, 26), 3, 5, 0x04},
    {"RangeOfOneValue", IntFormat::InRange(7, 7), 7, 0, -1},
    {"UsualValueHit", IntFormat{IntFormatType::IsDefault, -1, -1, 5}, 5, 1, 0x01},
    {"UsualValueMissed", IntFormat{IntFormatType::IsDefault, -1, -1, 5}, 6, 33, 0x0C},
    {"WithinUpperBound", IntFormat{IntFormatType::WithinMax, 0, 31, -1}, 31, 6, 0x3F},
    {"AboveUpperBound", IntFormat{IntFormatType::WithinMax, 0, 31, -1}, 32, 33, 0x40},
    {"NegativeUnderUpperBound", IntFormat{IntFormatType::WithinMax, 0, 31, -1}, -1, 33, 0xFE},
};
// clang-format on

std::string PacketArchiveIntCaseName(const testing::TestParamInfo<PacketArchiveIntCase>& info)
{
    // This becomes part of the test's name, so each case name has to be unique and made of letters
    // and digits.
    return info.param.name;
}
}

TEST_P(PacketArchiveIntTest, AnIntTakesTheBitsOfItsFormatAndReadsBack)
{
    const PacketArchiveIntCase& c = GetParam();
    OutputCapture capture;
    BitStreamWriter stream(nullptr, 0);
    {
        PacketArchive archive(stream);
        archive.WriteInt("label", c.value, c.format);
        EXPECT_EQ(static_cast<int32_t>((c.bits + 7) / 8), archive.GetByteCount());
    }
    EXPECT_EQ(c.bits, stream.GetBitCount());
    // A range of one value writes nothing, so there is no first byte to look at.
    if (c.firstByte >= 0)
    {
        EXPECT_EQ(c.firstByte, stream.GetData()[0]);
    }

    BitStreamReader reader(stream.GetData(), static_cast<uint32_t>(stream.GetByteCount()));
    PacketArchive archive(reader);
    // Starts off by one, so the read has to store the value itself, even where the format takes no
    // bits and 7 follows from the range alone.
    int32_t value = c.value + 1;
    archive.ReadInt("label", value, c.format);
    EXPECT_EQ(c.value, value);
    EXPECT_EQ(c.bits, reader.GetBitPosition());
    EXPECT_TRUE(archive.IsOk());
    EXPECT_TRUE(capture.IsClean());
}

INSTANTIATE_TEST_SUITE_P(Formats, PacketArchiveIntTest, testing::ValuesIn(kPacketArchiveIntCases),
                         PacketArchiveIntCaseName);

namespace
{
struct PacketArchiveInner final : public Archivable
{
    int32_t number = 0;

    void Read(Archive& archive) override { archive.ReadInt("number", number); }
    void Write(Archive& archive) override { archive.WriteInt("number", number); }
};

// A field of every kind the packet archive carries.
struct PacketArchiveRecord final : public Archivable
{
    bool flag = false;
    int64_t wide = 0;
    float real = 0.0f;
    Point point;
    Size size;
    Vector2 planar;
    Vector3 spatial;
    Matrix33 basis;
    char fixedText[16] = {};
    DynamicString text;
    uint8_t raw[3] = {};
    // Adds only the 32 bits of its number; the nesting itself costs nothing on the stream.
    PacketArchiveInner inner;
    WorldPacketId kind = WorldPacketId::Invalid;

    void Read(Archive& archive) override
    {
        // The order must match that of Write exactly: with no labels on the stream, a field moved
        // in only one of the two would take its neighbour's bits.
        archive.ReadBool("flag", flag);
        archive.ReadInt64("wide", wide);
        archive.ReadFloat("real", real);
        archive.ReadPoint("point", point);
        archive.ReadSize("size", size);
        archive.ReadVector2("planar", planar);
        archive.ReadVector3("spatial", spatial);
        archive.ReadMatrix33("basis", basis);
        archive.ReadString("fixedText", fixedText, sizeof(fixedText));
        archive.ReadString("text", text);
        archive.ReadBytes("raw", raw, sizeof(raw));
        archive.ReadObject("inner", inner);
        ReadEnumNumber(archive, "kind", kind);
    }
    void Write(Archive& archive) override
    {
        archive.WriteBool("flag", flag);
        archive.WriteInt64("wide", wide);
        archive.WriteFloat("real", real);
        archive.WritePoint("point", point);
        archive.WriteSize("size", size);
        archive.WriteVector2("planar", planar);
        archive.WriteVector3("spatial", spatial);
        archive.WriteMatrix33("basis", basis);
        // The size passed is the whole array's, 16 bytes, but the stream takes just 16 bits of
        // length and 8 per character, with no terminator: 16 + 5 * 8 = 56 bits for "Arvel".
        archive.WriteString("fixedText", fixedText, sizeof(fixedText));
        archive.WriteString("text", text);
        archive.WriteBytes("raw", raw, sizeof(raw));
        archive.WriteObject("inner", inner);
        WriteEnumNumber(archive, "kind", kind);
    }
};

PacketArchiveRecord MakePacketArchiveRecord()
{
    PacketArchiveRecord record;
    record.flag = true;
    // Negative and wider than 32 bits, so a lost sign or upper half would show.
    record.wide = -0x123456789ALL;
    record.real = -2.5f;
    record.point = Point(-3, 70000);
    record.size.width = 640;
    record.size.height = 480;
    record.planar = Vector2(1.25f, -8.0f);
    record.spatial = Vector3(0.5f, 1e-7f, -3e9f);
    for (int32_t r = 0; r < 3; ++r)
    {
        // Nine different values from -4.5 to 3.5, so an element that lands in the wrong place
        // shows.
        for (int32_t c = 0; c < 3; ++c)
            record.basis.m[r][c] = static_cast<float>(r * 3 + c) - 4.5f;
    }
    std::strcpy(record.fixedText, "Arvel");
    record.text.Append("chat line");
    // The leading zero byte shows that raw goes by its size and not by a terminator.
    record.raw[0] = 0x00;
    record.raw[1] = 0xFF;
    record.raw[2] = 0x5A;
    record.inner.number = -77;
    record.kind = WorldPacketId::QuitGameRequest;
    return record;
}
}

TEST(PacketArchiveTest, EverySupportedKindReadsBackAsWrittenWithoutLabels)
{
    OutputCapture capture;
    PacketArchiveRecord source = MakePacketArchiveRecord();
    BitStreamWriter stream(nullptr, 0);
    PacketArchive writing(stream);
    source.Write(writing);
    // 1 + 64 + 32 + 64 + 64 + 64 + 96 + 288 + (16 + 40) + (16 + 72) + 24 + 32 + 5 bits.
    EXPECT_EQ(878u, stream.GetBitCount());
    // 878 bits round up to 110 bytes, which hold 880 bits.
    EXPECT_EQ(110, writing.GetByteCount());

    BitStreamReader reader(stream.GetData(), static_cast<uint32_t>(stream.GetByteCount()));
    PacketArchive reading(reader);
    PacketArchiveRecord copy;
    copy.Read(reading);
    EXPECT_TRUE(reading.IsOk());
    // The 2 padding bits in the last byte, 880 - 878, do not count as unread data.
    EXPECT_TRUE(reader.IsFullyRead());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(source.wide, copy.wide);
    EXPECT_EQ(source.real, copy.real);
    EXPECT_EQ(source.point.x, copy.point.x);
    EXPECT_EQ(source.point.y, copy.point.y);
    EXPECT_EQ(source.size.width, copy.size.width);
    EXPECT_EQ(source.size.height, copy.size.height);
    EXPECT_EQ(source.planar.y, copy.planar.y);
    EXPECT_EQ(source.spatial.z, copy.spatial.z);
    EXPECT_EQ(0, std::memcmp(&source.basis.m[0][0], &copy.basis.m[0][0], sizeof(copy.basis.m)));
    EXPECT_STREQ("Arvel", copy.fixedText);
    EXPECT_STREQ("chat line", copy.text.GetBuffer());
    EXPECT_EQ(0, std::memcmp(source.raw, copy.raw, sizeof(copy.raw)));
    EXPECT_EQ(-77, copy.inner.number);
    EXPECT_EQ(WorldPacketId::QuitGameRequest, copy.kind);
    char location[kArchiveLocationCapacity];
    // With no labels kept, the location is just the archive's name, whatever was read last.
    EXPECT_STREQ("PacketArchive", reading.GetLocation(location));
}

// A peer's NaN or infinity in any float field is refused: the read fails with one report naming the
// field, and the field keeps what it held.
TEST(PacketArchiveTest, AFloatThatIsNotFiniteIsRefusedAndTheFieldKeepsItsValue)
{
    struct Case
    {
        const char* label;
        std::function<void(PacketArchiveRecord&, float)> spoil;
        // Looks at finite elements too, such as planar.x when planar.y is spoilt: one bad element
        // must keep the whole field from changing.
        std::function<bool(const PacketArchiveRecord& read, const PacketArchiveRecord& before)> isKept;
    };
    const Case cases[] = {
        {"real", [](PacketArchiveRecord& r, float bad) { r.real = bad; },
         [](const PacketArchiveRecord& read, const PacketArchiveRecord& before) { return read.real == before.real; }},
        {"planar", [](PacketArchiveRecord& r, float bad) { r.planar.y = bad; },
         [](const PacketArchiveRecord& read, const PacketArchiveRecord& before) {
             return read.planar.x == before.planar.x && read.planar.y == before.planar.y;
         }},
        {"spatial", [](PacketArchiveRecord& r, float bad) { r.spatial.x = bad; },
         [](const PacketArchiveRecord& read, const PacketArchiveRecord& before) {
             return read.spatial.x == before.spatial.x && read.spatial.z == before.spatial.z;
         }},
        {"basis", [](PacketArchiveRecord& r, float bad) { r.basis.m[2][1] = bad; },
         [](const PacketArchiveRecord& read, const PacketArchiveRecord& before) {
             return std::memcmp(&read.basis.m[0][0], &before.basis.m[0][0], sizeof(read.basis.m)) == 0;
         }},
    };
    for (const Case& entry : cases)
    {
        // Each field meets all three values, so a check for NaN alone would not be enough.
        for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()})
        {
            SCOPED_TRACE(std::string(entry.label) + " " + std::to_string(bad));
            PacketArchiveRecord source = MakePacketArchiveRecord();
            entry.spoil(source, bad);
            BitStreamWriter stream(nullptr, 0);
            PacketArchive writing(stream);
            source.Write(writing);

            // Created after the write, so the single error counted below comes from the read.
            OutputCapture capture;
            BitStreamReader reader(stream.GetData(), static_cast<uint32_t>(stream.GetByteCount()));
            PacketArchive reading(reader);
            PacketArchiveRecord read;
            // Differs from the -4.5 that the source writes there, so a matrix taken over even in
            // part would show.
            read.basis.m[0][0] = 7.0f;
            const PacketArchiveRecord before = read;
            read.Read(reading);
            EXPECT_FALSE(reading.IsOk());
            EXPECT_TRUE(entry.isKept(read, before));
            ASSERT_EQ(capture.Errors().size(), 1u);
            // With position 0, rfind can match only at the very start, so this tests a prefix and
            // leaves the rest of the message open.
            EXPECT_EQ(capture.Errors()[0].rfind(
                          std::string("BitStream Read Error. ") + entry.label + " is not a finite number.", 0),
                      0u)
                << capture.Errors()[0];
            // The fields after it are read in their places all the same.
            EXPECT_EQ(read.inner.number, source.inner.number);
        }
    }
}

TEST(PacketArchiveTest, TheKindsPacketsNeverCarryAreReported)
{
    OutputCapture capture;
    BitStreamWriter stream(nullptr, 0);
    PacketArchive writing(stream);
    const uint8_t bytes[16] = {};
    BitStreamReader reader(bytes, sizeof(bytes));
    PacketArchive reading(reader);
    Int4 int4;
    Color color;
    Rect rect;
    Vector4 vector4;
    Matrix44 matrix44;
    char character = 'a';
    // Each kind is tried in both directions. The lambdas hold references to the locals above, so
    // they must not outlive this test.
    const std::vector<std::function<void()>> operations = {
        [&] { writing.WriteInt4("x", int4); },         [&] { reading.ReadInt4("x", int4); },
        [&] { writing.WriteColor("x", color); },       [&] { reading.ReadColor("x", color); },
        [&] { writing.WriteRect("x", rect); },         [&] { reading.ReadRect("x", rect); },
        [&] { writing.WriteVector4("x", vector4); },   [&] { reading.ReadVector4("x", vector4); },
        [&] { writing.WriteMatrix44("x", matrix44); }, [&] { reading.ReadMatrix44("x", matrix44); },
        [&] { writing.WriteChar("x", character); },    [&] { reading.ReadChar("x", character); },
    };
    for (const std::function<void()>& operation : operations)
    {
        // Cleared each time, so that each operation has to raise an assert of its own.
        capture.Clear();
        operation();
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
    }
    // A refused kind leaves both streams where they were: nothing is written and no bits are
    // skipped.
    EXPECT_EQ(0u, stream.GetBitCount());
    EXPECT_EQ(0u, reader.GetBitPosition());
}

TEST(PacketArchiveTest, OnlyTheFirstReadErrorOfAPacketIsReported)
{
    OutputCapture capture;
    // Only 8 bits, while a plain int needs 32, so the first read already fails.
    const uint8_t bytes[1] = {0xAB};
    BitStreamReader reader(bytes, sizeof(bytes));
    PacketArchive archive(reader);
    int32_t first = 0;
    int32_t second = 0;
    archive.ReadInt("first", first);
    archive.ReadInt("second", second);
    EXPECT_FALSE(archive.IsOk());
    EXPECT_TRUE(archive.HasFailed());
    // The second read adds no report of its own, though the archive still counts as failed.
    EXPECT_EQ(std::vector<std::string>{"BitStream Read Error. No more bits remaining."}, capture.Errors());
}

TEST(PacketArchiveTest, ACountIsCheckedAgainstTheBitsLeftBeforeAnythingIsTakenForIt)
{
    OutputCapture capture;
    // A count of 9 in 32 bits, then 16 bits: room for 9 one-bit elements but not for 17.
    const uint8_t nine[6] = {9, 0, 0, 0, 0xFF, 0x01};
    BitStreamReader fitting(nine, sizeof(nine));
    PacketArchive fittingArchive(fitting);
    int32_t count = -1;
    // Reads the 32-bit count, then compares it with what is left: 48 - 32 = 16 bits, and 9 fits.
    fittingArchive.ReadElementCount("flags", count, ElementCountOptions{});
    EXPECT_EQ(9, count);
    EXPECT_TRUE(capture.IsClean());

    const uint8_t seventeen[6] = {17, 0, 0, 0, 0xFF, 0x01};
    BitStreamReader beyond(seventeen, sizeof(seventeen));
    PacketArchive beyondArchive(beyond);
    beyondArchive.ReadElementCount("flags", count, ElementCountOptions{});
    // The variable still held 9 from the read above, so 0 shows that a refused count is
    // overwritten and a loop over it would not run.
    EXPECT_EQ(0, count);
    EXPECT_FALSE(beyondArchive.IsOk());
    EXPECT_EQ(std::vector<std::string>{"BitStream Read Error. flags element count exceeds the data left. requested = "
                                       "17 , bits left = 16"},
              capture.Errors());
}
