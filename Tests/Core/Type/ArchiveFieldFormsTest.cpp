// The archived field forms together, as a definition reads them from its text
// file: an enum field, an exact-count array, a bounded vector, a dynamic
// vector, a list, a table, a sub-record and an id, with the reports of each
// form for good data, a count over the limit, a wrong count and an unknown
// name, and what each container holds afterwards.
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/List.h"
#include "Core/Type/Table.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/PoolRegistryScope.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Values from 0 up index the name table below, so the two must keep the same order. Invalid lies
// outside the table and stands for a name that is empty or not known.
enum class Shade : int32_t
{
    Invalid = -1,
    Red = 0,
    Green,
    Blue,
};
DEFINE_ENUM_NAMES(Shade, 3, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Red", "Green", "Blue")

struct ArchiveFieldFormsLeaf : public Archivable
{
    int32_t weight = 0;
    void Read(Archive& archive) override { archive.ReadInt("weight", weight); }
    void Write(Archive& archive) override { archive.WriteInt("weight", weight); }
    bool operator==(const ArchiveFieldFormsLeaf& rhs) const { return weight == rhs.weight; }
};

// Takes its label from the owner and fills one line, unlike the leaf above, which labels its own
// fields and is written as a sub-record under a head line.
struct SoundIdField : public ArchivableField
{
    // The size passed with each call covers the terminator, so a name has at most 31 characters.
    char name[32] = {};
    void Read(const char* label, Archive& archive) override { archive.ReadString(label, name, sizeof(name)); }
    void Write(const char* label, Archive& archive) override { archive.WriteString(label, name, sizeof(name)); }
};

// Read by the member initializer of FormsDef::leaves, so it must be set before a FormsDef is
// constructed. The fixture sets and clears it.
ListNodeFactory* g_leafNodes = nullptr;

// A definition with one field of every form.
struct FormsDef : public Archivable
{
    Shade shade = Shade::Invalid;
    FixedArray<int32_t, 2> offsets;
    FixedVector<Point, 4> icons;
    DynamicVector<Shade> shades;
    List<ArchiveFieldFormsLeaf> leaves{g_leafNodes};
    // The number of rows in damage. Whoever fills the table by hand has to set this to the same
    // number, as nothing here derives one from the other.
    int32_t levelCount = 0;
    Table<float, 4> damage;
    ArchiveFieldFormsLeaf root;
    SoundIdField sound;

    // The table writes each of its values on a line with this label.
    FormsDef() { damage.label = "damage"; }

    // Read and Write both run through Visit, so the two directions share one field order.
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        // The order of these calls is the file format: the text reader needs the next line to
        // carry the label asked for, and reports a mismatch otherwise.
        io.Enum("shade", shade);
        io.Array("offsetCount", "offset", offsets);
        io.List("iconCount", "icon", icons, true);
        io.DynamicList("shadeCount", "shadeItem", shades);
        io.LinkedList("leafCount", "leaf", leaves);
        // Must come before the table, because BeginTable needs the row count when reading.
        io.Int("levelCount", levelCount);
        io.archive.BeginTable(levelCount);
        io.Inline(damage);
        io.archive.EndTable();
        io.Object("root", root);
        io.Field("sound", sound);
    }

    // What a definition holds before it is read again: a refused count must leave these.
    void FillPrevious()
    {
        // No case text holds 70, 80 or the point 9, 9, so finding them after a read proves that
        // the container was not touched.
        offsets[0] = 70;
        offsets[1] = 80;
        icons.PushBack(Point(9, 9));
        shades.PushBack(Shade::Blue);
        leaves.PushBack(ArchiveFieldFormsLeaf{}).weight = 99;
    }
};

// Compares field by field for the round trips. Sizes are settled first, because the loops that
// follow take their bounds from a alone.
bool operator==(const FormsDef& a, const FormsDef& b)
{
    if (a.shade != b.shade || a.offsets[0] != b.offsets[0] || a.offsets[1] != b.offsets[1])
        return false;
    if (a.icons.Count() != b.icons.Count() || a.shades.Count() != b.shades.Count() ||
        a.leaves.Count() != b.leaves.Count() || a.damage.values.Count() != b.damage.values.Count())
        return false;
    for (int32_t i = 0; i < a.icons.Count(); ++i)
        if (!(a.icons[i] == b.icons[i]))
            return false;
    for (int32_t i = 0; i < a.shades.Count(); ++i)
        if (a.shades[i] != b.shades[i])
            return false;
    // Only i is tested against its end; j stays valid because the two counts are known to be
    // equal.
    List<ArchiveFieldFormsLeaf>::ConstIterator j = b.leaves.Begin();
    for (List<ArchiveFieldFormsLeaf>::ConstIterator i = a.leaves.Begin(); i != a.leaves.End(); ++i, ++j)
        if (!(*i == *j))
            return false;
    // Exact float comparison, so a value that loses bits on its way through an archive counts as
    // different.
    for (int32_t i = 0; i < a.damage.values.Count(); ++i)
        if (a.damage.values[i] != b.damage.values[i])
            return false;
    // The names are compared as text, so bytes after the terminator do not matter.
    return a.levelCount == b.levelCount && a.root == b.root && std::strcmp(a.sound.name, b.sound.name) == 0;
}

