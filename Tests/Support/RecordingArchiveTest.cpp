/*
 * Exercises RecordingArchive by filling it, through its Write calls or raw AddEntry text, and
 * reading it back by label. Entries are consumed in order, so the reads repeat the order of the
 * writes. The tests then check the values together with the archive's labels, errors and missed
 * labels, which tell a clean read from a failed one.
 */
#include "Support/RecordingArchive.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// One Visit lists the fields for both directions, so writing and reading cannot disagree on labels
// or order.
struct RecordingArchivePair : public Archivable
{
    int32_t first = 0;
    int32_t second = 0;
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("first", first);
        io.Int("second", second);
    }
};
}

TEST(RecordingArchiveTest, ReadsBackEveryWrittenValueInOrder)
{
    RecordingArchive archive;
    archive.WriteInt("int", INT32_MIN);
    archive.WriteInt64("int64", INT64_MAX);
    archive.WriteFloat("float", FLT_MIN);
    // 0.1f has no exact binary form, and the check below compares exactly, so the stored text must
    // keep enough digits to give back the same float.
    archive.WriteFloat("tenth", 0.1f);
    archive.WriteBool("bool", true);
    archive.WriteChar("char", '\xE9');
    archive.WriteString("string", "text with \"quotes\"", 256);
    EXPECT_EQ((Strings{"int", "int64", "float", "tenth", "bool", "char", "string"}), archive.Labels());
    // Index 4 is the bool, the fifth value written.
    EXPECT_EQ("true", archive.Entries()[4].value);

    int32_t intValue = 0;
    int64_t int64Value = 0;
    float floatValue = 0.f;
    float tenth = 0.f;
    bool boolValue = false;
    char charValue = 0;
    char text[32] = {};
    archive.ReadInt("int", intValue);
    archive.ReadInt64("int64", int64Value);
    archive.ReadFloat("float", floatValue);
    archive.ReadFloat("tenth", tenth);
    archive.ReadBool("bool", boolValue);
    archive.ReadChar("char", charValue);
    archive.ReadString("string", text, sizeof(text));

    EXPECT_EQ(INT32_MIN, intValue);
    EXPECT_EQ(INT64_MAX, int64Value);
    EXPECT_EQ(FLT_MIN, floatValue);
    EXPECT_EQ(0.1f, tenth);
    EXPECT_TRUE(boolValue);
    EXPECT_EQ('\xE9', charValue);
    EXPECT_STREQ("text with \"quotes\"", text);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_TRUE(archive.MissedLabels().empty());
}

TEST(RecordingArchiveTest, AnUnexpectedLabelLeavesTheValueAndIsNoted)
{
    RecordingArchive archive;
    archive.AddEntry("second", "2");
    // Starts at a value other than zero, so a read that cleared it on a miss would show.
    int32_t first = 11;
    int32_t second = 0;
    archive.ReadInt("first", first);
    // Succeeds only because the missed "first" did not use up the entry.
    archive.ReadInt("second", second);
    EXPECT_EQ(11, first);
    EXPECT_EQ(2, second);
    EXPECT_EQ(Strings{"first"}, archive.MissedLabels());
}

TEST(RecordingArchiveTest, UnparsableValuesAreReportedAndLeaveTheValue)
{
    RecordingArchive archive;
    archive.AddEntry("count", "12x");
    // This is 2^32, one past the unsigned 32-bit range; cut to 32 bits it would become 0 instead
    // of leaving 6.
    archive.AddEntry("big", "4294967296");
    archive.AddEntry("flag", "yes");
    // Seventeen characters need 18 bytes with the terminator, but the buffer has 8. The read fails
    // whole and "keep" stays, with no shortened copy.
    archive.AddEntry("name", "longer than eight");
    int32_t count = 5;
    int32_t big = 6;
    bool flag = true;
    char name[8] = "keep";
    archive.ReadInt("count", count);
    archive.ReadInt("big", big);
    archive.ReadBool("flag", flag);
    archive.ReadString("name", name, sizeof(name));

    EXPECT_EQ(5, count);
    EXPECT_EQ(6, big);
    EXPECT_TRUE(flag);
    EXPECT_STREQ("keep", name);
    // Unlike a missed label, a value that fails to parse does not block the reads after it: all
    // four report their own error, in order.
    EXPECT_EQ(
        (Strings{"Read int failure. Unable to parse count = 12x", "Read int failure. Unable to parse big = 4294967296",
                 "Read bool failure. Unable to parse flag = yes",
                 "Read string failure. Unable to parse name = longer than eight"}),
        archive.Errors());
}

TEST(RecordingArchiveTest, ObjectsAreBracketedUnderTheirLabel)
{
    RecordingArchivePair written;
    written.first = 1;
    written.second = 2;
    RecordingArchive archive;
    archive.WriteObject("pair", written);
    // The object's label appears twice, once before its fields and once after them.
    EXPECT_EQ((Strings{"pair", "first", "second", "pair"}), archive.Labels());

    RecordingArchivePair read;
    archive.ReadObject("pair", read);
    EXPECT_EQ(1, read.first);
    EXPECT_EQ(2, read.second);
    EXPECT_TRUE(archive.IsAtEnd());

    // Back at the first entry, "pair", the label "other" does not match, so the fields stay 0 and
    // the position does not move into the object.
    archive.Rewind();
    RecordingArchivePair missing;
    archive.ReadObject("other", missing);
    EXPECT_EQ(0, missing.first);
    EXPECT_EQ(0u, archive.ReadPosition());
}

TEST(RecordingArchiveTest, ReportErrorFormatRecordsTheMessage)
{
    RecordingArchive archive;
    archive.ReportErrorFormat("%s is %d", "count", 3);
    EXPECT_EQ(Strings{"count is 3"}, archive.Errors());
}
#include "Core/Archive/ArchiveFieldIo.h"
