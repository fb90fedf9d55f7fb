// The container comes before the names on purpose: its enum-indexed form must find the names of an
// enumeration declared in a namespace by argument-dependent lookup alone.
#include "Core/Type/EnumNames.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Type/FixedArray.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// -1 has no name; a number outside the table has none either (null).
enum class EmitterShape : int32_t
{
    Invalid = -1,
    Point = 0,
    Ring,
    Plane,
    Sphere,
};
// The list starts at value 0, so the names must stand in value order and the count 4 leaves out
// Invalid: "Point" is 0 and "Sphere" is 3.
DEFINE_ENUM_NAMES(EmitterShape, 4, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Point", "Ring", "Plane", "Sphere")

// -1 is named "Invalid"; a number outside the table gives the empty text.
enum class ResourceKind : int32_t
{
    Invalid = -1,
    Mana = 0,
    Health,
    Rage,
};
// The name of -1 comes from the kEnumInvalidNamed choice, not from the list. Putting "Invalid"
// into the list would shift every name by one.
DEFINE_ENUM_NAMES(ResourceKind, 3, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "Mana", "Health", "Rage")

// -1 has no name; a number outside the table gives the empty text.
enum class UseContext : int32_t
{
    Invalid = -1,
    Attack = 0,
    Special,
};
DEFINE_ENUM_NAMES(UseContext, 2, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Attack", "Special")

// Listed once: the enumeration, its count and its names all come from the list.
#define SIGNAL_LIGHT_VALUES(VALUE) VALUE(Red) VALUE(Amber) VALUE(Green)
DEFINE_LISTED_ENUM(SignalLight, kSignalLightCount, SIGNAL_LIGHT_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)
}

namespace Lobby
{
enum class PickMode : int32_t
{
    Invalid = -1,
    OpenPick = 0,
    BlindPick,
};
// The parameter's type is what matters here: a template outside Lobby that calls GetEnumNames on a
// PickMode also searches Lobby, because the enumeration is declared there. If this function stood
// in an unrelated namespace, that search would miss it.
const EnumNames& GetEnumNames(PickMode);
DEFINE_ENUM_NAMES(PickMode, 2, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "OpenPick", "BlindPick")
using ::ToString;
}

namespace
{
// Shared by the name form and the number form of reading. The text is what the archive holds, and
// value is the number the field must have afterwards, whatever it held before.
struct ReadCase
{
    const char* text;
    int32_t value;
    const char* error; // null: read silently
};
}

TEST(EnumNamesTest, ReadTakesExactNamesAndReportsOnlyUnknownNonEmptyTexts)
{
    // A match must be whole and exact in case and spaces, so "PointRing" fails although it begins
    // with a name. "Invalid" is accepted silently even though this table gives -1 no name, while
    // "Health" fails because it belongs to another enumeration.
    const ReadCase cases[] = {
        {"Point", 0, nullptr},
        {"Sphere", 3, nullptr},
        {"", -1, nullptr},
        {"Invalid", -1, nullptr},
        {"point", -1, "Invalid Enum String found: point"},
        {" Point", -1, "Invalid Enum String found:  Point"},
        {"Point ", -1, "Invalid Enum String found: Point "},
        {"PointRing", -1, "Invalid Enum String found: PointRing"},
        {"invalid", -1, "Invalid Enum String found: invalid"},
        {"Health", -1, "Invalid Enum String found: Health"},
    };
    for (const ReadCase& readCase : cases)
    {
        SCOPED_TRACE(std::string("\"") + readCase.text + "\"");
        OutputCapture capture;
        RecordingArchive archive;
        archive.AddEntry("type", readCase.text);
        // Ring is 1, which no case expects, so a read that leaves the field untouched fails in
        // every row.
        EmitterShape shape = EmitterShape::Ring;
        ReadEnum(archive, "type", shape);
        EXPECT_EQ(readCase.value, static_cast<int32_t>(shape));
        EXPECT_EQ(readCase.error == nullptr ? Strings{} : Strings{readCase.error}, archive.Errors());
        EXPECT_TRUE(archive.IsAtEnd());
        // The unknown text is reported through the archive and nowhere else, so the captured
        // output has to stay empty even in the failing rows.
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(EnumNamesTest, ReadOfAMissingLabelOverwritesTheFieldWithMinusOne)
{
    RecordingArchive archive;
    // The one entry has another label, so the search for "type" finds nothing. That is noted as a
    // missed label, not as an error.
    archive.AddEntry("rateBehavior", "Increase");
    // A named value at the start shows that the old content is not kept. This differs from
    // ReadEnumIndexedArray, which leaves an element alone when its label is missing.
    EmitterShape shape = EmitterShape::Plane;
    ReadEnum(archive, "type", shape);
    EXPECT_EQ(EmitterShape::Invalid, shape);
    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_EQ(Strings{"type"}, archive.MissedLabels());
}

TEST(EnumNamesTest, ReadOfTheLongestTextReportsItWhole)
{
    // The capacity includes the terminating zero, so capacity - 1 characters is the longest text
    // that still fits whole.
    const std::string longText(kEnumTextCapacity - 1, 'x');
    RecordingArchive archive;
    archive.AddEntry("type", longText);
    EmitterShape shape = EmitterShape::Point;
    ReadEnum(archive, "type", shape);
    EXPECT_EQ(EmitterShape::Invalid, shape);
    EXPECT_EQ(Strings{"Invalid Enum String found: " + longText}, archive.Errors());
}

// In the binary form a text of any length may stand where a name belongs; one that does not fit the
// name buffer names no value, whatever its first characters, and is reported cut, never asserted.
TEST(EnumNamesTest, ReadFromBinaryRefusesATextLongerThanTheNameBuffer)
{
    struct LongCase
    {
        std::string text;
        int32_t value;
        std::string reported; // empty: read silently
    };
    const std::string fitting(kEnumTextCapacity - 1, 'x');
    // Five letters and capacity - 5 zero bytes make exactly kEnumTextCapacity bytes, one more than
    // fits. Read as a zero-terminated string this would equal "Point", so the refusal has to rest
    // on the stored length and not on the characters.
    const std::string padded = std::string("Point") + std::string(kEnumTextCapacity - 5, '\0');
    const LongCase cases[] = {
        {"Sphere", 3, ""},
        {fitting, -1, fitting},
        {fitting + "x", -1, fitting},
        {std::string(3 * kEnumTextCapacity, 'y'), -1, std::string(kEnumTextCapacity - 1, 'y')},
        {padded, -1, "Point"},
        {std::string(kEnumTextCapacity, '\0'), -1, ""},
    };
    for (const LongCase& longCase : cases)
    {
        SCOPED_TRACE(longCase.text.size());
        OutputCapture capture;
        // By hand, as the writer stops a text at its first zero byte: the length, the bytes, the next field.
        std::vector<uint8_t> bytes;
        // Appends four bytes with the lowest first, so 7 becomes 7, 0, 0, 0.
        const auto appendWord = [&bytes](uint32_t word) {
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<uint8_t>(word >> shift));
        };
        appendWord(static_cast<uint32_t>(longCase.text.size()));
        bytes.insert(bytes.end(), longCase.text.begin(), longCase.text.end());
        // A marker behind the text. It reads back as 7 only if the refused text was consumed to
        // its last byte, which keeps the following fields in step.
        appendWord(7);
        // Made after the last append, because a growing vector may move its bytes and leave an
        // earlier pointer dangling.
        MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
        BinaryStreamArchive reader(&stream);
        EmitterShape shape = EmitterShape::Ring;
        int32_t next = 0;
        ReadEnum(reader, "type", shape);
        reader.ReadInt("next", next);
        EXPECT_EQ(longCase.value, static_cast<int32_t>(shape));
        EXPECT_EQ(7, next);
        EXPECT_TRUE(capture.Asserts().empty());
        // The refused text is reported even where its cut start is empty.
        const bool isReported = longCase.value == -1;
        // A fatal check, since the next block takes the first error and an empty list would be
        // read out of bounds.
        ASSERT_EQ(isReported ? 1u : 0u, capture.Errors().size());
        if (isReported)
        {
            // The message may have other text around it in the captured error, so it is searched
            // for and not compared whole.
            EXPECT_NE(std::string::npos, capture.Errors()[0].find("Invalid Enum String found: " + longCase.reported));
        }
    }
}

TEST(EnumNamesTest, WriteStoresTheNameAndMinusOneAsTheEmptyText)
{
    OutputCapture capture;
    RecordingArchive archive;
    WriteEnum(archive, "resourceType", ResourceKind::Rage);
    // -1 is written empty even where its name is "Invalid".
    WriteEnum(archive, "resourceType", ResourceKind::Invalid);
    WriteEnum(archive, "context", UseContext::Invalid);
    // Stops the test on a wrong number of entries, before they are indexed below.
    ASSERT_EQ(3u, archive.Entries().size());
    EXPECT_EQ("Rage", archive.Entries()[0].value);
    EXPECT_EQ("", archive.Entries()[1].value);
    EXPECT_EQ("", archive.Entries()[2].value);

    // The fields begin at 0, so an Invalid found later must come from the read.
    ResourceKind first = ResourceKind::Mana;
    ResourceKind second = ResourceKind::Mana;
    UseContext third = UseContext::Attack;
    // Two entries carry the same label, so the order of the reads matters: the first takes "Rage",
    // the second takes the empty text behind it.
    ReadEnum(archive, "resourceType", first);
    ReadEnum(archive, "resourceType", second);
    ReadEnum(archive, "context", third);
    EXPECT_EQ(ResourceKind::Rage, first);
    EXPECT_EQ(ResourceKind::Invalid, second);
    EXPECT_EQ(UseContext::Invalid, third);
    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_TRUE(capture.IsClean());
}

// A number outside the table has no name to copy (null in some tables): the write asserts and
// stores the empty text, which reads back as -1, instead of copying from nowhere.
TEST(EnumNamesTest, WriteOfANumberOutsideTheTableAssertsAndWritesTheEmptyText)
{
    OutputCapture capture;
    RecordingArchive archive;
    // The nearest numbers on each side of the table: 4 follows Sphere (3), -2 lies below Invalid,
    // and 3 follows Rage (2). EmitterShape answers null for such numbers and ResourceKind the
    // empty text, yet the stored result is the same.
    WriteEnum(archive, "type", static_cast<EmitterShape>(4));
    WriteEnum(archive, "type", static_cast<EmitterShape>(-2));
    WriteEnum(archive, "resourceType", static_cast<ResourceKind>(3));
    EXPECT_EQ((Strings{"false", "false", "false"}), capture.Asserts());
    ASSERT_EQ(3u, archive.Entries().size());
    for (const RecordingArchive::Entry& entry : archive.Entries())
        EXPECT_EQ("", entry.value);
}

TEST(EnumNamesTest, NameLookupOfMinusOneFollowsTheTable)
{
    OutputCapture capture;
    EXPECT_STREQ("Invalid", ToString(ResourceKind::Invalid));
    EXPECT_STREQ("Health", ToString(ResourceKind::Health));
    // Checked before the unnamed lookups below, which do assert.
    EXPECT_TRUE(capture.IsClean());

    // Without a name for -1 the lookup asserts and gives the table's answer for unnamed numbers:
    // null here, the empty text for UseContext. WriteEnum stores -1 without an assert, so it must
    // not depend on this lookup for that value.
    EXPECT_EQ(nullptr, ToString(EmitterShape::Invalid));
    EXPECT_STREQ("", ToString(UseContext::Invalid));
    EXPECT_EQ((Strings{"false", "false"}), capture.Asserts());
}

TEST(EnumNamesTest, ReverseLookupIsExactAndNeverMatchesInvalid)
{
    OutputCapture capture;
    EXPECT_EQ(ResourceKind::Health, FromString<ResourceKind>("Health"));
    // This is the same answer an unknown text gets, so a caller cannot tell the two apart by the
    // result.
    EXPECT_EQ(ResourceKind::Invalid, FromString<ResourceKind>("Invalid"));
    EXPECT_EQ(ResourceKind::Invalid, FromString<ResourceKind>("health"));
    // A mere beginning of "Health" is no match.
    EXPECT_EQ(ResourceKind::Invalid, FromString<ResourceKind>("Heal"));
    EXPECT_EQ(ResourceKind::Invalid, FromString<ResourceKind>(""));
    // Unlike ReadEnum, a failed reverse lookup is silent, so a caller that wants a report has to
    // make it.
    EXPECT_TRUE(capture.IsClean());
}

TEST(EnumNamesTest, ReverseLookupOfANullTextReportsOnceAndGivesMinusOne)
{
    OutputCapture capture;
    EXPECT_EQ(UseContext::Invalid, FromString<UseContext>(nullptr));
    // The table has two names, so a null check made anew in each comparison would be captured
    // twice.
    EXPECT_EQ(Strings{"rhs != NULL"}, capture.Asserts());
}

TEST(EnumNamesTest, EnumIndexedArraysOfANamespacedEnumerationUseItsNames)
{
    FixedArray<int32_t, 2> written;
    written[0] = 7;
    written[1] = 9;
    RecordingArchive archive;
    // The enumeration is named explicitly because the array's type does not mention it. Its names
    // become the labels, with element 0 under "OpenPick".
    WriteEnumIndexedArray<Lobby::PickMode>(archive, written);
    EXPECT_EQ((Strings{"OpenPick", "BlindPick"}), archive.Labels());

    // A fresh array holds zeros, so 7 and 9 below can come only from the archive.
    FixedArray<int32_t, 2> read;
    ReadEnumIndexedArray<Lobby::PickMode>(archive, read);
    EXPECT_EQ(7, read[0]);
    EXPECT_EQ(9, read[1]);
}

TEST(EnumNamesTest, AListedEnumerationNumbersAndNamesItsValuesInListOrder)
{
    // These are checked at compile time, so a change in numbering breaks the build before any test
    // runs.
    static_assert(static_cast<int32_t>(SignalLight::Invalid) == -1);
    static_assert(static_cast<int32_t>(SignalLight::Red) == 0);
    static_assert(static_cast<int32_t>(SignalLight::Green) == 2);
    static_assert(kSignalLightCount == 3);
    // The argument picks the table by its type and not by its value, so Invalid also gives the
    // table of three names.
    const EnumNames& table = GetEnumNames(SignalLight::Invalid);
    EXPECT_EQ(kSignalLightCount, table.count);
    EXPECT_STREQ("Red", ToString(SignalLight::Red));
    EXPECT_STREQ("Amber", ToString(SignalLight::Amber));
    EXPECT_STREQ("Green", ToString(SignalLight::Green));
    EXPECT_STREQ("Invalid", ToString(SignalLight::Invalid));
    EXPECT_EQ(SignalLight::Amber, FromString<SignalLight>("Amber"));
    EXPECT_STREQ("", table.unnamedText);
}

TEST(EnumNamesTest, TheNumberFormReadsEveryValueAndReportsNumbersOutsideTheEnumeration)
{
    // The allowed range runs from -1 to the count less one, here 2 - 1 = 1. A number outside it
    // becomes -1 and is not moved to the nearest bound: 2 gives -1, not 1.
    const ReadCase cases[] = {
        {"-1", -1, nullptr},
        {"0", 0, nullptr},
        {"1", 1, nullptr},
        {"2", -1, "mode out of range. 2 read but only -1 to 1 allowed."},
        {"-2", -1, "mode out of range. -2 read but only -1 to 1 allowed."},
    };
    for (const ReadCase& readCase : cases)
    {
        SCOPED_TRACE(readCase.text);
        RecordingArchive archive;
        archive.AddEntry("mode", readCase.text);
        Lobby::PickMode mode = Lobby::PickMode::BlindPick;
        ReadEnumNumber(archive, "mode", mode);
        EXPECT_EQ(readCase.value, static_cast<int32_t>(mode));
        EXPECT_EQ(readCase.error == nullptr ? Strings{} : Strings{readCase.error}, archive.Errors());
    }
}