// Copies the weights out in list order, so that one comparison covers both the count and the
// contents.
std::vector<int32_t> Weights(const List<ArchiveFieldFormsLeaf>& leaves)
{
    std::vector<int32_t> weights;
    for (List<ArchiveFieldFormsLeaf>::ConstIterator i = leaves.Begin(); i != leaves.End(); ++i)
        weights.push_back(i->weight);
    return weights;
}

// The text of a good definition, one segment per field; a case replaces segments.
using Segments = std::map<std::string, Strings>;

// The digit in each key keeps the segments in field order, since a map is walked in sorted key
// order; without it "icons" would come before "shade". One digit is enough for nine segments: a
// key such as "10extra" would sort ahead of "1shade".
const Segments kGood = {
    {"1shade", {"shade \"Green\""}},
    {"2offsets", {"offsetCount 2", "offset 3", "offset -4"}},
    {"3icons", {"iconCount 2", "icon 1, 2", "icon 3, 4"}},
    {"4shades", {"shadeCount 3", "shadeItem \"Blue\"", "shadeItem \"Red\"", "shadeItem \"\""}},
    {"5leaves", {"leafCount 2", "leaf", "\tweight 5", "leaf", "\tweight 6"}},
    {"6table", {"levelCount 2", "damage 1.5", "damage 2.0"}},
    {"7root", {"root", "\tweight 11"}},
    {"8sound", {"sound \"GlowSound\""}},
};

// Joins the segments into one text, taking a replaced segment whole. An empty replacement drops
// the segment. Only the keys of kGood are walked, so a misspelt key in a case changes nothing and
// the good text is read instead.
std::string Body(const Segments& replaced)
{
    std::string text;
    for (const auto& [segment, lines] : kGood)
    {
        const auto found = replaced.find(segment);
        for (const std::string& line : found != replaced.end() ? found->second : lines)
            text += line + "\r\n";
    }
    return text;
}

// One text to read and what must come of it. The errors are the full list in order, so an empty
// list means that the read must be silent.
struct FormCase
{
    const char* name;
    Segments replaced;
    Strings errors;
    std::function<void(const FormsDef&)> check;
};

class ArchiveFieldFormsTest : public testing::Test
{
protected:
    // The members are already constructed when this body runs, so the pointer refers to a finished
    // factory.
    ArchiveFieldFormsTest() { g_leafNodes = &leafNodes; }
    // This body runs before the members are destroyed, so the pointer is cleared while the factory
    // still exists.
    ~ArchiveFieldFormsTest() override { g_leafNodes = nullptr; }

    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    // Declared after the registry scope, so it is constructed within that scope and destroyed
    // before it ends. The node size comes from the list type, so the nodes fit the leaves that the
    // list stores.
    ListNodeFactory leafNodes{"TestLeafNodes", List<ArchiveFieldFormsLeaf>::kNodeSize, 16};
};
}

