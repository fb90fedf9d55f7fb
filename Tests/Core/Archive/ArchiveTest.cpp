/*
 * Checks what the archive base does around single values: the stored forms of an element count,
 * limits on counts and nesting, tables, and texts too long for their buffer. RecordingArchive
 * keeps values as labelled entries, so a test can inspect what was written or plant a bad entry
 * before reading. Bad data ends up in the archive's own error list, while a wrong call raises an
 * assert that OutputCapture collects. The nesting test instead runs through every RoundTrip form.
 */
#include "Core/Archive/Archive.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Font/FontId.h"
#include "Core/Render/Mesh/BufferedMeshResourceId.h"
#include "Core/String/FixedString.h"
#include "Core/Type/ArchiveElement.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FixedTextRefusal.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A record that may hold one record of its own kind, as window definitions hold their children.
struct ChainRecord : public Archivable
{
    int32_t value = 0;
    std::unique_ptr<ChainRecord> child;

    void Read(Archive& archive) override
    {
        archive.ReadInt("value", value);
        // Starts false, so a ReadBool that delivers nothing ends the chain here.
        bool hasChild = false;
        archive.ReadBool("hasChild", hasChild);
        // Drops any child from an earlier read, so a record can be read into again. The new child
        // exists before ReadObject is called, and stays with its default value if that call
        // refuses to read it.
        child.reset(hasChild ? new ChainRecord : nullptr);
        if (child != nullptr)
            archive.ReadObject("child", *child);
    }
    void Write(Archive& archive) override
    {
        archive.WriteInt("value", value);
        archive.WriteBool("hasChild", child != nullptr);
        if (child != nullptr)
            archive.WriteObject("child", *child);
    }
};

// Records below the top one.
int32_t ChainDepth(const ChainRecord& record)
{
    // A record without a child has depth 0.
    int32_t depth = 0;
    for (const ChainRecord* r = record.child.get(); r != nullptr; r = r->child.get())
        ++depth;
    return depth;
}

// The top keeps its value and the records below get 1, 2, 3 and so on, so a 0 below the top means
// that record was not read.
void BuildChain(ChainRecord& top, int32_t depth)
{
    ChainRecord* record = &top;
    for (int32_t i = 0; i < depth; ++i)
    {
        record->child.reset(new ChainRecord);
        record = record->child.get();
        record->value = i + 1;
    }
}

struct ElementCountCase
{
    const char* name;
    // In order: whether zero gets a flag, the soft maximum and the hard maximum. A maximum of 0
    // means there is none.
    ElementCountOptions options;
    int32_t count;
    std::vector<std::string> labels;
};
}

TEST(ArchiveTest, ElementCountFormsRoundTrip)
{
    // With the zero flag, a count of 0 is the flag alone, while 4 is the flag and then the count.
    // The soft maximum of 8 is tried with 8 and 9, on either side of the limit; both store flag
    // and count.
    const ElementCountCase cases[] = {
        {"plain", {}, 7, {"itemCount"}},
        {"zero flag, zero", {true, 0, 0}, 0, {"isZero"}},
        {"zero flag, non-zero", {true, 0, 0}, 4, {"isZero", "itemCount"}},
        {"soft maximum, within", {false, 8, 0}, 8, {"isWithinSoftMaxCount", "itemCount"}},
        {"soft maximum, above", {false, 8, 0}, 9, {"isWithinSoftMaxCount", "itemCount"}},
        {"hard maximum", {false, 0, 16}, 16, {"itemCount"}},
    };
    for (const ElementCountCase& c : cases)
    {
        RecordingArchive archive;
        archive.WriteElementCount("itemCount", c.count, c.options);
        EXPECT_EQ(c.labels, archive.Labels()) << c.name;
        // No case expects -5, so the read has to set the count, also when it is 0.
        int32_t count = -5;
        archive.ReadElementCount("itemCount", count, c.options);
        EXPECT_EQ(c.count, count) << c.name;
        // The reader must take exactly the entries the writer made, or the next field would be
        // read from a leftover.
        EXPECT_TRUE(archive.IsAtEnd()) << c.name;
    }
}

TEST(ArchiveTest, HardMaximumCountIsRangeFormatted)
{
    RecordingArchive archive;
    archive.WriteElementCount("itemCount", 3, {false, 0, 16});
    // A hard maximum adds no flag, so the count is the first entry.
    const IntFormat& format = archive.Entries()[0].format;
    EXPECT_EQ(IntFormatType::Range, format.type);
    EXPECT_EQ(0, format.minValue);
    EXPECT_EQ(16, format.maxValue);
}

TEST(ArchiveTest, CountAboveLimitIsReportedAndReadAsZero)
{
    RecordingArchive archive;
    // The limit itself is accepted; one more is refused.
    archive.AddEntry("itemCount", "100000");
    archive.AddEntry("itemCount", "100001");
    int32_t count = 0;
    archive.ReadElementCount("itemCount", count, {});
    EXPECT_EQ(100000, count);
    EXPECT_TRUE(archive.Errors().empty());
    // count still holds 100000 from the read before, so the 0 shows that a refused count is
    // overwritten.
    archive.ReadElementCount("itemCount", count, {});
    EXPECT_EQ(0, count);
    ASSERT_EQ(1u, archive.Errors().size());
    EXPECT_EQ("itemCount element count is too large. requested = 100001 , max = 100000", archive.Errors()[0]);
}

