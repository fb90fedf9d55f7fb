/*
 * Checks how a string id finds its text in the current table, keeps up with newly loaded tables,
 * and serves as a format for parameters. Loading another table stands for a language change, after
 * which existing ids must give the new text. Other tests cover archives, copies, missing ids and
 * the absence of a string system. Where both helpers appear, the pool registry scope is declared
 * before the string system and therefore outlives it.
 */
#include "Core/String/StringId.h"

#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedStringSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The context part ends empty, so an exact match also shows that no context was added to the
// report.
std::string MissingReport(const char* id)
{
    return std::string("Failed to find StringId: ") + id + "\n\nError Context:\n";
}
}

TEST(StringIdTest, AnIdGivesItsTextInTheCurrentTableAndFollowsALanguageChange)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ScopedStringSystem strings;
    strings.LoadTable({{"Menu_Play", "Play"}});
    const StringId play("Menu_Play");
    EXPECT_STREQ("Play", play.GetText());

    // The id object is the same as before, so text it found in the first table must not be given
    // again.
    strings.LoadTable({{"Menu_Play", "Jouer"}});
    EXPECT_STREQ("Jouer", play.GetText());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdTest, AnEmptyIdGivesTheEmptyTextAndNeverReports)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ScopedStringSystem strings;
    strings.LoadTable({{"Menu_Play", "Play"}});
    const StringId empty;
    EXPECT_STREQ("", empty.GetText());
    EXPECT_FALSE(empty.IsValid());
    // A table change makes ids look their text up again; the empty id must stay silent then too.
    strings.LoadTable({{"Menu_Play", "Play"}});
    EXPECT_STREQ("", empty.GetText());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdTest, AMissingIdGivesNullAndIsReportedOncePerLanguageChange)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ScopedStringSystem strings;
    strings.LoadTable({{"Menu_Play", "Play"}});
    const StringId missing("Hero_Gone");
    EXPECT_STREQ("null", missing.GetText());
    // The second request gives the same placeholder but no second report, so only one error is
    // expected below.
    EXPECT_STREQ("null", missing.GetText());
    EXPECT_EQ(Strings{MissingReport("Hero_Gone")}, capture.Errors());

    // Loading a table lets the report happen once more, even though the id is still not in it.
    strings.LoadTable({{"Menu_Play", "Jouer"}});
    EXPECT_STREQ("null", missing.GetText());
    EXPECT_EQ((Strings{MissingReport("Hero_Gone"), MissingReport("Hero_Gone")}), capture.Errors());
}

TEST(StringIdTest, AnIdReadFromAnArchiveIsLookedUpAgainWithoutALanguageChange)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ScopedStringSystem strings;
    strings.LoadTable({{"Menu_Play", "Play"}, {"Menu_Store", "Store"}});
    StringId id("Menu_Play");
    // Looks the text up before the id changes, so that a result kept from "Menu_Play" would show
    // up in the last comparison.
    EXPECT_STREQ("Play", id.GetText());

    RecordingArchive archive;
    archive.AddEntry("title", "Menu_Store");
    // Replaces the id while the table stays the same, so noticing table changes alone would not be
    // enough to refresh the text.
    archive.ReadField("title", id);
    EXPECT_STREQ("Menu_Store", id.GetId());
    EXPECT_STREQ("Store", id.GetText());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdTest, WritingGivesTheIdAndAMetaArchiveAlsoGetsTheRawLine)
{
    OutputCapture capture;
    StringId id("Menu_Play");
    StringId empty;
    RecordingArchive archive;
    archive.WriteField("title", id);
    EXPECT_TRUE(archive.RawLines().empty());
    archive.SetMeta(true);
    archive.WriteField("title", id);
    archive.WriteField("subtitle", empty);
    ASSERT_EQ(3u, archive.Entries().size());
    EXPECT_EQ("Menu_Play", archive.Entries()[1].value);
    EXPECT_EQ("", archive.Entries()[2].value);
    // Two writes happen in meta mode, but the empty id adds no raw line, and the write before meta
    // mode added none either.
    EXPECT_EQ(Strings{"StringId,Menu_Play"}, archive.RawLines());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdTest, FormattingPlacesTheParametersAndReportsAMissingOne)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ScopedStringSystem strings;
    strings.LoadTable({{"Kill_Feed", "{1} defeated {0}"}, {"Gold_Gain", "+{0} gold"}});
    const StringId feed("Kill_Feed");
    DynamicString out;
    feed.Format(out, "Rook", "Warden");
    EXPECT_STREQ("Warden defeated Rook", out.GetBuffer());

    StringId gold("Gold_Gain");
    // The output is a member of the very id being formatted, so formatting must cope with that
    // target.
    gold.Format(gold.formattedText, "25");
    EXPECT_STREQ("+25 gold", gold.formattedText.GetBuffer());
    EXPECT_TRUE(capture.IsClean());

    // Only parameter 0 is given, so "{1}" becomes nothing, the leading space stays, and the error
    // names parameter 1.
    feed.Format(out, "Rook");
    EXPECT_STREQ(" defeated Rook", out.GetBuffer());
    EXPECT_EQ(Strings{"StringFragment formatting requires Param:1. Source String = '{1} defeated {0}'"},
              capture.Errors());
}