// Reads each text into a definition that already holds data. What a refused count leaves depends
// on the form: the exact-count array and the bounded vector keep their old elements, while the
// list whose count is above the archive limit ends up empty.
TEST_F(ArchiveFieldFormsTest, TextCases)
{
    const FormCase cases[] = {
        {"good",
         {},
         {},
         [](const FormsDef& def) {
             EXPECT_EQ(Shade::Green, def.shade);
             EXPECT_EQ(3, def.offsets[0]);
             EXPECT_EQ(-4, def.offsets[1]);
             // A failed ASSERT returns from this lambda only, so the remaining cases still run.
             ASSERT_EQ(2, def.icons.Count());
             EXPECT_EQ(Point(3, 4), def.icons[1]);
             ASSERT_EQ(3, def.shades.Count());
             EXPECT_EQ(Shade::Blue, def.shades[0]);
             // The empty item text is read as -1 without a report, just as for a single enum
             // field.
             EXPECT_EQ(Shade::Invalid, def.shades[2]);
             EXPECT_EQ((std::vector<int32_t>{5, 6}), Weights(def.leaves));
             ASSERT_EQ(2, def.damage.values.Count());
             EXPECT_EQ(2.0f, def.damage.values[1]);
             EXPECT_EQ(11, def.root.weight);
             EXPECT_STREQ("GlowSound", def.sound.name);
         }},
        {"enum named Invalid reads -1 silently",
         {{"1shade", {"shade \"Invalid\""}}},
         {},
         [](const FormsDef& def) { EXPECT_EQ(Shade::Invalid, def.shade); }},
        {"enum of the empty text reads -1 silently",
         {{"1shade", {"shade \"\""}}},
         {},
         [](const FormsDef& def) { EXPECT_EQ(Shade::Invalid, def.shade); }},
        {"unknown name",
         {{"1shade", {"shade \"green\""}}},
         {"Invalid Enum String found: green"},
         [](const FormsDef& def) { EXPECT_EQ(Shade::Invalid, def.shade); }},
        {"lower-case invalid is unknown",
         {{"1shade", {"shade \"invalid\""}}},
         {"Invalid Enum String found: invalid"},
         [](const FormsDef& def) { EXPECT_EQ(Shade::Invalid, def.shade); }},
        {"unknown name in a vector of enums",
         {{"4shades", {"shadeCount 1", "shadeItem \"Purple\""}}},
         {"Invalid Enum String found: Purple"},
         [](const FormsDef& def) {
             // The unknown name still takes up its element, so the count holds and the value
             // becomes Invalid.
             ASSERT_EQ(1, def.shades.Count());
             EXPECT_EQ(Shade::Invalid, def.shades[0]);
         }},
        // The count line alone: the array is left and the next field reads on as usual.
        {"wrong count of an exact-count array",
         {{"2offsets", {"offsetCount 3"}}},
         {"offsetCount does not have correct count. 3 specified but 2 required."},
         [](const FormsDef& def) {
             EXPECT_EQ(70, def.offsets[0]);
             EXPECT_EQ(80, def.offsets[1]);
             // One icon was there before, so two show that the field after the refused count was
             // read.
             EXPECT_EQ(2, def.icons.Count());
         }},
        // With its element lines still there, they are read as the following fields.
        {"wrong count with its elements left in the text",
         {{"2offsets", {"offsetCount 1", "offset 3"}}, {"3icons", {}}},
         {"offsetCount does not have correct count. 1 specified but 2 required.",
          "Read line failure. Mismatched labels.\n\nNeeded: iconCount\nFound:  offset"},
         [](const FormsDef& def) {
             EXPECT_EQ(70, def.offsets[0]);
             // The count line itself could not be read, and the vector ends up empty. A count that
             // is read but refused, as in the next case, keeps the old icon.
             EXPECT_EQ(0, def.icons.Count());
         }},
        {"over-count of a bounded vector",
         {{"3icons", {"iconCount 5"}}},
         {"iconCount exceeds the maximum allowed. 5 requested but only 4 allowed."},
         [](const FormsDef& def) {
             ASSERT_EQ(1, def.icons.Count());
             EXPECT_EQ(Point(9, 9), def.icons[0]);
             // Three shades instead of the previous one show that the text form reads on after the
             // refusal.
             EXPECT_EQ(3, def.shades.Count());
         }},
        {"a bounded vector filled exactly",
         {{"3icons", {"iconCount 4", "icon 1, 1", "icon 2, 2", "icon 3, 3", "icon 4, 4"}}},
         {},
         [](const FormsDef& def) {
             // A count equal to the capacity is accepted. The old icon is replaced, not added to,
             // or five would have to fit.
             ASSERT_EQ(4, def.icons.Count());
             EXPECT_EQ(Point(4, 4), def.icons[3]);
         }},
        {"empty dynamic vector and list",
         {{"4shades", {"shadeCount 0"}}, {"5leaves", {"leafCount 0"}}},
         {},
         [](const FormsDef& def) {
             // A count of zero is valid and removes the element that was there before.
             EXPECT_EQ(0, def.shades.Count());
             EXPECT_EQ(0, def.leaves.Count());
             EXPECT_EQ(11, def.root.weight);
         }},
        {"count above the archive limit",
         {{"5leaves", {"leafCount 100001"}}},
         {"leafCount element count is too large. requested = 100001 , max = 100000"},
         [](const FormsDef& def) { EXPECT_EQ(0, def.leaves.Count()); }},
        {"sub-record head with data after its label",
         {{"7root", {"root 5", "\tweight 12"}}},
         {"Read Archivable Object failure. Unexpected data found after label: root"},
         [](const FormsDef& def) { EXPECT_EQ(12, def.root.weight); }},
    };
    for (const FormCase& formCase : cases)
    {
        SCOPED_TRACE(formCase.name);
        // A new definition for each case, so nothing read by one case can reach the next.
        FormsDef def;
        def.FillPrevious();
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, Body(formCase.replaced), def);
        EXPECT_EQ(formCase.errors, result.errors);
        EXPECT_TRUE(result.asserts.empty());
        formCase.check(def);
    }
}