TEST(ArchiveTest, UnsupportedOperationAndOpenTableAreReported)
{
    OutputCapture capture;
    {
        // The inner scope destroys the archive before the asserts are compared: its table is still
        // open then, which gives the third assert.
        RecordingArchive archive;
        char bytes[4] = {1, 2, 3, 4};
        // This archive does not support bytes: the call asserts and leaves the buffer as it was.
        archive.ReadBytes("data", bytes, 4);
        EXPECT_EQ(1, bytes[0]);
        archive.BeginTable(3);
        EXPECT_EQ(3, archive.TableSize());
        // Asserts because a table is open, yet the new size takes effect.
        archive.BeginTable(2); // tables do not nest
        EXPECT_EQ(2, archive.TableSize());
    }
    const std::vector<std::string> expected = {"false", "tableSize == -1", "tableSize == -1"};
    EXPECT_EQ(expected, capture.Asserts());
}

TEST(ArchiveTest, NegativeCountIsReportedAndReadAsZero)
{
    RecordingArchive archive;
    archive.AddEntry("itemCount", "-1");
    // Not 0, so that the refused count is seen to be reset.
    int32_t count = 5;
    archive.ReadElementCount("itemCount", count, {});
    EXPECT_EQ(0, count);
    EXPECT_EQ((std::vector<std::string>{"itemCount element count is negative. requested = -1"}), archive.Errors());
}

TEST(ArchiveTest, RecordsNestedBeyondTheLimitAreReportedAndNotRead)
{
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        ChainRecord deepest;
        // Exactly at the limit: 64 records below the top are all read.
        BuildChain(deepest, kMaxObjectDepth);
        ChainRecord read;
        RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, deepest), read);
        EXPECT_TRUE(result.IsClean());
        EXPECT_EQ(kMaxObjectDepth, ChainDepth(read));

        ChainRecord tooDeep;
        // Far past the limit, yet one error is expected in all: reading stops at the first record
        // refused, not once per level.
        BuildChain(tooDeep, 1000);
        result = RoundTrip::Read(form, RoundTrip::Write(form, tooDeep), read);
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ("child is nested too deeply. Records are read at most 64 levels deep.", result.errors[0]);
        EXPECT_EQ(1u, result.errors.size());
        // The record past the limit exists, as its owner made it, but nothing of it is read.
        ASSERT_EQ(kMaxObjectDepth + 1, ChainDepth(read));
        const ChainRecord* last = read.child.get();
        while (last->child != nullptr)
            last = last->child.get();
        // The data holds 65 for this record, the 65th below the top; 0 is the default it was
        // created with.
        EXPECT_EQ(0, last->value);
        if (form == RoundTrip::Form::Binary)
        {
            EXPECT_TRUE(result.failed) << "the bytes after it cannot be lined up with any field";
        }
    }
}

namespace
{
// Has only a Visit that takes its label from the caller, so the table below can run it through a
// FieldReader under the label it is given.
struct TextInVisitedRecord
{
    FixedString<16> text;
    template <typename Io>
    void Visit(Io& io, const char* label)
    {
        io.String(label, text.GetBuffer(), text.Capacity());
    }
};
}

TEST(ArchiveTest, ATextFromOutsideTooLongForItsFixedBufferIsRefusedAsNoNameAndTheNextFieldStillLinesUp)
{
    // The number is the size of the buffer that the function reads into, 8 for char buffer[8], and
    // has to follow it. Each function returns the text its target holds after the read, so a
    // refused text comes back empty.
    const FixedTextRefusal::Reader readers[] = {
        {"the archive", 8,
         [](Archive& archive, const char* label) {
             char buffer[8] = {};
             archive.ReadStringOrEmpty(label, buffer, sizeof(buffer));
             return std::string(buffer);
         }},
        {"a visited record", 16,
         [](Archive& archive, const char* label) {
             TextInVisitedRecord record;
             FieldReader reader{archive};
             record.Visit(reader, label);
             return std::string(record.text.GetBuffer());
         }},
        {"a list's fixed text", 16,
         [](Archive& archive, const char* label) {
             FixedString<16> text;
             ArchiveElement<FixedString<16>>::Read(archive, label, text);
             return std::string(text.GetBuffer());
         }},
        {"a font id", FontId::kNameCapacity,
         [](Archive& archive, const char* label) {
             // Starts with a name, so a refused read that merely kept the old one would be
             // noticed.
             FontId id("Previous");
             id.Read(label, archive);
             return std::string(id.GetName());
         }},
        {"a buffered mesh name", BufferedMeshResourceId::kBufferSize,
         [](Archive& archive, const char* label) {
             BufferedMeshResourceId id;
             id.Read(label, archive);
             return std::string(id.Id().GetName());
         }},
    };
    for (const FixedTextRefusal::Reader& reader : readers)
        FixedTextRefusal::ExpectLongerRefused(reader);
}