TEST(StringIdTest, FormattingFollowsALanguageChange)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ScopedStringSystem strings;
    strings.LoadTable({{"Gold_Gain", "+{0} gold"}});
    const StringId gold("Gold_Gain");
    DynamicString out;
    gold.Format(out, "5");
    // The placeholder moves from the middle of the text to its start, so fragments parsed from the
    // former table would give a wrong result.
    strings.LoadTable({{"Gold_Gain", "{0} Gold erhalten"}});
    gold.Format(out, "5");
    EXPECT_STREQ("5 Gold erhalten", out.GetBuffer());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdTest, WithoutAStringSystemTheTextIsEmptyAndNothingOfAFormerTableIsKept)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    const StringId gold("Gold_Gain");
    DynamicString out;
    {
        ScopedStringSystem strings;
        strings.LoadTable({{"Gold_Gain", "+{0} gold"}});
        // Formats once so that the id has met this table before its system is destroyed at the end
        // of the block.
        gold.Format(out, "5");
        EXPECT_STREQ("+5 gold", out.GetBuffer());
    }
    EXPECT_STREQ("", gold.GetText());
    // The output still holds "+5 gold"; without a string system it must be emptied, not left
    // alone.
    gold.Format(out, "5");
    EXPECT_STREQ("", out.GetBuffer());

    // A new system must not be taken for the old one, whatever its serial.
    ScopedStringSystem other;
    other.LoadTable({{"Gold_Gain", "{0} or"}});
    gold.Format(out, "7");
    EXPECT_STREQ("7 or", out.GetBuffer());
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringIdTest, ACopyTakesTheIdAndLooksItsTextUpOnItsOwn)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    ScopedStringSystem strings;
    strings.LoadTable({{"Gold_Gain", "+{0} gold"}, {"Menu_Play", "Play"}});
    // The optional lets the test destroy the original while its copies live on.
    std::optional<StringId> original(std::in_place, "Gold_Gain");
    DynamicString out;
    original->Format(out, "1");
    StringId copy(*original);
    StringId assigned("Menu_Play");
    // The target has already looked up "Play", so the assignment must also make it forget that
    // text.
    EXPECT_STREQ("Play", assigned.GetText());
    assigned = *original;
    // From here on a copy that still pointed at something owned by the original would use a
    // destroyed object.
    original.reset();
    copy.Format(out, "2");
    EXPECT_STREQ("+2 gold", out.GetBuffer());
    assigned.Format(out, "3");
    EXPECT_STREQ("+3 gold", out.GetBuffer());
    EXPECT_TRUE(capture.IsClean());
}