// Fills each form with data and sends it through the archive forms and back. Writing and reading
// share Visit, so a changed field order would go unnoticed here; the fixed output in the next test
// catches that.
TEST_F(ArchiveFieldFormsTest, EveryFormRoundTripsWithEqualChecksums)
{
    FormsDef def;
    def.shade = Shade::Blue;
    def.offsets[0] = -7;
    def.offsets[1] = 100000;
    def.icons.PushBack(Point(-1, 2));
    def.shades.PushBack(Shade::Red);
    // -1 has to survive as well, and in the text it travels as an empty name.
    def.shades.PushBack(Shade::Invalid);
    def.leaves.PushBack(ArchiveFieldFormsLeaf{}).weight = 3;
    // Must equal the number of rows filled in on the next line.
    def.levelCount = 3;
    def.damage.Fill(3, 0.1f);
    def.root.weight = 4;
    std::strcpy(def.sound.name, "RevealVocal");
    // 0.1 does not survive the decimal text; the other forms keep every bit.
    ExpectRoundTrip(def, false);

    // 0.5 is exact both in binary and in one decimal place, so the text form can be held to full
    // equality too.
    def.damage.Fill(3, 0.5f);
    ExpectRoundTrip(def);
}

TEST_F(ArchiveFieldFormsTest, EveryFormWritesTheFormsDataWasWrittenIn)
{
    FormsDef def;
    def.shade = Shade::Green;
    def.offsets[0] = -7;
    def.offsets[1] = 9;
    def.icons.PushBack(Point(-1, 2));
    def.shades.PushBack(Shade::Red);
    def.leaves.PushBack(ArchiveFieldFormsLeaf{}).weight = 3;
    def.levelCount = 2;
    def.damage.Fill(2, 0.5f);
    def.damage.values[1] = -2.0f;
    def.root.weight = 4;
    std::strcpy(def.sound.name, "Hum");
    // The expected text lines come first, then the bytes of the binary form as hex digits. A field
    // that is moved, relabelled or resized in Visit makes this fail, which means that data already
    // written could no longer be read.
    ExpectWrittenForms(def,
                       {"shade \"Green\"", "offsetCount 2", "offset -7", "offset 9", "iconCount 1", "icon -1, 2",
                        "shadeCount 1", "shadeItem \"Red\"", "leafCount 1", "leaf", "\tweight 3", "levelCount 2",
                        "damage 0.5", "damage -2.0", "root", "\tweight 4", "sound \"Hum\""},
                       "05000000477265656e02000000f9ffffff0900000001000000ffffffff0200000001000000030000005265640100"
                       "000003000000020000000000003f000000c0040000000300000048756d");
}

TEST_F(ArchiveFieldFormsTest, WritingMinusOneWritesTheEmptyQuotedText)
{
    FormsDef def;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // Position 0 means that the text begins with this line; a missing line would give npos and
    // fail as well.
    EXPECT_EQ(0u, text.find("shade \"\"\r\n"));
}

TEST_F(ArchiveFieldFormsTest, OverCountInTheBinaryFormIsReportedAndStopsTheArchive)
{
    // Written as a vector of five, read as one of capacity four.
    FixedVector<Point, 5> five;
    for (int32_t i = 0; i < 5; ++i)
        five.PushBack(Point(i, i));
    // Writes the first three fields of FormsDef in the order of Visit, but with a vector that has
    // room for five. The two must be kept in step, or the reader would meet the count in the wrong
    // place.
    struct Five : public Archivable
    {
        FixedVector<Point, 5>* icons = nullptr;
        // Only ever written, so there is nothing to read.
        void Read(Archive&) override {}
        void Write(Archive& archive) override
        {
            WriteEnum(archive, "shade", Shade::Red);
            WriteFixedArray(archive, "offsetCount", "offset", FixedArray<int32_t, 2>());
            WriteFixedVector(archive, "iconCount", "icon", *icons, true);
        }
    } writer;
    writer.icons = &five;
    // The data ends after the icons, which is enough because the read has to fail at their count.
    const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, writer);

    FormsDef def;
    def.FillPrevious();
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, data, def);
    ASSERT_FALSE(result.errors.empty());
    // Only the first report is compared; the list may hold more.
    EXPECT_EQ("iconCount exceeds the maximum allowed. 5 requested but only 4 allowed.", result.errors[0]);
    // In the text form the same refusal lets the later fields be read, while here the whole read
    // counts as failed.
    EXPECT_TRUE(result.failed);
    ASSERT_EQ(1, def.icons.Count());
    EXPECT_EQ(Point(9, 9), def.icons[0]);
    // The previous value was Invalid, so Red shows that the fields ahead of the refused count were
    // read and kept.
    EXPECT_EQ(Shade::Red, def.shade);
}
