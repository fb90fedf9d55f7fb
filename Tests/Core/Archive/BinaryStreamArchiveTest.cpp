/*
 * Pins the byte format of the binary archive and what it does with bad input. The write test
 * compares raw bytes. The read tests feed hand-built or written bytes through a MemoryStream into
 * a fresh archive, then look at the values, the checksum, the failure flag, the captured reports
 * and sometimes the read position. A failure is sticky: after it, reads consume nothing and report
 * nothing more. Later tests run a faster or special read and a plain reference read over the same
 * bytes and demand the same outcome.
 */
#include "Core/Archive/BinaryStreamArchive.h"

#include "Core/File/MemoryStream.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Color.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/StringHash.h"
#include "Support/ChecksumOf.h"
#include "Support/EveryValueRecord.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Returns a copy, so the bytes outlive the stream. EveryValueBytes depends on that, since its
// stream is a local.
Bytes Written(const MemoryStream& stream)
{
    return Bytes(stream.GetWrittenBytes(), stream.GetWrittenBytes() + stream.GetWrittenSize());
}

// Shifts the value instead of copying its memory, so the result does not depend on the host's byte
// order. For example 500 with size 4 gives F4 01 00 00. The size must not exceed 8, because a
// 64-bit value cannot be shifted by 64 or more.
void AppendLittleEndian(Bytes& bytes, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The valid bytes that the cut and corruption tests damage. They come from the writer itself, so a
// field added to the record's Write and Read is covered by those tests without further work.
Bytes EveryValueBytes()
{
    EveryValueRecord record;
    record.Fill();
    MemoryStream stream;
    BinaryStreamArchive archive(&stream);
    record.Write(archive);
    return Written(stream);
}
}

// The field names passed to the writes leave no trace in the expected bytes. A reader therefore
// finds a field by order and width alone, and a change to either makes data already written
// unreadable.
TEST(BinaryStreamArchiveTest, WritesLittleEndianValuesInFieldOrder)
{
    MemoryStream stream;
    BinaryStreamArchive archive(&stream);
    archive.WriteInt("i", -2);
    archive.WriteInt64("l", 0x0102030405060708LL);
    archive.WriteFloat("f", 1.0f);
    archive.WriteBool("b", true);
    archive.WriteChar("c", static_cast<char>(-1));
    // The 8 is the size given for the text, not something stored: the expected bytes hold the
    // length 2 and two characters.
    archive.WriteString("s", "ab", 8);
    DynamicString empty;
    archive.WriteString("e", empty);
    archive.WritePoint("p", Point(1, -1));
    archive.WriteRect("r", Rect(1, 2, 3, 4));
    archive.WriteColor("k", Color(1.0f, 0.0f, 0.5f, 1.0f));
    // Just the first element is set, while the expected bytes hold zeros for the other three, so
    // the test relies on a default-constructed Int4 being zero.
    Int4 int4;
    int4[0] = 7;
    archive.WriteInt4("n", int4);
    const Bytes expected = {
        0xFE, 0xFF, 0xFF, 0xFF,                         // int -2
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // int64
        0x00, 0x00, 0x80, 0x3F,                         // float 1.0
        0x01,                                           // bool
        0xFF,                                           // char -1
        0x02, 0x00, 0x00, 0x00, 'a',  'b',              // string: length, bytes, no terminator
        0x00, 0x00, 0x00, 0x00,                         // empty string
        0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, // point
        0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0x3F, // r g b a
        0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    EXPECT_EQ(expected, Written(stream));
}

// A failure here means the stored layout of the record has changed. The sum below has to be worked
// out anew for the new field, and the loops of the cut and corruption tests grow with it.
TEST(BinaryStreamArchiveTest, EveryValueRecordHasItsFixedSize)
{
    // 4 + 8 + 4 + 1 + 1 + (4 + 15) + (4 + 5) + 16 + 16 + 8 + 8 + 8 + 12 + 16 + 36 + 64 + 16
    // + nested (4 + 4 + 5) + count 4 + names (4 + 5) + (4 + 0) + (4 + 9)
    EXPECT_EQ(289u, EveryValueBytes().size());
}

TEST(BinaryStreamArchiveTest, ChecksumOfReadValues)
{
    Bytes bytes;
    AppendLittleEndian(bytes, 5, 4); // int 5
    bytes.push_back(2);              // bool byte 2 reads as true
    AppendLittleEndian(bytes, 0, 4); // empty string
    AppendLittleEndian(bytes, 3, 4); // "abc"
    bytes.insert(bytes.end(), {'a', 'b', 'c'});
    AppendLittleEndian(bytes, 0x3F800000, 4); // float 1.0
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    int32_t i = 0;
    bool b = false;
    DynamicString empty;
    // Old content makes the check meaningful: reading an empty text has to clear the string, not
    // just leave it alone.
    empty.Append("was here");
    // Three characters and the terminator fill the buffer exactly, which is the longest text it
    // can take uncut.
    char abc[4] = {};
    float f = 0.0f;
    archive.ReadInt("i", i);
    archive.ReadBool("b", b);
    archive.ReadString("e", empty);
    archive.ReadString("s", abc, sizeof(abc));
    archive.ReadFloat("f", f);
    EXPECT_TRUE(b);
    EXPECT_STREQ("", empty);
    EXPECT_STREQ("abc", abc);
    EXPECT_EQ(1.0f, f);
    // One term per field, in the order read. The bool counts as 1 although its byte was 2, so the
    // checksum follows the value and not the raw byte, and an empty text still adds a term. The
    // sum is unsigned so that it wraps with defined behaviour, and it is cast to the signed
    // checksum type afterwards.
    const uint32_t expected = 5u + 1u + 0x811C9DC5u + 0xE71E55CBu + 0x3F803F80u;
    EXPECT_EQ(static_cast<int32_t>(expected), ChecksumOf(archive));
}

// Texts short enough for the reader's stack buffer and longer ones, either side of its edge, read back
// whole, with the field after them in line and the checksum of the text.
TEST(BinaryStreamArchiveTest, TextsOfEveryLengthReadBackWhole)
{
    for (const size_t length : {size_t{0}, size_t{1}, size_t{255}, size_t{256}, size_t{257}, size_t{5000}})
    {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        // Letters cycle through the alphabet, so a block that is lost or shifted shows up in the
        // comparison, unless it moves by a multiple of 26. None is zero, which matters because
        // Append and ComputeStringHash below take the text as a C string.
        for (size_t i = 0; i < length; ++i)
            text[i] = static_cast<char>('a' + i % 26);
        MemoryStream writeStream;
        BinaryStreamArchive writer(&writeStream);
        DynamicString written;
        written.Append(text.c_str());
        writer.WriteString("s", written);
        writer.WriteInt("next", 42);
        MemoryStream readStream(writeStream.GetWrittenBytes(), writeStream.GetWrittenSize());
        BinaryStreamArchive reader(&readStream);
        DynamicString read;
        int32_t next = 0;
        reader.ReadString("s", read);
        // Taken between the two reads, while the text is the sole contribution. After ReadInt it
        // would also include the 42.
        const int32_t textChecksum = ChecksumOf(reader);
        reader.ReadInt("next", next);
        // Compares up to the terminator in the read buffer, so a missing or misplaced terminator
        // fails as well as a wrong character.
        EXPECT_EQ(text, read.GetBuffer());
        EXPECT_EQ(static_cast<int32_t>(ComputeStringHash(text.c_str())), textChecksum);
        EXPECT_EQ(42, next);
        EXPECT_FALSE(reader.HasFailed());
    }
}

// Writes 8 characters and reads them into 4 bytes. Three characters and a terminator are kept, and
// the other five characters must still be consumed, or the next field would be read from the
// middle of the text.
TEST(BinaryStreamArchiveTest, LongStringIntoSmallBufferIsCutAndTheNextFieldStillLinesUp)
{
    OutputCapture capture;
    MemoryStream writeStream;
    BinaryStreamArchive writer(&writeStream);
    writer.WriteString("s", "abcdefgh", 16);
    writer.WriteInt("next", 42);
    MemoryStream readStream(writeStream.GetWrittenBytes(), writeStream.GetWrittenSize());
    BinaryStreamArchive reader(&readStream);
    char buffer[4] = {};
    int32_t next = 0;
    reader.ReadString("s", buffer, sizeof(buffer));
    reader.ReadInt("next", next);
    EXPECT_STREQ("abc", buffer);
    EXPECT_EQ(42, next);
    // A cut text is an assert and not a failure: the archive stays usable, as the 42 shows.
    EXPECT_FALSE(reader.HasFailed());
    // The captured text is the asserted condition itself, so renaming its variables in the archive
    // breaks this check.
    EXPECT_EQ((std::vector<std::string>{"length < bufferSize"}), capture.Asserts());
}

// The edge lies between "abc" and "abcd": a 4-byte buffer needs one byte for the terminator, so 3
// characters fit and 4 do not. A text that does not fit is still stored cut, and the return value
// is what tells the caller.
TEST(BinaryStreamArchiveTest, ReadIfFitsTellsATooLongTextWithoutAssertingAndTheNextFieldStillLinesUp)
{
    struct FitCase
    {
        const char* text;
        bool fits;
        const char* stored;
    };
    const FitCase cases[] = {{"", true, ""}, {"abc", true, "abc"}, {"abcd", false, "abc"}, {"abcdefgh", false, "abc"}};
    for (const FitCase& fitCase : cases)
    {
        SCOPED_TRACE(fitCase.text);
        OutputCapture capture;
        MemoryStream writeStream;
        BinaryStreamArchive writer(&writeStream);
        writer.WriteString("s", fitCase.text, 16);
        writer.WriteInt("next", 42);
        MemoryStream readStream(writeStream.GetWrittenBytes(), writeStream.GetWrittenSize());
        BinaryStreamArchive reader(&readStream);
        // Holds no zero byte beforehand, so the string comparison below passes only if the read
        // writes the terminator itself, also for the empty text.
        char buffer[4] = {'z', 'z', 'z', 'z'};
        int32_t next = 0;
        EXPECT_EQ(fitCase.fits, reader.ReadStringIfFits("s", buffer, sizeof(buffer)));
        reader.ReadInt("next", next);
        EXPECT_STREQ(fitCase.stored, buffer);
        EXPECT_EQ(42, next);
        EXPECT_FALSE(reader.HasFailed());
        EXPECT_TRUE(capture.IsClean());
    }
}

// Raw lines and named byte blocks have no binary form. The three calls leave the stream empty and
// raise two asserts between them, while indentation is part of the same interface and must be
// harmless to call.
TEST(BinaryStreamArchiveTest, StructuresAndUnsupportedOperations)
{
    OutputCapture capture;
    MemoryStream stream;
    BinaryStreamArchive archive(&stream);
    archive.IncreaseIndent();
    archive.WriteRawLine("nothing");
    archive.WriteBytes("b", "xy", 2);
    EXPECT_EQ(0u, stream.GetWrittenSize());
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
    // GetLocation works with a buffer owned by the caller, which has to live as long as the
    // returned text is used.
    char location[kArchiveLocationCapacity];
    EXPECT_STREQ("MemoryStream", archive.GetLocation(location));
}

TEST(BinaryStreamArchiveTest, ShortReadReportsOnceWithTheOffsetAndStops)
{
    OutputCapture capture;
    // One whole int and half of another. The first read takes 4 bytes, the second finds 2 where it
    // needs 4.
    const Bytes bytes = {0x01, 0x00, 0x00, 0x00, 0x02, 0x00};
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    // The non-zero starting values show that a failed int read stores 0 instead of leaving the
    // variable as it was.
    int32_t a = 0, b = 7, c = 7;
    archive.ReadInt("a", a);
    archive.ReadInt("b", b);
    archive.ReadInt("c", c);
    EXPECT_EQ(1, a);
    EXPECT_EQ(0, b);
    EXPECT_EQ(0, c);
    EXPECT_TRUE(archive.HasFailed());
    // The 1 from the first field is all that was added: neither the failed read nor the one after
    // it touches the checksum.
    EXPECT_EQ(1, ChecksumOf(archive));
    EXPECT_EQ(
        (std::vector<std::string>{"MemoryStream : Read failure. b needs 4 bytes at offset 4 but only 2 are left"}),
        capture.Errors());
}

// The lengths stand before 8 bytes of data, so 9 is the smallest one that must be refused. The
// offset in the reports is 0, the place of the length field, even though the bytes left are
// counted from behind it.
TEST(BinaryStreamArchiveTest, BadStringLengthsFailTheArchive)
{
    struct Case
    {
        const char* name;
        // Unsigned here so that the bit pattern can be given directly. The archive takes it as
        // signed, which is why 0xFFFFFFFF is reported as -1.
        uint32_t length;
        const char* error;
    };
    const Case cases[] = {
        {"negative", 0xFFFFFFFFu,
         "MemoryStream : Read string failure. s has a length of -1 at offset 0 but only 8 bytes are left"},
        {"huge", 0x7FFFFFFFu,
         "MemoryStream : Read string failure. s has a length of 2147483647 at offset 0 but only 8 bytes are left"},
        {"one past the data", 9,
         "MemoryStream : Read string failure. s has a length of 9 at offset 0 but only 8 bytes are left"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        Bytes bytes;
        AppendLittleEndian(bytes, c.length, 4);
        AppendLittleEndian(bytes, 0x0A0B0C0D, 4);
        AppendLittleEndian(bytes, 0x01020304, 4);
        MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
        BinaryStreamArchive archive(&stream);
        DynamicString s;
        s.Append("old");
        int32_t after = 5;
        archive.ReadString("s", s);
        // Eight readable bytes remain, yet the read must give 0. Text and field boundaries are
        // lost after a bad length, so carrying on would hand out garbage.
        archive.ReadInt("after", after);
        EXPECT_STREQ("", s);
        EXPECT_EQ(0, after);
        EXPECT_TRUE(archive.HasFailed());
        EXPECT_EQ((std::vector<std::string>{c.error}), capture.Errors());

        // The buffer form refuses the same lengths.
        MemoryStream again(bytes.data(), static_cast<uint32_t>(bytes.size()));
        BinaryStreamArchive bufferArchive(&again);
        char buffer[8] = "old";
        bufferArchive.ReadString("s", buffer, sizeof(buffer));
        EXPECT_STREQ("", buffer);
        EXPECT_TRUE(bufferArchive.HasFailed());
    }
}

// Each case breaks the count in its own way, and the exact report shows the order of the checks.
// 100001 is also more than the 12 bytes left, but it is reported as above the cap, so the cap is
// tested before the data left.
TEST(BinaryStreamArchiveTest, BadElementCountsFailTheArchive)
{
    struct Case
    {
        const char* name;
        int32_t count;
        const char* error;
    };
    const Case cases[] = {
        {"negative", -3, "MemoryStream : items element count is negative. requested = -3"},
        {"above the cap", 100001, "MemoryStream : items element count is too large. requested = 100001 , max = 100000"},
        {"beyond the data", 13,
         "MemoryStream : items element count exceeds the data left. requested = 13 , bytes left = 12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        Bytes bytes;
        AppendLittleEndian(bytes, static_cast<uint32_t>(c.count), 4);
        // Leaves 12 bytes behind the 4 of the count. The default options let an element take as
        // little as one byte, so 13 is the first count the data cannot hold.
        bytes.resize(16, 1);
        MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
        BinaryStreamArchive archive(&stream);
        // A starting value that is neither 0 nor a requested count, so the 0 below must have been
        // stored by the refusing read.
        int32_t count = 99;
        archive.ReadElementCount("items", count, ElementCountOptions());
        EXPECT_EQ(0, count);
        EXPECT_TRUE(archive.HasFailed());
        int32_t after = 5;
        archive.ReadInt("after", after);
        EXPECT_EQ(0, after);
        EXPECT_EQ((std::vector<std::string>{c.error}), capture.Errors());
    }
}

// The accepting side of the same edge: 12 elements with 12 bytes left. Without it, a bound that is
// one too strict would pass the refusal tests.
TEST(BinaryStreamArchiveTest, CountThatTheDataCanHoldIsAccepted)
{
    OutputCapture capture;
    Bytes bytes;
    AppendLittleEndian(bytes, 12, 4);
    bytes.resize(16, 1);
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    int32_t count = 0;
    archive.ReadElementCount("items", count, ElementCountOptions());
    EXPECT_EQ(12, count);
    EXPECT_TRUE(capture.IsClean());
}

TEST(BinaryStreamArchiveTest, EveryCutOfAValidRecordIsReportedOnceWithoutFault)
{
    const Bytes full = EveryValueBytes();
    // Sizes run from 0 to one less than the full record, since the full record would read without
    // a failure. With 289 bytes that is 289 cuts.
    for (size_t size = 0; size < full.size(); ++size)
    {
        SCOPED_TRACE(size);
        OutputCapture capture;
        // A block of its own per cut, so the sanitizers see any read past it.
        std::vector<uint8_t> cut;
        cut.reserve(std::max<size_t>(size, 1)); // exactly the cut, and a block to point at even when empty
        // Assigned, not range-constructed: g++ 12 at -O2 takes that for a free of a non-heap object.
        cut.assign(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        MemoryStream stream(cut.data(), static_cast<uint32_t>(cut.size()));
        BinaryStreamArchive archive(&stream);
        EveryValueRecord record;
        record.Read(archive);
        EXPECT_TRUE(archive.HasFailed());
        // Exactly one report, although many fields follow the cut: the reads after the first
        // failure have to stay silent.
        EXPECT_EQ(1u, capture.Errors().size());
        EXPECT_TRUE(capture.Asserts().empty());
        // The whole record has three names, so a cut one can yield no more than that.
        EXPECT_LE(record.names.size(), 3u);
    }
}

TEST(BinaryStreamArchiveTest, CorruptedLengthsAndCountsAreReportedWithoutFault)
{
    const Bytes full = EveryValueBytes();
    // Overwrite every aligned word with values that make bad lengths and counts wherever they land.
    const uint32_t poisons[] = {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x00010000u, 0x00000200u};
    // The offset moves by one byte, so a poison also straddles neighbouring fields. For 289 bytes
    // that makes 286 offsets with 5 poisons each, or 1430 reads.
    for (size_t offset = 0; offset + 4 <= full.size(); ++offset)
    {
        for (uint32_t poison : poisons)
        {
            SCOPED_TRACE(testing::Message() << offset << " " << poison);
            OutputCapture capture;
            std::vector<uint8_t> bytes = full;
            for (int i = 0; i < 4; ++i)
                bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(poison >> (8 * i));
            MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
            BinaryStreamArchive archive(&stream);
            EveryValueRecord record;
            record.Read(archive);
            // No report is also right: a poison that lands in a plain number just gives another
            // number. Read as a signed length or count, though, each poison is either negative or
            // larger than the record.
            EXPECT_LE(capture.Errors().size(), 1u);
            EXPECT_LE(record.names.size(), bytes.size());
        }
    }
}

TEST(BinaryStreamArchiveTest, ArbitraryBytesNeverFault)
{
    // A fixed seed makes the run repeatable, so a failing iteration can be reached again. The
    // unsigned state wraps at 32 bits by definition.
    uint32_t state = 54321;
    for (int iteration = 0; iteration < 300; ++iteration)
    {
        OutputCapture capture;
        state = state * 1664525u + 1013904223u;
        // Gives 1 to 600 bytes. The shift drops the lowest bits of the state, which repeat in
        // short cycles in a generator of this kind.
        std::vector<uint8_t> bytes((state >> 8) % 600 + 1);
        for (uint8_t& byte : bytes)
        {
            state = state * 1664525u + 1013904223u;
            // Small values often, so lengths and counts are sometimes plausible.
            byte = static_cast<uint8_t>((state >> 24) < 160 ? (state >> 16) % 8 : state >> 16);
        }
        MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
        BinaryStreamArchive archive(&stream);
        EveryValueRecord record;
        record.Read(archive);
        EXPECT_LE(capture.Errors().size(), 1u);
        EXPECT_LE(record.names.size(), bytes.size());
    }
}

TEST(BinaryStreamArchiveTest, WrongFixedCountFailsTheArchive)
{
    OutputCapture capture;
    MemoryStream writeStream;
    BinaryStreamArchive writer(&writeStream);
    FixedVector<int32_t, 4> written;
    for (int32_t value : {7, 8, 9})
        written.PushBack(value);
    WriteFixedVector(writer, "valueCount", "value", written);
    writer.WriteInt("next", 42);

    // Read back as a fixed array of 2: the count of 3 is refused, and the values behind it
    // must not be taken for the next field.
    MemoryStream readStream(writeStream.GetWrittenBytes(), writeStream.GetWrittenSize());
    BinaryStreamArchive reader(&readStream);
    FixedArray<int32_t, 2> array;
    array[0] = 1;
    array[1] = 2;
    ReadFixedArray(reader, "valueCount", "value", array);
    // Starts at -1 so that both outcomes can be told apart: 0 comes from the failed archive, while
    // 7 would be the first list value wrongly taken for this field.
    int32_t next = -1;
    reader.ReadInt("next", next);
    // A refused count leaves a fixed array with its old elements. A growable list read from a
    // failed archive is emptied instead, as the last test checks.
    EXPECT_EQ(1, array[0]);
    EXPECT_EQ(2, array[1]);
    EXPECT_TRUE(reader.HasFailed());
    EXPECT_EQ(0, next);
}

namespace
{
// What a read of a counted list of numbers leaves: the elements kept and the archive's state after it.
template <typename T>
struct NumberListRead
{
    std::vector<T> values;
    bool failed = false;
    int32_t checksum = 0;
    uint32_t position = 0;
    std::vector<std::string> errors;

    // Compares floats by value, so two results that both kept a NaN would count as different. The
    // NaN case can match only because a refused float is not stored.
    bool operator==(const NumberListRead&) const = default;
};

// The branch is chosen at compile time, since a float cannot be bound to the int reference ReadInt
// takes, nor an int to that of ReadFloat.
template <typename T>
void ReadNumber(Archive& archive, T& value)
{
    if constexpr (std::is_same_v<T, float>)
        archive.ReadFloat("value", value);
    else
        archive.ReadInt("value", value);
}

// Runs read over bytes and gathers the archive's state after it.
template <typename T>
NumberListRead<T> ReadNumberList(const Bytes& bytes, const std::function<std::vector<T>(Archive&)>& read)
{
    // Opened inside the function so that the reports of the reference read and of the container
    // read stay apart.
    OutputCapture capture;
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    NumberListRead<T> result;
    // Has to come before the lines below, which record the state this call leaves behind.
    result.values = read(archive);
    result.failed = archive.HasFailed();
    result.checksum = ChecksumOf(archive);
    result.position = stream.GetReadPosition();
    result.errors = capture.Errors();
    return result;
}

// The count, then each number by its own read, stopping at a failure as a growable list does or reading
// on to the count as a fixed-capacity one does.
template <typename T>
std::vector<T> ReadOneByOne(Archive& archive, bool readsOnPastFailure)
{
    // Read as a plain int with no check of its range. A negative count gives an empty list, and in
    // the mode that reads on, a huge one would run the loop to its end even after a failure.
    int32_t count = 0;
    archive.ReadInt("valueCount", count);
    std::vector<T> values;
    for (int32_t i = 0; i < count; ++i)
    {
        T value{};
        ReadNumber(archive, value);
        // Tested before the value is added, so the element that failed is dropped. For the ints 4,
        // 5 and a 6 cut short by 2 bytes, stopping gives 4, 5, while reading on gives 4, 5, 0.
        if (archive.HasFailed() && !readsOnPastFailure)
            break;
        values.push_back(value);
    }
    return values;
}

template <typename T>
struct NumberListContainer
{
    const char* name;
    // Tells ReadOneByOne how to behave after a failure, so that the reference has as many elements
    // as this container would.
    bool readsOnPastFailure;
    std::function<std::vector<T>(Archive&)> read;
    // A fixed array takes no other count.
    int32_t onlyCount = -1;
};

template <typename T>
std::vector<NumberListContainer<T>> NumberListContainers()
{
    return {
        {"DynamicVector", false,
         [](Archive& archive) {
             DynamicVector<T> vector;
             ReadDynamicVector(archive, "valueCount", "value", vector);
             return std::vector<T>(vector.Begin(), vector.End());
         }},
        {"FixedVector", true,
         [](Archive& archive) {
             // The capacity of 8 must stay at or above the largest count in the cases, which is 3.
             FixedVector<T, 8> vector;
             ReadFixedVector(archive, "valueCount", "value", vector);
             return std::vector<T>(vector.Begin(), vector.End());
         }},
        {"FixedArray", true,
         [](Archive& archive) {
             // Returns three elements whatever the read did, so an element the read left alone
             // shows its starting value. The reference has 0 in that place.
             FixedArray<T, 3> array;
             ReadFixedArray(archive, "valueCount", "value", array);
             return std::vector<T>{array[0], array[1], array[2]};
         },
         3},
    };
}

// A count, then the words given (which may be fewer or more), then cut by cutBytes.
Bytes CountedWords(int32_t count, const std::vector<uint32_t>& words, size_t cutBytes)
{
    Bytes bytes;
    AppendLittleEndian(bytes, static_cast<uint32_t>(count), 4);
    for (uint32_t word : words)
        AppendLittleEndian(bytes, word, 4);
    // Cuts from the end, so the count stays whole for small cuts: 3 words and a cut of 2 leave 14
    // of 16 bytes. The cut must not exceed the size, or the subtraction wraps to a huge one.
    bytes.resize(bytes.size() - cutBytes);
    return bytes;
}

template <typename T>
void ExpectRunsReadAsOneByOne(const char* name, int32_t count, const Bytes& bytes)
{
    for (const NumberListContainer<T>& container : NumberListContainers<T>())
    {
        // Leaves the fixed array of 3 out of the cases with 0 or 2 elements, where it would refuse
        // the count and the reference would not.
        if (container.onlyCount >= 0 && container.onlyCount != count)
            continue;
        SCOPED_TRACE(std::string(name) + " into " + container.name);
        // Built anew for each container, because the expected list depends on how that container
        // goes on after a failure.
        const NumberListRead<T> expected = ReadNumberList<T>(
            bytes, [&](Archive& archive) { return ReadOneByOne<T>(archive, container.readsOnPastFailure); });
        EXPECT_EQ(expected, ReadNumberList<T>(bytes, container.read));
    }
}
}

// Counted lists of numbers are read as one run where the data holds them whole; the values, the
// checksum, the failure, the report and where the read stops are those of reading each number alone.
TEST(BinaryStreamArchiveTest, NumberListsReadAsEachNumberAlone)
{
    constexpr uint32_t kNaN = 0x7FC00000u;
    constexpr uint32_t kInfinity = 0x7F800000u;
    constexpr uint32_t kMinusInfinity = 0xFF800000u;
    struct Case
    {
        const char* name;
        int32_t count;
        std::vector<uint32_t> words;
        size_t cutBytes;
    };
    // In the last case the count is 2 but three words follow, so the read position must end at 12
    // and not at 16: a run may take no more than the count asks for.
    const Case intCases[] = {
        {"three ints", 3, {4, 0xFFFFFFFFu, 0x80000000u}, 0},
        {"no ints", 0, {}, 0},
        {"ints cut short", 3, {4, 5, 6}, 2},
        {"more ints than the count", 2, {4, 5, 6}, 0},
    };
    for (const Case& c : intCases)
        ExpectRunsReadAsOneByOne<int32_t>(c.name, c.count, CountedWords(c.count, c.words, c.cutBytes));
    // The word that is not finite stands in the middle, first or last, so a run that checks just
    // part of its values is caught, and the values before it must match the reference. 0x00000001
    // is a tiny but finite number and has to be kept.
    const Case floatCases[] = {
        {"three floats", 3, {0x3FC00000u, 0xC0000000u, 0x00000001u}, 0},
        {"a NaN in the middle", 3, {0x3F800000u, kNaN, 0x40400000u}, 0},
        {"an infinity first", 3, {kMinusInfinity, 0x3F800000u, 0x40400000u}, 0},
        {"an infinity last", 3, {0x3F800000u, 0x40000000u, kInfinity}, 0},
        {"floats cut short", 3, {0x3F800000u, 0x40000000u, 0x40400000u}, 1},
    };
    for (const Case& c : floatCases)
        ExpectRunsReadAsOneByOne<float>(c.name, c.count, CountedWords(c.count, c.words, c.cutBytes));
}

namespace
{
struct CountRead
{
    // Not 0, so that a refused count has to be set to 0 by the read to pass.
    int32_t count = 99;
    bool hasFailed = false;
    int32_t checksum = 0;
    uint32_t position = 0;
    std::vector<std::string> errors;
};

bool operator==(const CountRead& a, const CountRead& b)
{
    return a.count == b.count && a.hasFailed == b.hasFailed && a.checksum == b.checksum && a.position == b.position &&
           a.errors == b.errors;
}

// The count of bytes read through the binary archive's own read of counts, or through the general one
// of every archive kind.
CountRead ReadCount(const Bytes& bytes, const ElementCountOptions& options, bool isGeneral)
{
    OutputCapture capture;
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    CountRead read;
    // The qualified name runs the base class's read on the same binary archive. A plain call would
    // run the archive's own read both times and compare it with itself.
    if (isGeneral)
        archive.Archive::ReadElementCount("items", read.count, options);
    else
        archive.ReadElementCount("items", read.count, options);
    read.hasFailed = archive.HasFailed();
    read.checksum = ChecksumOf(archive);
    read.position = stream.GetReadPosition();
    read.errors = capture.Errors();
    return read;
}
}

// The binary archive reads a count in each form, fitting or refused, as the general read does: the
// same count, checksum, failure, report and place in the data.
TEST(BinaryStreamArchiveTest, ElementCountsReadAsTheGeneralReadReadsThem)
{
    ElementCountOptions zeroFlag;
    zeroFlag.hasZeroFlag = true;
    ElementCountOptions softMax;
    softMax.softMaxCount = 5;
    ElementCountOptions max;
    max.maxCount = 10;
    ElementCountOptions withinMax;
    withinMax.withinMaxCount = 4;
    ElementCountOptions smallLargest;
    smallLargest.largestCount = 2;
    struct Case
    {
        const char* name;
        ElementCountOptions options;
        int32_t count;
        size_t bytesAfter;
        bool isCutShort;
        // The expected outcome, stated apart from the two reads. Comparing them with each other
        // alone would pass if both were wrong in the same way.
        bool isKept;
    };
    // A soft maximum does not refuse: 7 is kept with a soft maximum of 5. A largest count does: 3
    // is refused with a limit of 2, although the data could hold it.
    const Case cases[] = {
        {"plain", {}, 3, 12, false, true},
        {"plain, no elements", {}, 0, 0, false, true},
        {"plain, all the data", {}, 12, 12, false, true},
        {"plain, beyond the data", {}, 13, 12, false, false},
        {"plain, negative", {}, -3, 12, false, false},
        {"plain, above the cap", {}, kMaxElementCount + 1, 12, false, false},
        {"plain, cut short", {}, 3, 0, true, false},
        {"zero flag, zero", zeroFlag, 0, 0, false, true},
        {"zero flag, some", zeroFlag, 3, 12, false, true},
        {"soft maximum, within", softMax, 3, 12, false, true},
        {"soft maximum, above", softMax, 7, 12, false, true},
        {"maximum", max, 3, 12, false, true},
        {"short form", withinMax, 3, 12, false, true},
        {"a smaller largest count", smallLargest, 3, 12, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryStream writeStream;
        BinaryStreamArchive writer(&writeStream);
        writer.WriteElementCount("items", c.count, c.options);
        Bytes bytes = Written(writeStream);
        // Halving leaves 2 of the 4 bytes of a plain count. That case adds no bytes afterwards,
        // since filler would complete the count again.
        if (c.isCutShort)
            bytes.resize(bytes.size() / 2);
        bytes.resize(bytes.size() + c.bytesAfter, 1);
        const CountRead own = ReadCount(bytes, c.options, false);
        EXPECT_EQ(ReadCount(bytes, c.options, true), own);
        EXPECT_EQ(c.isKept ? c.count : 0, own.count);
        EXPECT_EQ(!c.isKept, own.hasFailed);
    }
}

// A text holding a zero byte is kept up to it, with the checksum of what is kept; the field after it
// still lines up.
namespace
{
// A record of floats read through its own read from value words that each held kKeptWord: the words
// it holds after the read.
constexpr uint32_t kKeptWord = 0x40A00000u; // 5.0f

// Hides the record's type behind plain words, so that one loop can test a single float and a 4x4
// matrix alike.
struct FloatRecordRead
{
    const char* name;
    int32_t wordCount;
    std::function<std::vector<uint32_t>(Archive&)> read;
};

template <typename T>
FloatRecordRead FloatRecordReadOf(const char* name, void (Archive::*read)(const char*, T&))
{
    // bit_cast needs a trivially copyable type of equal size, and a size that is not a multiple of
    // 4 would not split into whole words.
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(uint32_t) == 0);
    constexpr size_t kWordCount = sizeof(T) / sizeof(uint32_t);
    return {name, static_cast<int32_t>(kWordCount), [read](Archive& archive) {
                std::array<uint32_t, kWordCount> kept;
                kept.fill(kKeptWord);
                T value = std::bit_cast<T>(kept);
                (archive.*read)("record", value);
                // Goes back to words so that the test compares bits. As floats, a wrongly stored
                // NaN would not even equal itself.
                const auto held = std::bit_cast<std::array<uint32_t, kWordCount>>(value);
                return std::vector<uint32_t>(held.begin(), held.end());
            }};
}
}

// A record of floats with a word that is not finite anywhere in it is refused whole: the value keeps
// what it held, the read is reported once and fails, nothing is added to the checksum, and the
// record's bytes are passed over. One whose words are all finite is taken as written.
TEST(BinaryStreamArchiveTest, RecordsOfFloatsAreTakenOnlyWhenEveryWordIsFinite)
{
    const FloatRecordRead reads[] = {
        FloatRecordReadOf<float>("float", &Archive::ReadFloat),
        FloatRecordReadOf<Vector2>("vector2", &Archive::ReadVector2),
        FloatRecordReadOf<Vector3>("vector3", &Archive::ReadVector3),
        FloatRecordReadOf<Vector4>("vector4", &Archive::ReadVector4),
        FloatRecordReadOf<Color>("color", &Archive::ReadColor),
        FloatRecordReadOf<Matrix33>("matrix33", &Archive::ReadMatrix33),
        FloatRecordReadOf<Matrix44>("matrix44", &Archive::ReadMatrix44),
    };
    constexpr uint32_t kNaN = 0x7FC00000u;
    constexpr uint32_t kMinusInfinity = 0xFF800000u;
    for (const FloatRecordRead& read : reads)
    {
        // Finite words all different, then the one that is not at the first, a middle and the last place.
        std::vector<uint32_t> finite;
        // The words climb from 0x3F800000 in steps of 0x00100000. For 16 words the last is
        // 0x40700000, or 3.75, so they are all finite and none equals kKeptWord, which would hide
        // a word that was not stored.
        for (int32_t i = 0; i < read.wordCount; ++i)
            finite.push_back(0x3F800000u + static_cast<uint32_t>(i) * 0x00100000u);
        // -1 stands for no bad word. Places may repeat for small records: a single float has place
        // 0 three times, while nine words give 0, 4 and 8.
        const int32_t places[] = {-1, 0, read.wordCount / 2, read.wordCount - 1};
        for (const int32_t place : places)
        {
            SCOPED_TRACE(testing::Message() << read.name << " not finite at " << place);
            std::vector<uint32_t> words = finite;
            // Even places get a NaN and odd ones minus infinity. A Vector3 thus sees a NaN, minus
            // infinity and a NaN at places 0, 1 and 2.
            if (place >= 0)
                words[static_cast<size_t>(place)] = place % 2 == 0 ? kNaN : kMinusInfinity;
            Bytes bytes;
            for (const uint32_t word : words)
                AppendLittleEndian(bytes, word, 4);
            OutputCapture capture;
            MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
            BinaryStreamArchive archive(&stream);
            const std::vector<uint32_t> held = read.read(archive);
            // Holds for refused records too: the bytes are consumed before the outcome shows.
            EXPECT_EQ(bytes.size(), stream.GetReadPosition());
            if (place < 0)
            {
                EXPECT_EQ(finite, held);
                EXPECT_FALSE(archive.HasFailed());
                EXPECT_NE(0, ChecksumOf(archive));
                EXPECT_TRUE(capture.IsClean());
                continue;
            }
            // The finite words must not be stored either, so a record is never left half old and
            // half new.
            EXPECT_EQ(std::vector<uint32_t>(finite.size(), kKeptWord), held);
            EXPECT_TRUE(archive.HasFailed());
            EXPECT_EQ(0, ChecksumOf(archive));
            // Ends the test if the count is wrong, because the next line indexes the first report.
            ASSERT_EQ(1u, capture.Errors().size());
            EXPECT_NE(std::string::npos, capture.Errors()[0].find("record is not a finite number"));
        }
    }
}

TEST(BinaryStreamArchiveTest, TextWithAZeroByteIsKeptUpToIt)
{
    // The length of 4 covers the zero byte and the 'c' behind it. The text ends at "ab", but all 4
    // bytes are consumed, which puts the next read on the 42.
    const Bytes bytes = {4, 0, 0, 0, 'a', 'b', '\0', 'c', 42, 0, 0, 0};
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    DynamicString text;
    // Longer than the new text, so characters left over from it would show behind "ab".
    text.Append("an older and longer text");
    archive.ReadString("s", text);
    EXPECT_STREQ("ab", text);
    EXPECT_EQ(static_cast<int32_t>(ComputeStringHash("ab")), ChecksumOf(archive));
    int32_t next = 0;
    archive.ReadInt("next", next);
    EXPECT_EQ(42, next);
    EXPECT_FALSE(archive.HasFailed());
}

// A failure marked from outside the archive (a value out of its range) stops every later read as one
// of its own does: zeros and empty values, nothing more read, nothing more added to the checksum.
TEST(BinaryStreamArchiveTest, AFailureMarkedByTheCallerStopsEveryLaterRead)
{
    Bytes bytes;
    AppendLittleEndian(bytes, 500, 4); // out of the range asked for
    AppendLittleEndian(bytes, 7, 4);
    AppendLittleEndian(bytes, 2, 4);
    bytes.insert(bytes.end(), {'o', 'k'});
    AppendLittleEndian(bytes, 2, 4);
    AppendLittleEndian(bytes, 8, 4);
    AppendLittleEndian(bytes, 9, 4);
    AppendLittleEndian(bytes, 0x3F800000, 4);
    OutputCapture capture;
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    int32_t ranged = 3;
    archive.ReadIntInRange("ranged", ranged, 0, 100);
    // Ends the test here if the range check did not fail the archive, since the remaining checks
    // would then mean nothing.
    ASSERT_TRUE(archive.HasFailed());
    // Checksum and position are noted right after the failure and compared at the end, which shows
    // that four further reads of different kinds changed neither.
    const int32_t checksum = ChecksumOf(archive);
    const uint32_t position = stream.GetReadPosition();
    int32_t i = 5;
    DynamicString text;
    text.Append("old");
    DynamicVector<int32_t> list;
    list.PushBack(1);
    Vector3 vector(1.0f, 2.0f, 3.0f);
    archive.ReadInt("i", i);
    archive.ReadString("text", text);
    ReadDynamicVector(archive, "count", "item", list);
    archive.ReadVector3("vector", vector);
    // The value out of range is not stored, nor is it clamped to 100: the variable keeps its 3.
    // The plain int read after the failure is set to 0 instead.
    EXPECT_EQ(3, ranged);
    EXPECT_EQ(0, i);
    EXPECT_STREQ("", text);
    EXPECT_EQ(0, list.Count());
    // A record of floats is left as it was.
    EXPECT_EQ(2.0f, vector.y);
    EXPECT_EQ(checksum, ChecksumOf(archive));
    EXPECT_EQ(position, stream.GetReadPosition());
    // The one report is that of the range check. The later reads add none, not even the vector,
    // which would need 12 bytes.
    EXPECT_EQ(1u, capture.Errors().size());
}
